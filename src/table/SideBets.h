#pragma once
// The side bets: "Super 7's" and "Over/Under 13".

#include <cstdint>

namespace vd {

class Game;

class SideBets {
public:
    explicit SideBets(Game& game);

    void SideBet_Up();
    void SideBet_Down();
    void SideBet_Handle();
    void ClearSideBets();

private:
    Game& game_;
};

}  // namespace vd
