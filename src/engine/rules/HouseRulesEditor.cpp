#include "engine/rules/HouseRulesEditor.h"

#include <algorithm>

#include "engine/analysis/GameInPlay.h"
#include "engine/core/Game.h"
#include "engine/core/RuleCodes.h"
#include "engine/core/SettingsTable.h"
#include "engine/rules/Advantage.h"
#include "engine/rules/FileChooserModel.h"

namespace vd {

namespace {

constexpr const char* kProcedure = "frmHouseRules";

std::string Qualified(const char* procedure) { return std::string(kProcedure) + "." + procedure; }

}  // namespace

HouseRulesEditor::HouseRulesEditor(Game& game, FileChooser& chooser) : game_(game), chooser_(chooser) {}

const std::array<HouseRulesEditor::OptionBox, 11>& HouseRulesEditor::Options() {
    static const std::array<OptionBox, 11> boxes = {{
        {"Allow Double Down after splitting", &HouseRules::doubleAfterSplit},
        {"Allow Double Down on Soft Hands", &HouseRules::doubleSoft},
        {"Allow Double Down on any number of cards", &HouseRules::doubleAnyNumber},
        {"Dealer Hits Soft 17", &HouseRules::hitSoft17},
        {"Allow Resplitting of Aces", &HouseRules::resplitAces},
        {"Allow Drawing to Split Aces", &HouseRules::drawToSplitAces},
        {"Six Cards Automatic Win", &HouseRules::sixCardWin},
        {"Player Loses Ties", &HouseRules::playerLosesTies},
        {"Player Automatically Wins on BlackJack", &HouseRules::blackjackAlwaysWins},
        {"Insurance", &HouseRules::insurance},
        {"No Hole Card", &HouseRules::noHoleCard},
    }};
    return boxes;
}

void HouseRulesEditor::Load() {
    offerOfTheHand_ = game_.st.rules.sideBet;
    LoadValues();
    opened_ = SettingsSnapshot::Take(game_.st, SettingsGroup::HouseRules);
}

void HouseRulesEditor::LoadValues() {
    GameState& st = game_.st;
    try {
        st.HouseRulesFile.Init(st.options.HouseRules.empty() ? game_.Folder().SettingsFile()
                                                             : std::filesystem::path(st.options.HouseRules));
        loaded_ = LoadSettingsGroup(game_, SettingsGroup::HouseRules, st.HouseRulesFile, Qualified("LoadValues"));
        sidebet_ = st.rules.sideBet;
    } catch (...) {
        loaded_ = false;
        game_.ReportCurrentException(Qualified("LoadValues"));
    }
}

void HouseRulesEditor::SaveValues() {
    GameState& st = game_.st;
    try {
        st.rules.sideBet = sidebet_;
        if (!loaded_) return;  // its keys were never read: nothing is written over them
        SaveSettingsGroup(game_, SettingsGroup::HouseRules, st.HouseRulesFile);
    } catch (...) {
        game_.ReportCurrentException(Qualified("SaveValues"));
    }
}

FileRequest HouseRulesEditor::Request(FileDialogMode mode, const char* title) const {
    return DataFileRequest(game_, mode, title, "*.HRL");
}

void HouseRulesEditor::RecordInSettings() {
    SaveSettingOf(game_, &GameState::Options::HouseRules, game_.st.ProgramSettings);
}

bool HouseRulesEditor::OpenHouseRules() {
    GameState& st = game_.st;
    try {
        if (Busy()) return false;
        const std::string path = chooser_.ChooseFile(Request(FileDialogMode::Open, "Open House Rules"));
        if (path.empty()) return false;
        st.options.HouseRules = path;
        LoadValues();
        RecordInSettings();
        opened_ = SettingsSnapshot::Take(st, SettingsGroup::HouseRules);
        return true;
    } catch (...) {
        game_.ReportCurrentException(Qualified("OpenHouseRules"));
        return false;
    }
}

void HouseRulesEditor::SaveHouseRules() {
    GameState& st = game_.st;
    try {
        if (Busy()) return;
        const std::string path = chooser_.ChooseFile(Request(FileDialogMode::Save, "Save House Rules"));
        if (path.empty()) return;
        st.options.HouseRules = path;
        st.HouseRulesFile.Init(std::filesystem::path(path));
        loaded_ = true;  // a new file takes every rule from the dialog
        SaveValues();
        RecordInSettings();
        opened_ = SettingsSnapshot::Take(st, SettingsGroup::HouseRules);
    } catch (...) {
        game_.ReportCurrentException(Qualified("SaveHouseRules"));
    }
}

bool HouseRulesEditor::Busy() const { return game_.st.round.DealerPlaying; }

bool HouseRulesEditor::Ok() {
    if (Busy()) return false;
    SaveValues();
    return true;
}

bool HouseRulesEditor::Cancel() {
    if (Busy()) return false;
    opened_.Restore(game_.st);
    return true;
}

void HouseRulesEditor::Choose(std::string_view key, int16_t option) {
    HouseRules& rules = game_.st.rules;
    if (key == "SideBet") {
        // The offer waits for OK: it goes through a copy of the rules.
        HouseRules shown = rules;
        shown.sideBet = sidebet_;
        SetHouseRuleCode(shown, key, option);
        sidebet_ = shown.sideBet;
        return;
    }
    SetHouseRuleCode(rules, key, option);
    if (key == "DealerPeeks" && rules.peek != Peek::Never) rules.noHoleCard = false;
}

std::vector<HouseRulesEditor::RuleOption> HouseRulesEditor::OptionsOf(std::string_view key) {
    if (key == "SplitBase") return {{SplitBase::ByValue, "Based on Value"}, {SplitBase::ByIndex, "Based on Index"}};
    if (key == "NumSplits") return {{1, "One"}, {2, "Two"}, {3, "Three"}, {4, "Four"}};
    if (key == "DoubleDown")
        return {{DoubleDownOn::AnyTotal, "Any Value"},
                {DoubleDownOn::NineTenEleven, "On 9, 10 or 11"},
                {DoubleDownOn::TenEleven, "On 10 or 11"}};
    if (key == "Surrender") return {{Surrender::Never, "Never"}, {Surrender::Late, "Late"}};
    if (key == "DealerPeeks")
        return {{DealerPeeks::Never, "Never"},
                {DealerPeeks::UnderAce, "Under Ace"},
                {DealerPeeks::UnderAceAndTen, "Under Ace and 10"}};
    if (key == "SideBet")
        return {{SideBetOffer::Off, "Off"},
                {SideBetOffer::SuperSevens, "Super 7's"},
                {SideBetOffer::OverUnder13, "Over/Under 13"}};
    if (key == "BlackJackPays")
        return {{BlackJackPays::ThreeToTwo, "3 to 2"},
                {BlackJackPays::SixToFive, "6 to 5"},
                {BlackJackPays::EvenMoney, "1 to 1"}};
    return {};
}

int16_t HouseRulesEditor::Chosen(std::string_view key) const {
    if (key != "SideBet") return HouseRuleCode(game_.st.rules, key);
    HouseRules shown;
    shown.sideBet = sidebet_;
    return HouseRuleCode(shown, key);
}

void HouseRulesEditor::SetOption(int index, bool checked) {
    if (index < 0 || index >= static_cast<int>(Options().size())) return;
    HouseRules& rules = game_.st.rules;
    rules.*(Options()[static_cast<size_t>(index)].rule) = checked;
    if (index == kNoHoleCardBox && checked) rules.peek = Peek::Never;
}

bool HouseRulesEditor::OptionChecked(int index) const {
    if (index < 0 || index >= static_cast<int>(Options().size())) return false;
    return game_.st.rules.*(Options()[static_cast<size_t>(index)].rule);
}

std::string HouseRulesEditor::NameCaption() const {
    const std::string& file = game_.st.options.HouseRules;
    return "Name: " + (file.empty() ? std::string("Current") : FileTitle(file));
}

std::string HouseRulesEditor::AdvantageCaption() const { return vd::AdvantageCaption(game_.st); }

bool HouseRulesEditor::PeekControlsEnabled() const { return !game_.st.round.HandInProgress; }

analysis::Rules HouseRulesEditor::ExactRules() const { return analysis::RulesInForce(game_.st); }

int HouseRulesEditor::ExactDecks() const { return std::clamp<int>(game_.st.table.NumDecks, 1, 8); }

std::string HouseRulesEditor::HelpText() {
    return std::string("Changes in House Rules greatly affect the advantage you have over the House. ") +
           "As you make changes to the House Rules, watch how your advantage changes. " +
           "The higher the number, the better it is for you as a player. " +
           "If you want to see how the advantage is calculated please see the 'House Rules' section of Help.";
}

}  // namespace vd
