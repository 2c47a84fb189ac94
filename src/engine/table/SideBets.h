#pragma once
// The side bets: "Super 7's" and "Over/Under 13". Placing and taking back,
// showing what the round decided and crediting it, the areas' look and their
// mouse, and the reset at the end of a hand. The stake leaves the table money
// and the bank when placed; a win is credited to both.

#include <cstdint>

#include "engine/core/HouseRules.h"
#include "engine/table/BetChips.h"
#include "engine/table/TableInput.h"

namespace vd {

class Game;
class Table;

// Click squares and marker places, in pixels of the side-bet areas.
inline constexpr PixelRect kSuperSevensSquare{50, 25, 110, 75};
inline constexpr PixelRect kOverBox{71, 10, 111, 50};
inline constexpr PixelRect kUnderBox{71, 57, 111, 97};

class SideBets {
public:
    SideBets(Game& game, Table& table);

    void SideBet_Up();
    void SideBet_Down();
    void ClearSideBets();
    // A side bet laid between hands goes back to the player (a new game).
    void ReturnStandingBet();

    // --- showing what the round decided -----------------------------------------
    // The side bet of offer settled: won with amount credited, or lost (a
    // Super Sevens bet lost at the deal).
    void ShowSettled(SideBet offer, bool won, int32_t amount);
    // A card hit to a hand while a Super Sevens bet stands: the area shows
    // "Lost", unless the third card of a single hand is a 7.
    void ShowHitOnSuperSevens(SideBet offer);

    // --- the Over/Under choice --------------------------------------------------
    // The marker's tag: 1 over, 2 under. It stays from hand to hand.
    int16_t OverUnderTag() const { return overUnderTag_; }
    bool MarkerShown() const { return markerShown_; }
    // Puts the marker on "over" (1) or "under" (2) and shows it.
    void ChooseOverUnder(int16_t tag);

    // --- the mouse on the areas (area pixels) ----------------------------------
    void SuperSevensMouseUp(int32_t x, int32_t y, MouseButton button);
    void SuperSevensMouseMove(int32_t x, int32_t y);
    void OverUnderMouseUp(int32_t x, int32_t y, MouseButton button);
    void OverUnderMouseMove(int32_t x, int32_t y);
    // The amount labels of both areas and the marker.
    void AmountLabelMouseUp(MouseButton button);

    // What the standing side bet has credited so far (0 when nothing).
    int32_t CreditedSoFar() const { return credited_; }

    // After the house rules or play sets dialog: the side-bet area that
    // Sidebet selects is shown, both stakes read "$0" and the marker hides.
    // A side bet laid for the next hand goes back to the table money. A side
    // bet of the hand in play stays when the offer is the hand's own
    // (offerOfTheHand); when the offer changed, it is decided now by the
    // cards dealt, under the offer it was laid under.
    void AfterRulesChange(SideBet offerOfTheHand);

private:
    // Moves money between the table (and the bank) and the side bet.
    void MoveMoney(int32_t amount, bool record = true);
    void ShowAmounts();
    void ShowMarker(bool shown);
    void UpButtonClick(MouseButton button);
    // Placing and taking back wait for a started game between hands.
    bool BettingOpen() const;
    // Shows the side-bet area of the offer (Sidebet) and hides the other.
    void ShowOffer();

    Game& game_;
    Table& table_;
    int16_t overUnderTag_ = 2;
    bool markerShown_ = false;
    // What the standing side bet has credited: a three-seven win shows the
    // whole win, the two sevens' credit with its top-up.
    int32_t credited_ = 0;
};

}  // namespace vd
