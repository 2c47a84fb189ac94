#pragma once
// Basic strategies: the three tables of play codes and the *.VDS file format.

#include <string>

namespace vd {

class Game;

// Reads the strategy file (a full path) into the game's HardTable, SoftTable
// and PairsTable and makes it the current strategy (BasicStrategy). Returns
// false when the file could not be read; the tables are then left as they were.
bool LoadStrategy(Game& game, const std::string& fullPath);

}  // namespace vd
