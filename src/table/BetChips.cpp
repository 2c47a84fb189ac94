#include "table/BetChips.h"

#include "core/Game.h"

namespace vd {

BetChips::BetChips(Game& game) : game_(game) {}

void BetChips::AdjustPlayersBet(int16_t, int32_t) {}
void BetChips::LayBet() {}
void BetChips::RemoveBetPlayed() {}
void BetChips::ClearBettedChips() {}
void BetChips::CreateBettedChips(bool) {}
void BetChips::DrawBettedChips(bool) {}
void BetChips::CreateInsuranceChips() {}
void BetChips::DrawInsuranceChips() {}
void BetChips::DrawPlayersChips() {}
void BetChips::RefreshPlayersChips() {}
void BetChips::FinishRound(bool) {}

}  // namespace vd
