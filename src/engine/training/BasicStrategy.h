#pragma once
// Basic strategies: the three tables of play codes and the *.VDS file format.
//
// The tables live in the game state (HardTable, SoftTable, PairsTable). Each
// is 10 rows by 10 columns of play codes, indexed table[row - 1][column - 1]:
//
//   column 1..9 = dealer's up-card 2, 3, 4, 5, 6, 7, 8, 9, 10 (every ten-value
//   card), column 10 = Ace;
//   HardTable rows 1..10 = hard total 17, 16, 15, ..., 8;
//   SoftTable rows 1..10 = "AA" (soft 12), "AT" (21), "A9" (20), ..., "A2" (13);
//   PairsTable rows 1..10 = "AA", "TT", "99", "88", ..., "22".
//
// In a strategy file a cell is the key (row - 1) * 10 + column (1..100) of its
// section. Codes are kept exactly as written: "S", "H", "Dh", "Ds", "Ph",
// "Ps", "Rh", "Rs", or any other text a file holds. An empty cell ("") is a
// table that was never loaded or was cleared; it reads as "S" everywhere
// but stays empty in memory. A table that has never been shaped (an empty
// vector) reads as all empty cells.

#include <string>
#include <vector>

namespace vd {

class Game;

using StrategyTable = std::vector<std::vector<std::string>>;

inline constexpr int kStrategyRows = 10;
inline constexpr int kStrategyColumns = 10;
inline constexpr int kStrategyCells = kStrategyRows * kStrategyColumns;

// The cell at row 1..10 and column 1..10; "" for a cell the table lacks.
const std::string& StrategyCell(const StrategyTable& table, int row, int column);
// Same, by the file's cell index 1..100.
const std::string& StrategyCellAt(const StrategyTable& table, int index);
// Stores a code, shaping the table to 10 x 10 first when it is not.
void SetStrategyCell(StrategyTable& table, int row, int column, const std::string& code);
void SetStrategyCellAt(StrategyTable& table, int index, const std::string& code);
// A 10 x 10 table of empty cells.
StrategyTable EmptyStrategyTable();
// Empties every cell of the three tables (Stop Using).
void ClearStrategyTables(Game& game);

// Reads the strategy file (a full path) into SoftTable, PairsTable and
// HardTable and makes it the current strategy: BasicStrategy becomes the
// path at once. A path that names no file (empty, or a folder such as the
// data folder with its trailing separator) switches TrainingMode off in
// memory, leaves the tables as they were and returns false. A file that
// does not exist (any more) is told to the user in a warning box titled
// "Attention" (StrategyNoLongerExists), the tables stay as they were,
// TrainingMode goes off and BasicStrategy empty; the result is false.
// Otherwise every
// cell is read with the default "S" (a missing key or section reads "S") and
// the result is true. A file that is not a strategy (missing, unreadable, a
// folder, not a settings file, or holding none of the three sections) is
// refused: reported as "frmStrategy.LoadStrategy", the tables left as they
// were, TrainingMode off and BasicStrategy empty, and the result false.
bool LoadStrategy(Game& game, const std::string& fullPath);

// Writes the three tables to the file (a full path) in the order Soft,
// Pairs, Hard, keys 1 to 100, each value exactly as the cell holds it, in
// one replace of the file (all or nothing), and
// makes the file the current strategy (BasicStrategy becomes the path once
// the file is written). An empty path (a cancelled save) changes nothing
// and returns false. Failures are reported as "frmStrategy.SaveStrategy",
// leave BasicStrategy as it was and give false.
bool SaveStrategy(Game& game, const std::string& fullPath);

// The warning for a strategy file that is gone: its title + " no longer
// exists." + CR LF + "Please select another Basic Strategy."
std::string StrategyNoLongerExists(const std::string& fullPath);

// The editor's name line: "Name: None" when no strategy file is current,
// else "Name: " + the file's title.
std::string StrategyNameLine(const Game& game);

// The training caption while a strategy is in use: "Error Logging" when
// plays are logged, else "Basic", with "/Counting" while counting.
std::string TrainingOnCaption(const Game& game);

}  // namespace vd
