#include "engine/training/StrategyEditor.h"

#include <filesystem>
#include <system_error>

#include "engine/analysis/ExactAnalyzer.h"
#include "engine/analysis/GameInPlay.h"
#include "engine/core/ChosenFile.h"
#include "engine/core/Game.h"
#include "engine/core/SettingsTable.h"
#include "engine/training/BasicStrategy.h"
#include "engine/training/ErrorLogging.h"

namespace vd {

namespace {

constexpr std::array<PlayCodeLook, 8> kLooks{{
    {"S", "Stand", 0xFF0000, 0xFFFFFF},
    {"H", "Hit", 0x00C000, 0xFFFFFF},
    {"Dh", "Double/Hit", 0x0000FF, 0xFFFFFF},
    {"Ds", "Double/Stand", 0x000080, 0xFFFFFF},
    {"Ph", "Split Pair/Hit", 0xFFFF00, 0x000000},
    {"Ps", "Split Pair/Stand", 0xC0C000, 0x000000},
    {"Rh", "Surrender/Hit", 0xFFC0FF, 0x000000},
    {"Rs", "Surrender/Stand", 0xFF80FF, 0x000000},
}};

// The cycle, forwards; backwards is the same ring read the other way.
constexpr const char* kCycle[] = {"S", "H", "Ds", "Dh", "Ph", "Ps", "Rh", "Rs"};
constexpr int kCycleLength = 8;

StrategyTable& TableOf(GameState& st, ShownTable table) {
    switch (table) {
        case ShownTable::Soft:
            return st.options.SoftTable;
        case ShownTable::Pairs:
            return st.options.PairsTable;
        case ShownTable::Hard:
            break;
    }
    return st.options.HardTable;
}

}  // namespace

const std::array<PlayCodeLook, 8>& PlayCodeLooks() { return kLooks; }

const PlayCodeLook* LookOfCode(const std::string& code) {
    for (const auto& look : kLooks)
        if (code == look.code) return &look;
    return nullptr;
}

std::string ShownCode(const std::string& cell) { return cell.empty() ? "S" : cell; }

std::string NextCode(const std::string& cell, bool forward) {
    const std::string code = ShownCode(cell);
    for (int i = 0; i < kCycleLength; ++i) {
        if (code != kCycle[i]) continue;
        const int next = (i + (forward ? 1 : kCycleLength - 1)) % kCycleLength;
        return kCycle[next];
    }
    return cell;
}

std::string TableTitle(ShownTable table) {
    switch (table) {
        case ShownTable::Soft:
            return "Soft Totals";
        case ShownTable::Pairs:
            return "Pairs";
        case ShownTable::Hard:
            break;
    }
    return "Hard Totals";
}

std::array<std::string, 10> RowLabels(ShownTable table) {
    switch (table) {
        case ShownTable::Soft:
            return {"AA", "AT", "A9", "A8", "A7", "A6", "A5", "A4", "A3", "A2"};
        case ShownTable::Pairs:
            return {"AA", "TT", "99", "88", "77", "66", "55", "44", "33", "22"};
        case ShownTable::Hard:
            break;
    }
    return {"17", "16", "15", "14", "13", "12", "11", "10", "9", "8"};
}

std::array<std::string, 10> DealerColumns() { return {"2", "3", "4", "5", "6", "7", "8", "9", "10", "A"}; }

std::string StrategyHelpText() {
    return "Here's where you define a Basic Strategy or open a saved Strategy. "
           "The Basic Strategy will tell you what play to make in any given situation. "
           "Once you have defined your Basic Strategy you need to save it and give it a name. "
           "When you're ready to begin Training Mode, click the 'Use' button and I'll tell you any time you "
           "make a wrong move. "
           "If you want to turn Training Mode off, just click the 'Stop Using' button.";
}

bool StrategyEditor::DealerPlaying() const { return game_.st.round.DealerPlaying; }

void StrategyEditor::Open() {
    GameState& st = game_.st;
    try {
        if (st.options.TrainingMode) {
            // Edits never saved are dropped: the file in use is what trains.
            LoadStrategy(game_, st.options.BasicStrategy);
            if (st.options.BasicStrategy.empty()) st.options.TrainingMode = false;
        }
    } catch (...) {
        game_.ReportCurrentException("frmStrategy.FormLoad");
    }
    shown_ = ShownTable::Hard;
}

void StrategyEditor::Show(ShownTable table) {
    if (DealerPlaying()) return;
    shown_ = table;
}

std::string StrategyEditor::NameLine() const { return StrategyNameLine(game_); }

const std::string& StrategyEditor::Cell(int index) const { return StrategyCellAt(TableOf(game_.st, shown_), index); }

bool StrategyEditor::Click(int index, bool forward) {
    if (index < 1 || index > kStrategyCells) return false;
    StrategyTable& table = TableOf(game_.st, shown_);
    const std::string& cell = StrategyCellAt(table, index);
    const std::string next = NextCode(cell, forward);
    if (next == cell) return false;
    SetStrategyCellAt(table, index, next);
    return true;
}

bool StrategyEditor::OpenFile(const std::string& chosenPath) {
    if (DealerPlaying()) return false;
    // The chooser hands back nothing, or its folder, when no file was
    // chosen: the strategy in use, the tables and training stay as they are.
    std::error_code ignored;
    if (NamesNoFile(chosenPath) || std::filesystem::is_directory(chosenPath, ignored)) return false;
    const bool read = LoadStrategy(game_, chosenPath);
    if (read) shown_ = ShownTable::Hard;
    return read;
}

bool StrategyEditor::SaveAs(const std::string& chosenPath) {
    if (DealerPlaying() || chosenPath.empty()) return false;
    return SaveStrategy(game_, chosenPath);
}

bool StrategyEditor::Use() {
    if (DealerPlaying()) return false;
    GameState& st = game_.st;
    try {
        const std::string title = FileTitle(st.options.BasicStrategy);
        if (title.empty()) {
            game_.ShowMessage(
                "You must Open a Basic Strategy or Save the current Strategy before you can enter Training Mode.");
            return false;
        }
        st.options.TrainingMode = true;
        game_.UpdateTrainingMode(TrainingOnCaption(game_));
        SaveSettingsOf(game_, {&GameState::Options::TrainingMode, &GameState::Options::BasicStrategy},
                       st.ProgramSettings);
        return true;
    } catch (...) {
        game_.ReportCurrentException("frmStrategy.cmdUse");
    }
    return false;
}

void StrategyEditor::StopUsing() {
    if (DealerPlaying()) return;
    GameState& st = game_.st;
    try {
        st.options.TrainingMode = false;
        LeaveLoggingMode(game_);
        st.options.BasicStrategy.clear();
        game_.UpdateTrainingMode(st.options.CountingMode ? "Counting" : "OFF");
        ClearStrategyTables(game_);
        SaveSettingOf(game_, &GameState::Options::TrainingMode, st.ProgramSettings);
        SaveSettingOf(game_, &GameState::Options::LoggingMode, st.GameOptionsFile);
    } catch (...) {
        game_.ReportCurrentException("frmStrategy.cmdDontUse");
    }
}

void StrategyEditor::Help() {
    if (DealerPlaying()) return;
    game_.ShowMessage(StrategyHelpText());
}

bool StrategyEditor::GenerateForRules() {
    if (DealerPlaying()) return false;
    GameState& st = game_.st;
    try {
        analysis::ExactAnalyzer analyzer(analysis::RulesInForce(st), analysis::FullShoe(st));
        const auto best = analyzer.BestBasicStrategy();
        if (!best) return false;
        analysis::StrategyTables tables = analysis::ToStrategyTables(best->chart);
        st.options.HardTable = std::move(tables.hard);
        st.options.SoftTable = std::move(tables.soft);
        st.options.PairsTable = std::move(tables.pairs);
        return true;
    } catch (...) {
        game_.ReportCurrentException("frmStrategy.GenerateForRules");
    }
    return false;
}

}  // namespace vd
