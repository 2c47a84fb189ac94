#include "training/BasicStrategy.h"

#include "core/Game.h"

namespace vd {

bool LoadStrategy(Game& game, const std::string& fullPath) {
    (void)game;
    (void)fullPath;
    return false;
}

}  // namespace vd
