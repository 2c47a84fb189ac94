#include "engine/counting/CountingSystem.h"

#include <cmath>
#include <filesystem>
#include <optional>
#include <utility>
#include <vector>

#include "engine/core/CIniManager.h"
#include "engine/core/ChosenFile.h"
#include "engine/core/Game.h"
#include "engine/core/SettingsTable.h"
#include "engine/core/cDeck.h"
#include "engine/counting/CountingPaths.h"

namespace vd {

namespace {

// A scroll bar refuses a value outside its range with this error.
constexpr int32_t kInvalidPropertyValue = ErrorNumber::InvalidPropertyValue;

// One reading of a counting system file. A file that is missing, cannot be
// read as settings, or has no [System] section is no counting system:
// reading it would give 0 for every card.
IniSnapshot ReadSystemFile(const std::filesystem::path& file) {
    const IniSnapshot system = CIniManager(file).Read();
    if (system.Refused())
        throw VerdelleError(ErrorNumber::FileAccess, system.Problem() + ". It is not used as a counting system.");
    if (!system.HasSection(kCountingSection))
        throw VerdelleError(ErrorNumber::InvalidFileFormat,
                            "The file \"" + file.string() + "\" " +
                                (system.State() == IniFileState::Missing ? std::string("does not exist")
                                                                         : std::string("holds no [System] section")) +
                                ", so it is not a counting system.");
    return system;
}

// The file value of one key: a number, read whole (a missing key is 0),
// rounded half to even, checked against the control's range. Anything that
// is not a number ("NaN", "0x10", "1 junk", "1e309") refuses the file as an
// out-of-range value does: counted as 0 or 1 it would teach a wrong count.
int16_t ReadCountValue(const IniSnapshot& file, const std::string& key, int16_t limit) {
    const std::string text = file.Get(kCountingSection, key, "0");
    const std::optional<double> whole = WholeNumber(text);
    if (!whole)
        throw VerdelleError(kInvalidPropertyValue,
                            "Invalid property value (" + key + " is \"" + text + "\", not a number)");
    const double number = *whole;
    // Checked before rounding so that a huge number cannot overflow the rounding.
    if (!(std::fabs(number) <= limit + 1.0))
        throw VerdelleError(kInvalidPropertyValue, "Invalid property value (" + key + " out of range)");
    const int32_t rounded = RoundHalfEven(number);
    if (rounded < -limit || rounded > limit)
        throw VerdelleError(kInvalidPropertyValue, "Invalid property value (" + key + " out of range)");
    return static_cast<int16_t>(rounded);
}

void ReadValues(const IniSnapshot& system, CountingSystemValues& values) {
    values.StartCount = ReadCountValue(system, "StartCount", kStartCountLimit);
    for (int cardValue = 1; cardValue <= 10; ++cardValue)
        values.Values[cardValue] = ReadCountValue(system, std::to_string(cardValue), kCardCountLimit);
}

void WriteValues(const std::filesystem::path& file, const CountingSystemValues& values) {
    std::vector<std::pair<std::string, std::string>> entries;
    entries.emplace_back("StartCount", std::to_string(values.StartCount));
    for (int cardValue = 1; cardValue <= 10; ++cardValue)
        entries.emplace_back(std::to_string(cardValue), std::to_string(values.Values[cardValue]));
    CIniManager system(file);
    system.SaveSettings(kCountingSection, entries);
}

// A chosen name that names no file: the chooser was cancelled, or handed
// back its folder alone.
std::string TrainingCaptionWhenCounting(const GameState& st) {
    if (st.options.LoggingMode) return "Error Logging";
    return st.options.TrainingMode ? "Basic/Counting" : "Counting";
}

std::string TrainingCaptionWithoutCounting(const GameState& st) {
    if (st.options.LoggingMode) return "Error Logging";
    return st.options.TrainingMode ? "Basic" : "OFF";
}

}  // namespace

void ReadCountingSystemFile(const std::string& fullPath, CountingSystemValues& values) {
    ReadValues(ReadSystemFile(PlainPath(fullPath)), values);
}

CountingSystemValues LoadCountingSystemFile(const std::string& fullPath) {
    CountingSystemValues values;
    ReadCountingSystemFile(fullPath, values);
    return values;
}

bool LoadCountingSystemFile(Game& game, const std::string& fullPath, CountingSystemValues& values) {
    values = CountingSystemValues{};
    IniSnapshot system;
    try {
        system = ReadSystemFile(NativePath(game, fullPath));
    } catch (...) {
        game.ReportCurrentException("frmCardCounting.LoadCountingSystem");
        return false;
    }
    // A file with a bad value is refused whole: nothing half read is put in use.
    try {
        ReadValues(system, values);
    } catch (...) {
        game.ReportCurrentException("frmCardCounting.LoadCountingSystem");
        return false;
    }
    return true;
}

void WriteCountingSystemFile(const std::string& fullPath, const CountingSystemValues& values) {
    WriteValues(PlainPath(fullPath), values);
}

void OpenCountingEditor(Game& game, CountingEditor& editor) {
    editor = CountingEditor{};
    if (game.st.options.CountingMode) LoadCountingSystem(game, editor, game.st.options.CountingSystem);
}

void LoadCountingSystem(Game& game, CountingEditor& editor, const std::string& chosenFile) {
    try {
        if (NamesNoFile(chosenFile)) {
            // Only the mode in memory: the stored settings and the status
            // label stay as they are until the user uses or stops a system.
            game.st.options.CountingSystem = chosenFile;
            editor.nameLine = "Name: None";
            game.st.options.CountingMode = false;
            return;
        }
        // Read whole before anything changes: a file that is not a counting
        // system, or has a bad value, is refused, and the system and name
        // shown before stay, so that Use cannot put a half-read system in use
        // under this file's name.
        CountingSystemValues read;
        ReadValues(ReadSystemFile(NativePath(game, chosenFile)), read);
        game.st.options.CountingSystem = chosenFile;
        editor.values = read;
        editor.nameLine = "Name: " + FileTitle(chosenFile);
    } catch (...) {
        game.ReportCurrentException("frmCardCounting.LoadCountingSystem");
    }
}

void SaveCountingSystem(Game& game, CountingEditor& editor, const std::string& chosenFile) {
    try {
        game.st.options.CountingSystem = chosenFile;
        if (chosenFile.empty()) return;
        WriteValues(NativePath(game, chosenFile), editor.values);
        editor.nameLine = "System: " + FileTitle(chosenFile);
    } catch (...) {
        game.ReportCurrentException("frmCardCounting.SaveCountingSystem");
    }
}

void RecountShoe(Game& game) {
    if (!game.st.Shoe) return;
    // The shoe hands out its cards as const pointers-to-owner, not const
    // cards: a card's count is not part of the shoe's order.
    for (const auto& card : game.st.Shoe->Cards()) {
        if (card && card->Value >= 1 && card->Value <= 10) card->Count = game.st.options.CountValues[card->Value];
    }
}

void ApplyCountingSystem(Game& game, const CountingSystemValues& system) {
    GameState& st = game.st;
    st.options.CountingMode = true;
    st.options.StartCount = system.StartCount;
    st.options.CountValues = system.Values;
    st.options.CountValues[0] = 0;
    RecountShoe(game);
    // Restarts the count even in the middle of a shoe: the cards already
    // dealt were counted under another system or none.
    st.RunningCount = st.options.StartCount;
    game.UpdateTrainingMode(TrainingCaptionWhenCounting(st));
}

bool UseCountingSystem(Game& game, const CountingSystemValues& system) {
    try {
        GameState& st = game.st;
        if (FileTitle(st.options.CountingSystem).empty()) {
            game.ShowMessage(
                "You must Open a Counting System or Save the current Counting System before you can "
                "enter Counting Mode.");
            return false;
        }
        ApplyCountingSystem(game, system);
        SaveSettingsOf(game, {&GameState::Options::CountingMode, &GameState::Options::CountingSystem},
                       st.ProgramSettings);
        return true;
    } catch (...) {
        game.ReportCurrentException("frmCardCounting.Use");
        return false;
    }
}

void StopUsingCountingSystem(Game& game) {
    try {
        GameState& st = game.st;
        st.RunningCount = 0;
        st.options.CountingMode = false;
        st.options.CountingSystem.clear();
        st.options.StartCount = 0;
        game.UpdateTrainingMode(TrainingCaptionWithoutCounting(st));
        // Cleared before the save so that a failing save cannot leave stale
        // values behind; the cards' own counts are not read while off.
        st.options.CountValues.fill(0);
        SaveSettingOf(game, &GameState::Options::CountingMode, st.ProgramSettings);
    } catch (...) {
        game.ReportCurrentException("frmCardCounting.cmdDontUse_Click");
    }
}

bool IsBalanced(const std::array<int16_t, 11>& countValues) {
    // A deck holds four of each value from ace to nine and sixteen ten-values.
    int32_t deckTotal = 16 * countValues[10];
    for (int cardValue = 1; cardValue <= 9; ++cardValue) deckTotal += 4 * countValues[cardValue];
    return deckTotal == 0;
}

std::string CountingHelpText() {
    return std::string("Here's where you define a Card Counting System or open an included Counting System. ") +
           "\r\n" + "You can assign values for each card from -10 to +10, and a start count from -99 to +99. " +
           "Once you have defined your Counting System you need to save it and give it a name. " +
           "When you're ready to begin Counting Mode, click the 'Use' button. " +
           "If you want to turn Counting Mode off, just click the 'Stop Using' button. ";
}

void ShowCountingHelp(Game& game) {
    try {
        game.ShowMessage(CountingHelpText());
    } catch (...) {
        game.ReportCurrentException("frmCardCounting.WizardHelp");
    }
}

}  // namespace vd
