#include "table/SideBets.h"

#include "core/Game.h"

namespace vd {

SideBets::SideBets(Game& game) : game_(game) {}

void SideBets::SideBet_Up() {}
void SideBets::SideBet_Down() {}
void SideBets::SideBet_Handle() {}
void SideBets::ClearSideBets() {}

}  // namespace vd
