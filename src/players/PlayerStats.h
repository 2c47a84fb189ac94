#pragma once
// The player's lasting statistics, kept in the player's file.

#include <cstdint>

namespace vd {

class Game;

// Outcome codes of UpdatePlayerStats.
namespace Outcome {
constexpr int16_t None = 0;       // balances only (and a hand played with countHand)
constexpr int16_t Win = 1;
constexpr int16_t Loss = 2;
constexpr int16_t Push = 3;
constexpr int16_t BlackJack = 4;
constexpr int16_t MoneyMoved = 5;  // a bet or an insurance stake left the table
}  // namespace Outcome

void UpdatePlayerStats(Game& game, int16_t outcome, bool countHand);

}  // namespace vd
