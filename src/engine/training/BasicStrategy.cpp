#include "engine/training/BasicStrategy.h"

#include <cstdlib>
#include <filesystem>
#include <set>
#include <utility>

#include "engine/core/CIniManager.h"
#include "engine/core/ChosenFile.h"
#include "engine/core/ErrorReporter.h"
#include "engine/core/Game.h"

namespace vd {

namespace {

const std::string kNoCode;

// The sections in the order a new file gets them.
struct Section {
    const char* name;
    StrategyTable GameState::Options::*table;
};
constexpr Section kSections[] = {
    {"Soft", &GameState::Options::SoftTable},
    {"Pairs", &GameState::Options::PairsTable},
    {"Hard", &GameState::Options::HardTable},
};

bool IsShaped(const StrategyTable& table) {
    if (table.size() != static_cast<size_t>(kStrategyRows)) return false;
    for (const auto& row : table)
        if (row.size() != static_cast<size_t>(kStrategyColumns)) return false;
    return true;
}

// A path that ends in a separator names a folder: the file chooser hands
// back the data folder itself when no file was chosen.
// Full paths under the program folder are found without regard to case, as
// every other file of the program is.
std::filesystem::path NativePath(const Game& game, const std::string& fullPath) {
    const std::string stored = game.Folder().StoredReference(fullPath);
    if (stored != fullPath) return game.Folder().Resolve(stored);
    return std::filesystem::path(fullPath);
}

// One reading of a strategy file. A file that is missing, cannot be read as
// settings, or holds none of the three tables is no strategy: reading it
// would give "S" in every cell.
IniSnapshot ReadStrategyFile(const IniSnapshot& file, const std::filesystem::path& path) {
    if (file.Refused())
        throw VerdelleError(ErrorNumber::FileAccess, file.Problem() + ". It is not used as a basic strategy.");
    for (const auto& section : kSections)
        if (file.HasSection(section.name)) return file;
    throw VerdelleError(
        ErrorNumber::InvalidFileFormat,
        "The file \"" + path.string() + "\" " +
            (file.State() == IniFileState::Missing ? std::string("does not exist")
                                                   : std::string("holds no [Soft], [Pairs] or [Hard] table")) +
            ", so it is not a basic strategy.");
}

// The cell keys a table of the file holds.
std::set<std::string> CellKeys(const IniSnapshot& file, const char* section) {
    std::set<std::string> keys;
    for (const auto& [key, value] : file.Entries(section)) keys.insert(key);
    return keys;
}

// A number where a play code belongs ("-5", "NaN", "1e309", "0x10"): the
// whole text reads as a number of any form.
bool IsNumberText(const std::string& cell) {
    if (cell.empty()) return false;
    char* end = nullptr;
    std::strtod(cell.c_str(), &end);
    return end == cell.c_str() + cell.size();
}

// One cell of a table the file holds. A cell that is missing from the table,
// or holds a number, would be taught as a play ("S", or a code read from the
// figure): the file is refused instead, naming the cell. An empty cell is
// "S", as the editor shows it, and any other text is kept as it is, as the
// editor keeps it. (A table the file does not hold at all stands in every
// cell, as it always has.)
std::string ReadCell(const IniSnapshot& file, const char* section, const std::set<std::string>& keys, int index) {
    if (!file.HasSection(section)) return "S";
    const std::string key = std::to_string(index);
    const std::string cell = file.Get(section, key);
    const bool missing = keys.count(key) == 0;
    if (!missing && !IsNumberText(cell)) return cell.empty() ? "S" : cell;
    throw VerdelleError(ErrorNumber::InvalidPropertyValue,
                        "Invalid property value ([" + std::string(section) + "] " + key +
                            (missing ? std::string(" is missing") : " is \"" + cell + "\", not a play code") + ")");
}

}  // namespace

const std::string& StrategyCell(const StrategyTable& table, int row, int column) {
    if (row < 1 || column < 1 || static_cast<size_t>(row) > table.size()) return kNoCode;
    const auto& cells = table[static_cast<size_t>(row) - 1];
    if (static_cast<size_t>(column) > cells.size()) return kNoCode;
    return cells[static_cast<size_t>(column) - 1];
}

const std::string& StrategyCellAt(const StrategyTable& table, int index) {
    if (index < 1 || index > kStrategyCells) return kNoCode;
    return StrategyCell(table, (index - 1) / kStrategyColumns + 1, (index - 1) % kStrategyColumns + 1);
}

void SetStrategyCell(StrategyTable& table, int row, int column, const std::string& code) {
    if (row < 1 || row > kStrategyRows || column < 1 || column > kStrategyColumns) return;
    if (!IsShaped(table)) {
        table.resize(kStrategyRows);
        for (auto& cells : table) cells.resize(kStrategyColumns);
    }
    table[static_cast<size_t>(row) - 1][static_cast<size_t>(column) - 1] = code;
}

void SetStrategyCellAt(StrategyTable& table, int index, const std::string& code) {
    if (index < 1 || index > kStrategyCells) return;
    SetStrategyCell(table, (index - 1) / kStrategyColumns + 1, (index - 1) % kStrategyColumns + 1, code);
}

StrategyTable EmptyStrategyTable() { return StrategyTable(kStrategyRows, std::vector<std::string>(kStrategyColumns)); }

void ClearStrategyTables(Game& game) {
    for (const auto& section : kSections) game.st.options.*section.table = EmptyStrategyTable();
}

bool LoadStrategy(Game& game, const std::string& fullPath) {
    GameState& st = game.st;
    try {
        st.options.BasicStrategy = fullPath;
        if (NamesNoFile(fullPath)) {
            st.options.TrainingMode = false;
            return false;
        }
        // Read everything first so that a failure halfway leaves the tables
        // as they were.
        const std::filesystem::path native = NativePath(game, fullPath);
        const IniSnapshot snapshot = CIniManager(native).Read();
        if (snapshot.State() == IniFileState::Missing) {
            // A strategy that was deleted or moved since it was chosen: the
            // user is told, and training stays off until another is chosen.
            const std::string told = StrategyNoLongerExists(fullPath);  // fullPath may be BasicStrategy itself
            st.options.TrainingMode = false;
            st.options.BasicStrategy.clear();
            game.view.ShowMessageBox("Attention", told, MessageIcon::Warning);
            return false;
        }
        const IniSnapshot file = ReadStrategyFile(snapshot, native);
        std::pair<StrategyTable, StrategyTable GameState::Options::*> read[std::size(kSections)];
        for (size_t s = 0; s < std::size(kSections); ++s) {
            read[s].second = kSections[s].table;
            read[s].first = EmptyStrategyTable();
            const std::set<std::string> keys = CellKeys(file, kSections[s].name);
            for (int index = 1; index <= kStrategyCells; ++index)
                SetStrategyCellAt(read[s].first, index, ReadCell(file, kSections[s].name, keys, index));
        }
        for (auto& [table, field] : read) st.options.*field = std::move(table);
        return true;
    } catch (...) {
        // Training on a strategy that could not be read would teach every
        // play wrong: it stays off until a strategy is opened.
        st.options.TrainingMode = false;
        st.options.BasicStrategy.clear();
        game.ReportCurrentException("frmStrategy.LoadStrategy");
    }
    return false;
}

bool SaveStrategy(Game& game, const std::string& fullPath) {
    GameState& st = game.st;
    try {
        // A cancelled save changes nothing: the strategy in use stays named.
        if (fullPath.empty()) return false;
        // The three tables go in one replace of the file, so that a failure
        // can never leave it half old and half new.
        std::vector<CIniManager::SectionValues> sections;
        for (const auto& section : kSections) {
            CIniManager::SectionValues& cells = sections.emplace_back();
            cells.first = section.name;
            cells.second.reserve(kStrategyCells);
            for (int index = 1; index <= kStrategyCells; ++index)
                cells.second.emplace_back(std::to_string(index), StrategyCellAt(st.options.*section.table, index));
        }
        CIniManager(NativePath(game, fullPath)).SaveSections(sections);
        st.options.BasicStrategy = fullPath;
        return true;
    } catch (...) {
        game.ReportCurrentException("frmStrategy.SaveStrategy");
    }
    return false;
}

std::string StrategyNoLongerExists(const std::string& fullPath) {
    return FileTitle(fullPath) + " no longer exists.\r\nPlease select another Basic Strategy.";
}

std::string StrategyNameLine(const Game& game) {
    const std::string title = FileTitle(game.st.options.BasicStrategy);
    return title.empty() ? "Name: None" : "Name: " + title;
}

std::string TrainingOnCaption(const Game& game) {
    const GameState& st = game.st;
    if (st.options.LoggingMode) return "Error Logging";
    return st.options.CountingMode ? "Basic/Counting" : "Basic";
}

}  // namespace vd
