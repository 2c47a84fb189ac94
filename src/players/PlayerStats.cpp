#include "players/PlayerStats.h"

#include "core/Game.h"

namespace vd {

void UpdatePlayerStats(Game& game, int16_t outcome, bool countHand) {
    (void)game;
    (void)outcome;
    (void)countHand;
}

}  // namespace vd
