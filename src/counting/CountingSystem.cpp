/*
 * Defines the two counting system functions that the header declares for a Game.
 */
#include "counting/CountingSystem.h"

#include "core/Game.h"

namespace vd {

CountingSystemValues LoadCountingSystemFile(const std::string& fullPath) {
    (void)fullPath;
    return {};
}

void UseCountingSystem(Game& game, const CountingSystemValues& system) {
    (void)game;
    (void)system;
}

}  // namespace vd
