#pragma once
// Bets and chips on the felt: the player's chip stacks, the chips in the
// betting circle and of the insurance bet, laying and taking back the bet,
// and the end of a round.

#include <cstdint>

namespace vd {

class Game;

class BetChips {
public:
    explicit BetChips(Game& game);

    // direction 1 adds, 2 removes; amount is a chip value or BetIncrement.
    void AdjustPlayersBet(int16_t direction, int32_t amount);
    void LayBet();
    void RemoveBetPlayed();
    void ClearBettedChips();
    void CreateBettedChips(bool reset = false);
    void DrawBettedChips(bool reset = false);
    void CreateInsuranceChips();
    void DrawInsuranceChips();
    void DrawPlayersChips();
    void RefreshPlayersChips();
    // keepBet: the bet stays in the circle.
    void FinishRound(bool keepBet = false);

private:
    Game& game_;
};

}  // namespace vd
