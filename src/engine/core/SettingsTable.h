#pragma once
// The settings the program keeps in its files, as one table: every row names
// its section and key, its default, its range and the game-state field it
// fills. Start-up (LoadRulesAndOptions) and the dialogs that load and save
// house rules, game options and the program settings all go through it, so a
// key is read, checked and written the same way wherever it is used.

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/CIniManager.h"
#include "engine/core/GameState.h"

namespace vd {

class Game;

// The groups of keys that are loaded and saved together.
enum class SettingsGroup {
    ProgramOptions,  // VDL.DAT, section Options: the files and modes in use
    Messages,        // VDL.DAT, section Messages: notices still to be shown
    CurrentPlayer,   // VDL.DAT, section CurrentGambler
    GameOptions,     // the game options file (or VDL.DAT), section Options
    HouseRules,      // the house rules file (or VDL.DAT), section House Rules
};

// How a value is read from its text and written back.
enum class SettingKind {
    Whole,           // a whole number in the row's range (a fraction rounds half to even)
    Flag,            // yes/no words or a number (not 0 is true); written "True" or "False"
    YesNo,           // yes/no words, any other word is false; written "TRUE" or "FALSE"
    Text,            // the text as it stands
    Reference,       // a stored file reference ("\DATA\x.VDS"); the state keeps the full path
    MusicReference,  // as Reference, but the program folder is prepended even to an empty one
    Color,           // a colour number; system colours are stored as negative numbers
    Fixed,           // always written as its default, never read
    Choice,          // one of the row's texts (without regard to case), kept as its position 1, 2, ...
};

// What a whole number that is out of its range becomes before it is judged.
enum class SettingAdjust {
    None,
    DeckCount,  // 3, 5 and 7 decks are read as 2, 4 and 6 (shoes come in 1, 2, 4, 6 or 8)
    CapAtMax,   // a value above the maximum is lowered to it without a word
};

// A house rule as its file numbers it: the file's code of the rule's value,
// and the value of a code in the row's range. Only the rows of the table
// turn codes into rules and back.
struct RuleCode {
    int16_t (*code)(const HouseRules& rules);
    void (*take)(HouseRules& rules, int16_t code);
    auto operator<=>(const RuleCode&) const = default;
};

// The field of the game state a row fills: a member of the program options
// or of the table's options (&GameState::Table::NumDecks), of one of the
// types a setting holds, or a house rule by its code.
template <typename... Value>
using SettingFieldOf =
    std::variant<std::monostate, Value GameState::Options::*..., Value GameState::Table::*..., RuleCode>;
using SettingField = SettingFieldOf<int16_t, int32_t, bool, std::string, uint32_t>;

struct SettingRow {
    SettingsGroup group;
    const char* section;
    const char* key;  // as the file spells it when the key is written
    SettingKind kind;
    const char* defaultText;  // as the file would hold it
    int64_t min = 0;          // range of a Whole value
    int64_t max = 0;
    SettingField field;  // empty for a key whose reader does more than fill a field
    SettingAdjust adjust = SettingAdjust::None;
    bool saved = true;                     // written by the group's save
    const char* const* choices = nullptr;  // the texts of a Choice, ending in nullptr
};

// Every row; the rows of a group stand in the order the group's save writes
// them, followed by the keys the group reads but does not save.
std::span<const SettingRow> SettingRows();
std::vector<const SettingRow*> SettingRowsOf(SettingsGroup group);
// The row of a key (without regard to case), or null.
const SettingRow* FindSettingRow(SettingsGroup group, std::string_view key);

// A default that depends on the program folder (the default strategy is on
// only when its file is there).
struct SettingDefault {
    std::string key;
    std::string text;
};

// One key that was not taken as it stood, or the whole file when it was
// refused (key empty then). number and description as for the error report.
struct SettingProblem {
    std::string key;
    int32_t number = 0;
    std::string description;
    std::string value;   // the text the file holds
    std::string reason;  // what is wrong with it ("is not between 1 and 4")
};

// Loads every key of the group from one reading of its file into the game
// state. A missing or empty value takes its default; a value that is not a
// number, or is out of its range, takes its default and is listed. A
// refused file gives every key its default (the caller reports the file
// once: several groups may share one file). For the game options, a table
// minimum above the table maximum is listed and both take their defaults.
std::vector<SettingProblem> LoadSettingsGroup(Game& game, SettingsGroup group, const IniSnapshot& file,
                                              std::span<const SettingDefault> defaults = {});

// The value a row's field holds in the state (a house rule as its code) and
// its writing back, for the snapshots that put settings back later. A row
// without a field has no value.
using SettingValue = std::variant<int16_t, int32_t, bool, std::string, uint32_t>;
std::optional<SettingValue> FieldValue(const GameState& st, const SettingField& field);
void SetFieldValue(GameState& st, const SettingField& field, const SettingValue& value);

// The house rules of a file's text, every key through its row as above:
// each problem is listed and its key keeps its default. For the readers
// that have no game (the exact analysis from the command line).
HouseRules ReadHouseRules(const IniSnapshot& file, std::vector<SettingProblem>& problems);

// The file's code of a house rule, and a rule set from a code, by key
// ("DoubleDown", "SideBet", ...): for the house rules window, whose options
// are numbered as the file numbers them. A key that is no rule gives 0 and
// changes nothing; a code outside the rule's range changes nothing.
int16_t HouseRuleCode(const HouseRules& rules, std::string_view key);
void SetHouseRuleCode(HouseRules& rules, std::string_view key, int16_t code);

// The same from the file itself: a refused file and each problem are
// reported as failures of the named procedure ("frmHouseRules.LoadValues").
// False when the file was refused.
bool LoadSettingsGroup(Game& game, SettingsGroup group, const CIniManager& file, std::string_view procedure);

// The row that fills a field of the game state, or null.
const SettingRow* SettingRowOf(const SettingField& field);

// Writes the key of the row that fills the field, with the field's value in
// the state, as the row's group writes it: for a single setting that changes
// on its own (a mode turned off, a notice no longer to be shown). The caller
// sets the field first. Throws as CIniManager::SaveSettings.
void SaveSettingOf(const Game& game, const SettingField& field, CIniManager& file);
// The same for several fields whose rows share a section, in one replace of
// the file, in the order given.
void SaveSettingsOf(const Game& game, std::initializer_list<SettingField> fields, CIniManager& file);
// The one row of the current player's name (section and key CurrentGambler).
const SettingRow& CurrentPlayerRow();

// The text each saved key of the group is written with, in file order.
std::vector<std::pair<std::string, std::string>> SettingsGroupValues(const Game& game, SettingsGroup group);

// Writes the group's saved keys in their file order, in one replace of the
// file. Throws as CIniManager::SaveSettings.
void SaveSettingsGroup(const Game& game, SettingsGroup group, CIniManager& file);

// The report of a refused settings file.
std::string RefusedFileText(const IniSnapshot& file);

// Reading settings text the way the settings files are read (also used for
// values that are not rows of the table). Each throws a VerdelleError: type
// mismatch for text that is not what it should be, overflow for a number
// beyond what its field can hold.
// A number as a whole: blanks around it, a sign, digits and at most one
// decimal point.
double StrictSettingNumber(std::string_view text);
// A whole number: the number above, rounded half to even.
int64_t WholeSettingNumber(std::string_view text);
// yes/no words, or a number (anything but 0 is true).
bool LenientSettingFlag(std::string_view text);

}  // namespace vd
