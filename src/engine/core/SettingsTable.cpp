#include "engine/core/SettingsTable.h"

#include <cmath>
#include <limits>
#include <stdexcept>
#include <type_traits>

#include "engine/core/ErrorReporter.h"
#include "engine/core/Game.h"
#include "engine/core/RuleCodes.h"
#include "engine/core/TextHelpers.h"

namespace vd {

namespace {

using G = SettingsGroup;
using K = SettingKind;
using S = GameState;

constexpr const char* kOptions = "Options";
constexpr const char* kMessages = "Messages";
constexpr const char* kCurrentGambler = "CurrentGambler";
constexpr const char* kHouseRules = "House Rules";
constexpr int64_t kInt16Max = std::numeric_limits<int16_t>::max();
constexpr int64_t kInt16Min = std::numeric_limits<int16_t>::min();

// The whole rows, written out so that each reads as one line of a table.
SettingRow Whole(G group, const char* section, const char* key, const char* defaultText, int64_t min, int64_t max,
                 SettingField field, SettingAdjust adjust = SettingAdjust::None) {
    return {group, section, key, K::Whole, defaultText, min, max, field, adjust};
}
SettingRow Switch01(G group, const char* section, const char* key, const char* defaultText,
                    int16_t GameState::Table::*field) {
    return Whole(group, section, key, defaultText, Switch::Off, Switch::On, field);
}
SettingRow Other(G group, const char* section, const char* key, K kind, const char* defaultText, SettingField field,
                 bool saved = true) {
    return {group, section, key, kind, defaultText, 0, 0, field, SettingAdjust::None, saved};
}
SettingRow Choice(G group, const char* section, const char* key, const char* defaultText, const char* const* texts,
                  RuleCode rule) {
    SettingRow row{group, section, key, K::Choice, defaultText, 0, 0, rule};
    row.choices = texts;
    return row;
}
// A house rule numbered by its file: a whole number in its range.
SettingRow Rule(const char* key, const char* defaultText, int64_t min, int64_t max, RuleCode rule) {
    return Whole(G::HouseRules, kHouseRules, key, defaultText, min, max, rule);
}
SettingRow RuleSwitch(const char* key, const char* defaultText, RuleCode rule) {
    return Rule(key, defaultText, Switch::Off, Switch::On, rule);
}

// The codes of the house rules. A rule that is on or off is 1 or 0.
template <bool HouseRules::*Field>
RuleCode OnOff() {
    return {[](const HouseRules& rules) -> int16_t { return rules.*Field ? Switch::On : Switch::Off; },
            [](HouseRules& rules, int16_t code) { rules.*Field = code != Switch::Off; }};
}
// A rule of several values numbered from First in the order of its enum.
template <typename Enum, Enum HouseRules::*Field, int16_t First>
RuleCode Numbered() {
    return {[](const HouseRules& rules) { return static_cast<int16_t>(static_cast<int16_t>(rules.*Field) + First); },
            [](HouseRules& rules, int16_t code) { rules.*Field = static_cast<Enum>(code - First); }};
}
static_assert(static_cast<int16_t>(DoubleOn::TenOrEleven) + DoubleDownOn::AnyTotal == DoubleDownOn::TenEleven);
static_assert(static_cast<int16_t>(Peek::UnderAceOrTen) + DealerPeeks::Never == DealerPeeks::UnderAceAndTen);
static_assert(static_cast<int16_t>(SideBet::OverUnder13) + SideBetOffer::Off == SideBetOffer::OverUnder13);
static_assert(static_cast<int16_t>(BlackJackPayout::EvenMoney) + BlackJackPays::ThreeToTwo == BlackJackPays::EvenMoney);

constexpr RuleCode kSplitBase{
    [](const HouseRules& rules) -> int16_t { return rules.splitByValue ? SplitBase::ByValue : SplitBase::ByIndex; },
    [](HouseRules& rules, int16_t code) { rules.splitByValue = code == SplitBase::ByValue; }};
constexpr RuleCode kNumSplits{[](const HouseRules& rules) { return static_cast<int16_t>(rules.maxSplits); },
                              [](HouseRules& rules, int16_t code) { rules.maxSplits = code; }};
constexpr RuleCode kSurrender{
    [](const HouseRules& rules) -> int16_t { return rules.surrender ? Surrender::Late : Surrender::Never; },
    [](HouseRules& rules, int16_t code) { rules.surrender = code == Surrender::Late; }};

SettingRow LoadedOnly(SettingRow row) {
    row.saved = false;
    return row;
}

const std::vector<SettingRow>& Rows() {
    static const std::vector<SettingRow> rows = {
        // --- VDL.DAT, Options: the files and modes in use -------------------------
        // TrainingMode and BasicStrategy default to the shipped strategy when
        // its file is there (LoadRulesAndOptions passes those defaults).
        Other(G::ProgramOptions, kOptions, "TrainingMode", K::Flag, "False", &S::Options::TrainingMode),
        Other(G::ProgramOptions, kOptions, "BasicStrategy", K::Reference, "", &S::Options::BasicStrategy),
        // The animated character is gone: read, then always 0.
        Whole(G::ProgramOptions, kOptions, "AgentChar", "1", kInt16Min, kInt16Max, &S::Options::AgentChar),
        Other(G::ProgramOptions, kOptions, "HouseRules", K::Reference, "", &S::Options::HouseRules),
        Other(G::ProgramOptions, kOptions, "GameOptions", K::Reference, "", &S::Options::GameOptions),
        Other(G::ProgramOptions, kOptions, "CountingMode", K::Flag, "False", &S::Options::CountingMode),
        Other(G::ProgramOptions, kOptions, "CountingSystem", K::Reference, "", &S::Options::CountingSystem),
        Other(G::ProgramOptions, kOptions, "Debug", K::YesNo, "FALSE", &S::Options::Debug),
        Other(G::ProgramOptions, kOptions, "PlaySet", K::Reference, "", &S::Options::PlaySet),
        Other(G::ProgramOptions, kOptions, "ColorStatus", K::Color, "65535", &S::Options::ColorStatus),
        Other(G::ProgramOptions, kOptions, "ShowPlayValues", K::Flag, "False", &S::Options::ShowPlayValues),

        // --- VDL.DAT, Messages: true while the notice is still to be shown --------
        Other(G::Messages, kMessages, "Tours", K::YesNo, "TRUE", &S::Options::Tours),
        Other(G::Messages, kMessages, "Colors", K::YesNo, "TRUE", &S::Options::Colors),
        Other(G::Messages, kMessages, "Resolution", K::YesNo, "TRUE", &S::Options::Resolution),
        Other(G::Messages, kMessages, "NoSoundCard", K::YesNo, "TRUE", &S::Options::NoSoundCard),
        Other(G::Messages, kMessages, "NoCurrentPlayer", K::YesNo, "TRUE", &S::Options::NoCurrentPlayer),

        // --- VDL.DAT, CurrentGambler: the player's name opens the player's file ---
        Other(G::CurrentPlayer, kCurrentGambler, "CurrentGambler", K::Text, "None", std::monostate{}),

        // --- game options, in the order a save writes them ------------------------
        Whole(G::GameOptions, kOptions, "NumDecks", "1", 1, 8, &S::Table::NumDecks, SettingAdjust::DeckCount),
        // Seats at the table; kept and written back, no effect on play.
        Whole(G::GameOptions, kOptions, "NumPlayers", "1", 1, 7, &S::Table::NumPlayers),
        Whole(G::GameOptions, kOptions, "DeckBack", "6", 1, 6, &S::Table::DeckBack),
        Other(G::GameOptions, kOptions, "DealSpeed", K::Text, "Fast", &S::Table::DealSpeed),
        Whole(G::GameOptions, kOptions, "TableMin", "5", 1, 9999, &S::Table::TableMin),
        Whole(G::GameOptions, kOptions, "TableMax", "100000", 1, 100000, &S::Table::TableMax, SettingAdjust::CapAtMax),
        Whole(G::GameOptions, kOptions, "BetIncrement", "5", 1, 1000, &S::Table::BetIncrement),
        Switch01(G::GameOptions, kOptions, "Sounds", "1", &S::Table::Sounds),
        Switch01(G::GameOptions, kOptions, "WinLoseSounds", "0", &S::Table::WinLoseSounds),
        Other(G::GameOptions, kOptions, "UseWizard", K::Fixed, "0", std::monostate{}),
        Switch01(G::GameOptions, kOptions, "ToughHands", "0", &S::Table::ToughHands),
        Switch01(G::GameOptions, kOptions, "ShowHandTotals", "1", &S::Table::ShowHandTotals),
        Other(G::GameOptions, kOptions, "ShufflePointText", K::Text, "1/3 Cards Remaining",
              &S::Table::ShufflePointText),
        Switch01(G::GameOptions, kOptions, "Music", "1", &S::Table::Music),
        Other(G::GameOptions, kOptions, "MusicFile", K::MusicReference, "\\Sounds\\Echoes.mid", &S::Table::MusicFile),
        Switch01(G::GameOptions, kOptions, "MusicPause", "1", &S::Table::MusicPause),
        Switch01(G::GameOptions, kOptions, "RandomizeTracks", "1", &S::Table::RandomizeTracks),
        Switch01(G::GameOptions, kOptions, "LetItRide", "0", &S::Table::LetItRide),
        Switch01(G::GameOptions, kOptions, "LeaveCardsOnTable", "0", &S::Table::LeaveCardsOnTable),
        Switch01(G::GameOptions, kOptions, "HideBlackJackMessages", "0", &S::Table::HideBlackJackMessages),
        // Kept in the same section by the logging mode and the table window.
        LoadedOnly(Other(G::GameOptions, kOptions, "LoggingMode", K::YesNo, "FALSE", &S::Options::LoggingMode)),
        LoadedOnly(Whole(G::GameOptions, kOptions, "WindowState", "0", WindowShow::Normal, WindowShow::Maximized,
                         &S::Table::WindowState)),

        // --- house rules, in the order a save writes them -------------------------
        Rule("SplitBase", "2", SplitBase::ByValue, SplitBase::ByIndex, kSplitBase),
        Rule("NumSplits", "4", 1, 4, kNumSplits),
        Rule("DoubleDown", "1", DoubleDownOn::AnyTotal, DoubleDownOn::TenEleven,
             Numbered<DoubleOn, &HouseRules::doubleOn, DoubleDownOn::AnyTotal>()),
        Rule("DealerPeeks", "1", DealerPeeks::Never, DealerPeeks::UnderAceAndTen,
             Numbered<Peek, &HouseRules::peek, DealerPeeks::Never>()),
        Rule("Surrender", "1", Surrender::Never, Surrender::Late, kSurrender),
        Rule("SideBet", "1", SideBetOffer::Off, SideBetOffer::OverUnder13,
             Numbered<SideBet, &HouseRules::sideBet, SideBetOffer::Off>()),
        RuleSwitch("DoubleDownAfterSplit", "1", OnOff<&HouseRules::doubleAfterSplit>()),
        RuleSwitch("DoubleDownSoft", "1", OnOff<&HouseRules::doubleSoft>()),
        RuleSwitch("DoubleDownAnyNumber", "0", OnOff<&HouseRules::doubleAnyNumber>()),
        RuleSwitch("HitSoft17", "0", OnOff<&HouseRules::hitSoft17>()),
        RuleSwitch("ResplitAces", "1", OnOff<&HouseRules::resplitAces>()),
        RuleSwitch("DrawToSplitAce", "0", OnOff<&HouseRules::drawToSplitAces>()),
        RuleSwitch("SixCardPlayerWin", "0", OnOff<&HouseRules::sixCardWin>()),
        RuleSwitch("PlayerLosesTie", "0", OnOff<&HouseRules::playerLosesTies>()),
        RuleSwitch("PlayerBlackJackAutoWin", "0", OnOff<&HouseRules::blackjackAlwaysWins>()),
        Other(G::HouseRules, kHouseRules, "DealerBlackJackAutoWin", K::Fixed, "0", std::monostate{}),
        // Kept and written back; no effect on play.
        RuleSwitch("DealHoleCardFaceUp", "0", OnOff<&HouseRules::dealHoleCardFaceUp>()),
        RuleSwitch("NoHoleCard", "0", OnOff<&HouseRules::noHoleCard>()),
        RuleSwitch("Insurance", "1", OnOff<&HouseRules::insurance>()),
        // Written last, so that older files mean what they meant: 3 to 2 when missing.
        Choice(G::HouseRules, kHouseRules, "BlackJackPays", "3:2", BlackJackPays::kTexts,
               Numbered<BlackJackPayout, &HouseRules::blackjackPays, BlackJackPays::ThreeToTwo>()),
    };
    return rows;
}

// --- the state's fields -------------------------------------------------------

// The value type and group of a member pointer into one of the state's groups.
template <typename Member>
struct MemberOf;
template <typename Value, typename Group>
struct MemberOf<Value Group::*> {
    using ValueType = Value;
    using GroupType = Group;
};

// The group of the state (const or not) that holds members of Group.
template <typename Group, typename State>
auto& GroupIn(State& st) {
    if constexpr (std::is_same_v<Group, GameState::Options>)
        return st.options;
    else
        return st.table;
}

// The field a row fills, when it holds a Value; null for a row of another
// type or of no field.
template <typename Value, typename State>
auto FieldIn(State& st, const SettingField& field) {
    using Result = std::conditional_t<std::is_const_v<State>, const Value*, Value*>;
    return std::visit(
        [&](const auto& member) -> Result {
            using Member = std::decay_t<decltype(member)>;
            if constexpr (std::is_member_object_pointer_v<Member>) {
                using Of = MemberOf<Member>;
                if constexpr (std::is_same_v<typename Of::ValueType, Value>)
                    return &(GroupIn<typename Of::GroupType>(st).*member);
            }
            return nullptr;
        },
        field);
}

// The field of a row whose kind says it holds a Value.
template <typename Value, typename State>
auto& FieldOf(State& st, const SettingRow& row) {
    auto* field = FieldIn<Value>(st, row.field);
    if (!field) throw std::logic_error(std::string("the settings row ") + row.key + " fills no field of its kind");
    return *field;
}

// A value that could not be taken: the number and text of its report.
struct ValueRefused {
    int32_t number;
    std::string reason;
};

[[noreturn]] void Refuse(int32_t number, std::string reason) { throw ValueRefused{number, std::move(reason)}; }

int64_t WholeInRange(const SettingRow& row, std::string_view text) {
    int64_t number = 0;
    try {
        number = WholeSettingNumber(text);
    } catch (const VerdelleError& error) {
        Refuse(error.Number(),
               error.Number() == ErrorNumber::TypeMismatch ? "is not a whole number" : "is far beyond what it can be");
    }
    if (row.adjust == SettingAdjust::DeckCount && (number == 3 || number == 5 || number == 7)) --number;
    if (row.adjust == SettingAdjust::CapAtMax && number > row.max) number = row.max;
    if (number < row.min || number > row.max)
        Refuse(ErrorNumber::InvalidPropertyValue,
               "is not between " + std::to_string(row.min) + " and " + std::to_string(row.max));
    return number;
}

// A colour is a 32-bit number; system colours are stored as negative numbers.
uint32_t ColorValue(std::string_view text) {
    double number = 0;
    try {
        number = std::nearbyint(StrictSettingNumber(text));
    } catch (const VerdelleError&) {
        Refuse(ErrorNumber::TypeMismatch, "is not a colour number");
    }
    if (number < static_cast<double>(std::numeric_limits<int32_t>::min()) ||
        number > static_cast<double>(std::numeric_limits<uint32_t>::max()))
        Refuse(ErrorNumber::Overflow, "is not a colour number");
    return static_cast<uint32_t>(static_cast<int64_t>(number));
}

// The position (1, 2, ...) of the row's text that the text is.
int16_t ChoicePosition(const SettingRow& row, std::string_view text) {
    const std::string_view given = TrimView(text);
    std::string allowed;
    for (int16_t i = 0; row.choices && row.choices[i]; ++i) {
        if (EqualsNoCase(row.choices[i], given)) return static_cast<int16_t>(i + 1);
        allowed += (i == 0 ? "" : ", ") + std::string(row.choices[i]);
    }
    Refuse(ErrorNumber::InvalidPropertyValue, "is not one of " + allowed);
}

bool YesNoValue(std::string_view text) {
    const std::string word = ToUpper(TrimView(text));
    for (const char* yes : {"YES", "Y", "TRUE", "T", "ON", "1", "-1"})
        if (word == yes) return true;
    return false;  // the no words and every other word
}

// A house rule's code from its text: a whole number in the row's range, or
// the position of one of its texts. Throws ValueRefused.
void ApplyRule(HouseRules& rules, const SettingRow& row, const RuleCode& rule, std::string_view text) {
    const int64_t code = row.kind == K::Choice ? ChoicePosition(row, text) : WholeInRange(row, text);
    rule.take(rules, static_cast<int16_t>(code));
}

// Puts the text (a stored value or a default) into the row's field. Throws
// ValueRefused when it cannot be taken.
void Apply(Game& game, const SettingRow& row, std::string_view text) {
    GameState& st = game.st;
    if (auto rule = std::get_if<RuleCode>(&row.field)) return ApplyRule(st.rules, row, *rule, text);
    switch (row.kind) {
        case K::Whole: {
            const int64_t number = WholeInRange(row, text);
            if (int16_t* field16 = FieldIn<int16_t>(st, row.field))
                *field16 = static_cast<int16_t>(number);
            else if (int32_t* field32 = FieldIn<int32_t>(st, row.field))
                *field32 = static_cast<int32_t>(number);
            return;
        }
        case K::Flag: {
            bool value = false;
            try {
                value = LenientSettingFlag(text);
            } catch (const VerdelleError&) {
                Refuse(ErrorNumber::TypeMismatch, "is neither yes nor no");
            }
            FieldOf<bool>(st, row) = value;
            return;
        }
        case K::YesNo:
            FieldOf<bool>(st, row) = YesNoValue(text);
            return;
        case K::Text:
            if (std::string* field = FieldIn<std::string>(st, row.field)) *field = std::string(text);
            return;
        case K::Reference:
        case K::MusicReference: {
            std::string full;
            if (!text.empty() || row.kind == K::MusicReference) {
                try {
                    full = game.Folder().FullPath(std::string(text));
                } catch (const VerdelleError& error) {
                    Refuse(error.Number(), error.what());
                }
            }
            FieldOf<std::string>(st, row) = full;
            return;
        }
        case K::Color:
            FieldOf<uint32_t>(st, row) = ColorValue(text);
            return;
        case K::Fixed:
            return;
        case K::Choice:
            return;  // every choice is a house rule, taken above
    }
}

std::string DefaultFor(const SettingRow& row, std::span<const SettingDefault> defaults) {
    for (const SettingDefault& given : defaults)
        if (EqualsNoCase(given.key, row.key)) return given.text;
    return row.defaultText;
}

std::string Described(const SettingRow& row, const std::string& value, const std::string& reason,
                      const std::string& defaultText) {
    return "The setting " + std::string(row.key) + "=" + value + " (section " + row.section + ") " + reason +
           "; the default " + (defaultText.empty() ? std::string("(none)") : defaultText) + " is used instead";
}

// Takes a row's stored text, or its default when there is none; a text that
// is refused is listed and the default taken instead (which may throw
// ValueRefused in its turn).
template <typename Take>
void TakeStoredOrDefault(const SettingRow& row, const std::string& stored, const std::string& defaultText,
                         std::vector<SettingProblem>& problems, Take take) {
    try {
        take(stored.empty() ? std::string_view(defaultText) : std::string_view(stored));
    } catch (const ValueRefused& refused) {
        problems.push_back(
            {row.key, refused.number, Described(row, stored, refused.reason, defaultText), stored, refused.reason});
        take(defaultText);
    }
}

// Table limits that leave no bet possible take their defaults together.
void CheckTableLimits(Game& game, std::vector<SettingProblem>& problems) {
    GameState& st = game.st;
    if (st.table.TableMin <= st.table.TableMax) return;
    problems.push_back(
        {"TableMin", ErrorNumber::InvalidPropertyValue,
         "The table minimum " + std::to_string(st.table.TableMin) + " is above the table maximum " +
             std::to_string(st.table.TableMax) + " (section Options); the defaults 5 and 100000 are used",
         std::to_string(st.table.TableMin), "is above the table maximum " + std::to_string(st.table.TableMax)});
    const SettingRow* minimum = FindSettingRow(G::GameOptions, "TableMin");
    const SettingRow* maximum = FindSettingRow(G::GameOptions, "TableMax");
    Apply(game, *minimum, minimum->defaultText);
    Apply(game, *maximum, maximum->defaultText);
}

std::string SavedText(const Game& game, const SettingRow& row) {
    const GameState& st = game.st;
    switch (row.kind) {
        case K::Whole:
            if (const int16_t* field16 = FieldIn<int16_t>(st, row.field)) return std::to_string(*field16);
            if (const int32_t* field32 = FieldIn<int32_t>(st, row.field)) return std::to_string(*field32);
            if (auto rule = std::get_if<RuleCode>(&row.field)) return std::to_string(rule->code(st.rules));
            return row.defaultText;
        case K::Flag:
            return FieldOf<bool>(st, row) ? "True" : "False";
        case K::YesNo:
            return FieldOf<bool>(st, row) ? "TRUE" : "FALSE";
        case K::Text:
            if (const std::string* field = FieldIn<std::string>(st, row.field)) return *field;
            return row.defaultText;
        case K::Reference: {
            const std::string& full = FieldOf<std::string>(st, row);
            return full.empty() ? std::string() : game.Folder().StoredReference(full);
        }
        case K::MusicReference: {
            // The program folder alone stands for no music file.
            const std::string& full = FieldOf<std::string>(st, row);
            if (full.empty() || full == game.Folder().RootText()) return {};
            return game.Folder().StoredReference(full);
        }
        case K::Color: {
            // Written back in the form it is read: system colours negative.
            const uint32_t color = FieldOf<uint32_t>(st, row);
            const auto asSigned = static_cast<int32_t>(color);
            return asSigned < 0 ? std::to_string(asSigned) : std::to_string(color);
        }
        case K::Fixed:
            return row.defaultText;
        case K::Choice: {
            const int16_t position = std::get<RuleCode>(row.field).code(st.rules);
            for (int16_t i = 0; row.choices && row.choices[i]; ++i)
                if (i + 1 == position) return row.choices[i];
            return row.defaultText;
        }
    }
    return row.defaultText;
}

}  // namespace

// --- reading settings text ---------------------------------------------------

std::string RefusedFileText(const IniSnapshot& file) {
    return file.Problem() + ". Its settings take their defaults, and the file is not written to.";
}

double StrictSettingNumber(std::string_view text) {
    const std::string_view trimmed = TrimView(text);
    size_t i = 0;
    if (i < trimmed.size() && (trimmed[i] == '+' || trimmed[i] == '-')) ++i;
    size_t digits = 0;
    bool point = false;
    for (; i < trimmed.size(); ++i) {
        const char c = trimmed[i];
        if (c >= '0' && c <= '9') {
            ++digits;
        } else if (c == '.' && !point) {
            point = true;
        } else {
            break;
        }
    }
    if (digits == 0 || i != trimmed.size()) throw VerdelleError(ErrorNumber::TypeMismatch, "Type mismatch");
    return LeadingNumber(trimmed);
}

int64_t WholeSettingNumber(std::string_view text) {
    const double rounded = std::nearbyint(StrictSettingNumber(text));  // the default mode: halves to even
    // 2^63 is exact as a double; anything from it up does not fit.
    constexpr double kBeyond = 9223372036854775808.0;
    if (!(rounded >= -kBeyond && rounded < kBeyond)) throw VerdelleError(ErrorNumber::Overflow, "Overflow");
    return static_cast<int64_t>(rounded);
}

bool LenientSettingFlag(std::string_view text) {
    const std::string word = ToUpper(TrimView(text));
    for (const char* yes : {"YES", "Y", "TRUE", "T", "ON"})
        if (word == yes) return true;
    for (const char* no : {"NO", "N", "FALSE", "F", "OFF"})
        if (word == no) return false;
    return StrictSettingNumber(word) != 0.0;
}

// --- the table ---------------------------------------------------------------

std::span<const SettingRow> SettingRows() { return Rows(); }

std::vector<const SettingRow*> SettingRowsOf(SettingsGroup group) {
    std::vector<const SettingRow*> rows;
    for (const SettingRow& row : Rows())
        if (row.group == group) rows.push_back(&row);
    return rows;
}

const SettingRow* FindSettingRow(SettingsGroup group, std::string_view key) {
    for (const SettingRow& row : Rows())
        if (row.group == group && EqualsNoCase(row.key, key)) return &row;
    return nullptr;
}

std::vector<SettingProblem> LoadSettingsGroup(Game& game, SettingsGroup group, const IniSnapshot& file,
                                              std::span<const SettingDefault> defaults) {
    std::vector<SettingProblem> problems;
    for (const SettingRow* row : SettingRowsOf(group)) {
        if (row->kind == K::Fixed || std::holds_alternative<std::monostate>(row->field)) continue;
        const std::string defaultText = DefaultFor(*row, defaults);
        const std::string stored = file.Get(row->section, row->key);
        try {
            TakeStoredOrDefault(*row, stored, defaultText, problems,
                                [&](std::string_view text) { Apply(game, *row, text); });
        } catch (const ValueRefused&) {
            // A default that cannot be taken (a stored default leading out
            // of the program folder) leaves the field empty.
            if (std::string* text = FieldIn<std::string>(game.st, row->field)) text->clear();
        }
    }
    if (group == G::GameOptions) CheckTableLimits(game, problems);
    return problems;
}

std::optional<SettingValue> FieldValue(const GameState& st, const SettingField& field) {
    return std::visit(
        [&](const auto& member) -> std::optional<SettingValue> {
            using Member = std::decay_t<decltype(member)>;
            if constexpr (std::is_same_v<Member, std::monostate>) {
                return std::nullopt;
            } else if constexpr (std::is_same_v<Member, RuleCode>) {
                return SettingValue(member.code(st.rules));
            } else {
                return SettingValue(GroupIn<typename MemberOf<Member>::GroupType>(st).*member);
            }
        },
        field);
}

void SetFieldValue(GameState& st, const SettingField& field, const SettingValue& value) {
    std::visit(
        [&](const auto& member) {
            using Member = std::decay_t<decltype(member)>;
            if constexpr (std::is_same_v<Member, RuleCode>) {
                if (const int16_t* code = std::get_if<int16_t>(&value)) member.take(st.rules, *code);
            } else if constexpr (!std::is_same_v<Member, std::monostate>) {
                using Value = typename MemberOf<Member>::ValueType;
                if (const Value* held = std::get_if<Value>(&value))
                    GroupIn<typename MemberOf<Member>::GroupType>(st).*member = *held;
            }
        },
        field);
}

HouseRules ReadHouseRules(const IniSnapshot& file, std::vector<SettingProblem>& problems) {
    HouseRules rules;
    for (const SettingRow* row : SettingRowsOf(G::HouseRules)) {
        const RuleCode* rule = std::get_if<RuleCode>(&row->field);
        if (!rule) continue;
        TakeStoredOrDefault(*row, file.Get(row->section, row->key), row->defaultText, problems,
                            [&](std::string_view text) { ApplyRule(rules, *row, *rule, text); });
    }
    return rules;
}

int16_t HouseRuleCode(const HouseRules& rules, std::string_view key) {
    const SettingRow* row = FindSettingRow(G::HouseRules, key);
    const RuleCode* rule = row ? std::get_if<RuleCode>(&row->field) : nullptr;
    return rule ? rule->code(rules) : int16_t{0};
}

void SetHouseRuleCode(HouseRules& rules, std::string_view key, int16_t code) {
    const SettingRow* row = FindSettingRow(G::HouseRules, key);
    const RuleCode* rule = row ? std::get_if<RuleCode>(&row->field) : nullptr;
    if (!rule) return;
    std::string text = std::to_string(code);
    if (row->kind == K::Choice) {
        text.clear();
        for (int16_t i = 0; row->choices[i]; ++i)
            if (i + 1 == code) text = row->choices[i];
    }
    try {
        ApplyRule(rules, *row, *rule, text);
    } catch (const ValueRefused&) {
        // not one of the rule's codes: the rule stays
    }
}

bool LoadSettingsGroup(Game& game, SettingsGroup group, const CIniManager& file, std::string_view procedure) {
    const IniSnapshot snapshot = file.Read();
    if (snapshot.Refused()) game.ReportError(procedure, ErrorNumber::FileAccess, RefusedFileText(snapshot));
    for (const SettingProblem& problem : LoadSettingsGroup(game, group, snapshot))
        game.ReportError(procedure, problem.number, problem.description);
    return !snapshot.Refused();
}

std::vector<std::pair<std::string, std::string>> SettingsGroupValues(const Game& game, SettingsGroup group) {
    std::vector<std::pair<std::string, std::string>> values;
    for (const SettingRow* row : SettingRowsOf(group)) {
        if (!row->saved) continue;
        if (row->kind == K::Fixed || !std::holds_alternative<std::monostate>(row->field))
            values.emplace_back(row->key, SavedText(game, *row));
    }
    return values;
}

const SettingRow* SettingRowOf(const SettingField& field) {
    for (const SettingRow& row : Rows())
        if (!std::holds_alternative<std::monostate>(row.field) && row.field == field) return &row;
    return nullptr;
}

void SaveSettingOf(const Game& game, const SettingField& field, CIniManager& file) {
    SaveSettingsOf(game, {field}, file);
}

void SaveSettingsOf(const Game& game, std::initializer_list<SettingField> fields, CIniManager& file) {
    std::vector<std::pair<std::string, std::string>> values;
    const char* section = nullptr;
    for (const SettingField& field : fields) {
        const SettingRow* row = SettingRowOf(field);
        if (!row) throw std::logic_error("no settings row fills this field");
        if (section && std::string_view(section) != row->section)
            throw std::logic_error("the settings saved together must share a section");
        section = row->section;
        values.emplace_back(row->key, SavedText(game, *row));
    }
    if (section) file.SaveSettings(section, values);
}

const SettingRow& CurrentPlayerRow() { return *SettingRowsOf(G::CurrentPlayer).front(); }

void SaveSettingsGroup(const Game& game, SettingsGroup group, CIniManager& file) {
    const std::vector<const SettingRow*> rows = SettingRowsOf(group);
    if (rows.empty()) return;
    file.SaveSettings(rows.front()->section, SettingsGroupValues(game, group));
}

}  // namespace vd
