/*
 * Keeps the side-bet stakes for the Super Sevens and Over/Under 13 offers. Mouse clicks pass the
 * open-betting and click-box checks, then reach SideBet_Up or SideBet_Down. Every stake that is
 * laid, taken back or credited goes through MoveMoney, so the table money and the bank balance
 * move together. ShowSettled and ShowHitOnSuperSevens show what the round decided, ClearSideBets
 * resets the areas at the end of a hand, and AfterRulesChange keeps, decides or returns a stake
 * when the offer changes. The marker tag, its shown flag and the credited total carry over between
 * these calls.
 */
#include "engine/table/SideBets.h"

#include <string>

#include "engine/core/ErrorBoundary.h"
#include "engine/core/Game.h"
#include "engine/core/cHand.h"
#include "engine/core/cHands.h"
#include "engine/players/PlayerStats.h"
#include "engine/table/Table.h"

namespace vd {

namespace {

// Marker tags: ChooseOverUnder treats any tag other than kOver as kUnder.
constexpr int16_t kOver = 1;
constexpr int16_t kUnder = 2;

// Statistics outcomes of the side bets.
constexpr int16_t kOverUnderWon = 7;
constexpr int16_t kOverUnderLost = 8;
constexpr int16_t kSuperSevensWon = 9;
constexpr int16_t kSuperSevensLost = 10;

// Area pixels of the marker: x is the same on both sides, and ShowMarker takes the "over" y only
// for tag 1.
constexpr int32_t kMarkerX = 83;
constexpr int32_t kOverMarkerY = 18;
constexpr int32_t kUnderMarkerY = 65;

using Area = TableView::SideBetArea;
using Look = TableView::SideBetLook;

// Dollars(5) gives "$5" and Dollars(0) gives "$0".
std::string Dollars(int32_t amount) { return "$" + std::to_string(amount); }

// A missing card is never a seven.
bool IsSeven(const cCard* card) { return card && card->Value == 7; }

}  // namespace

SideBets::SideBets(Game& game, Table& table) : game_(game), table_(table) {}

// Betting needs a started game while no hand is in progress and the dealer is not playing.
bool SideBets::BettingOpen() const {
    const GameState& st = game_.st;
    return st.GameStarted && !st.round.HandInProgress && !st.round.DealerPlaying;
}

// Both areas show the same stake, and the balance shown is refreshed after every change.
void SideBets::ShowAmounts() {
    const std::string text = Dollars(game_.st.round.SideBetAmount);
    game_.view.SetSideBetAmount(Area::SuperSevens, text);
    game_.view.SetSideBetAmount(Area::OverUnder, text);
    table_.UpdateCurrentBalance(game_.st.bank.TableBalance);
}

// The marker is placed by the current tag even when it is hidden; markerShown_ lets
// OverUnderMouseUp tell a side switch from a bet.
void SideBets::ShowMarker(bool shown) {
    markerShown_ = shown;
    game_.view.ShowOverUnderMarker(shown, kMarkerX, overUnderTag_ == kOver ? kOverMarkerY : kUnderMarkerY);
}

void SideBets::ChooseOverUnder(int16_t tag) {
    overUnderTag_ = tag == kOver ? kOver : kUnder;
    ShowMarker(true);
}

// Side-bet money is the player's money like the main bet: what leaves or
// reaches the table money leaves or reaches the bank balance too, and the
// player's file follows (a settlement records its own outcome instead).
void SideBets::MoveMoney(int32_t amount, bool record) {
    // A negative amount lays a stake and a positive one returns or credits it; a zero amount moves
    // nothing and records nothing.
    GameState& st = game_.st;
    st.bank.TableBalance += amount;
    st.bank.CurrentBalance += amount;
    if (record && amount != 0) UpdatePlayerStats(game_, Outcome::MoneyMoved, false);
}

// Does nothing when no stake stands; otherwise the whole stake goes back and the stake becomes 0.
void SideBets::ReturnStandingBet() {
    GameState& st = game_.st;
    if (st.round.SideBetAmount <= 0) return;
    MoveMoney(st.round.SideBetAmount);
    st.round.SideBetAmount = 0;
}

// --- placing and taking back ------------------------------------------------------

void SideBets::SideBet_Up() {
    GameState& st = game_.st;
    const ProcedureScope marked("frmMain.SideBet_Up");
    if (!BettingOpen()) return;
    // A new side bet: nothing of it is credited yet.
    if (st.round.SideBetAmount == 0) credited_ = 0;
    // Each offer has its own stake rules; with no side bet offered nothing happens and nothing is
    // redrawn.
    if (st.rules.sideBet == SideBet::SuperSevens) {
        // Always a stake of 1, and only with the money for it on the table.
        if (st.round.SideBetAmount == 1 || st.bank.TableBalance < 1) return;
        game_.PlaySoundIfOn("\\setchips.wav");
        // The stake is fixed at 1, so the table money drops by exactly 1.
        st.round.SideBetAmount = 1;
        MoveMoney(-1);
    } else if (st.rules.sideBet == SideBet::OverUnder13) {
        // The marker shows before the checks, and the refusal below hides it again when nothing is
        // staked.
        ShowMarker(true);
        // A smaller main bet lowers the step for good; a bet of nothing
        // would leave a step of nothing, so it does not.
        if (st.round.Bet > 0 && st.round.Bet < st.table.BetIncrement)
            st.table.BetIncrement = static_cast<int16_t>(st.round.Bet);
        // The limit holds only once the main bet is placed. Example: Bet 10, step 5, side bet 10
        // gives 15 > 10, so the stake is refused.
        if (st.round.BetPlaced && st.round.SideBetAmount + st.table.BetIncrement > st.round.Bet) {
            game_.ShowMessage("Your side bet can't be greater than your regular bet.");
            if (st.round.SideBetAmount == 0) ShowMarker(false);
            return;
        }
        // A step of 0, or too little table money, leaves the stake unchanged without a message,
        // but the amounts are still redrawn.
        if (st.table.BetIncrement > 0 && st.bank.TableBalance >= st.table.BetIncrement) {
            st.round.SideBetAmount += st.table.BetIncrement;
            MoveMoney(-st.table.BetIncrement);
            game_.PlaySoundIfOn("\\setchips.wav");
        }
    } else {
        return;
    }
    ShowAmounts();
}

void SideBets::SideBet_Down() {
    GameState& st = game_.st;
    const ProcedureScope marked("frmMain.SideBet_Down");
    if (!BettingOpen()) return;
    // A Super Sevens stake is taken back whole.
    if (st.rules.sideBet == SideBet::SuperSevens) {
        if (st.round.SideBetAmount == 0) return;
        game_.PlaySoundIfOn("\\setchips.wav");
        MoveMoney(st.round.SideBetAmount);
        st.round.SideBetAmount = 0;
    } else if (st.rules.sideBet == SideBet::OverUnder13) {
        // A stake smaller than the step, or a step of 0, is returned whole. Example: stake 3 with
        // step 5 returns 3, the stake becomes 0 and the marker hides.
        if (st.round.SideBetAmount < st.table.BetIncrement || st.table.BetIncrement <= 0) {
            MoveMoney(st.round.SideBetAmount);
            st.round.SideBetAmount = 0;
            ShowMarker(false);
        } else {
            st.round.SideBetAmount -= st.table.BetIncrement;
            MoveMoney(st.table.BetIncrement);
            game_.PlaySoundIfOn("\\setchips.wav");
            // The marker stays up as long as part of the stake remains.
            ShowMarker(st.round.SideBetAmount != 0);
        }
    } else {
        return;
    }
    ShowAmounts();
}

void SideBets::ShowSettled(SideBet offer, bool won, int32_t amount) {
    GameState& st = game_.st;
    // A lost Super Sevens bet moves no money, because the stake already left when it was laid. It
    // records the 1 staked and returns before the balance is redrawn.
    if (offer == SideBet::SuperSevens) {
        if (!won) {
            game_.view.SetSideBetLook(Area::SuperSevens, Look::Lost);
            st.round.SideBetSettledAmount = 1;
            UpdatePlayerStats(game_, kSuperSevensLost, false);
            return;
        }
        game_.view.SetSideBetLook(Area::SuperSevens, Look::Neutral);
        game_.view.SetSideBetLook(Area::OverUnder, Look::Neutral);
        MoveMoney(amount, false);
        // credited_ adds up every credit made for the same standing bet, and the area shows that
        // running total rather than this amount alone.
        credited_ += amount;
        st.round.SideBetSettledAmount = amount;
        game_.view.SetSideBetAmount(Area::SuperSevens, Dollars(credited_));
        game_.view.SetSideBetLook(Area::SuperSevens, Look::Won);
        UpdatePlayerStats(game_, kSuperSevensWon, false);
    } else if (offer == SideBet::OverUnder13) {
        game_.view.SetSideBetLook(Area::SuperSevens, Look::Neutral);
        game_.view.SetSideBetLook(Area::OverUnder, Look::Neutral);
        // The settled amount is the stake whether the bet is won or lost; only a win moves money.
        st.round.SideBetSettledAmount = st.round.SideBetAmount;
        if (won) {
            game_.view.SetSideBetLook(Area::OverUnder, Look::Won);
            MoveMoney(amount, false);
            credited_ += amount;
            UpdatePlayerStats(game_, kOverUnderWon, false);
        } else {
            game_.view.SetSideBetLook(Area::OverUnder, Look::Lost);
            UpdatePlayerStats(game_, kOverUnderLost, false);
        }
        // An Over/Under bet is settled once, so its stake is cleared here.
        st.round.SideBetAmount = 0;
    }
    // Reached by every settlement except a Super Sevens loss.
    table_.UpdateCurrentBalance(st.bank.TableBalance);
}

void SideBets::ShowHitOnSuperSevens(SideBet offer) {
    GameState& st = game_.st;
    // Acts only while a Super Sevens stake stands.
    if (offer != SideBet::SuperSevens || st.round.SideBetAmount == 0) return;
    // Hands are numbered from 1, and a split table of more than one hand counts as a loss.
    const bool oneHand = st.round.PlayerHands && st.round.PlayerHands->Count() == 1;
    const cHand* hand = oneHand ? st.round.PlayerHands->Item(1) : nullptr;
    // Fewer than three cards, or a third card that is not a 7, shows "Lost".
    if (!hand || hand->Count() < 3 || !IsSeven(hand->Item(3))) {
        game_.view.SetSideBetLook(Area::SuperSevens, Look::Lost);
        return;
    }
    // Three cards with a third 7 decide the bet, won or not.
    if (hand->Count() != 3) return;
    // Only at exactly three cards: with more, a 7 in third place leaves the looks as they are.
    game_.view.SetSideBetLook(Area::SuperSevens, Look::Neutral);
    game_.view.SetSideBetLook(Area::OverUnder, Look::Neutral);
    // With the stake cleared, later hits return at the first check.
    st.round.SideBetAmount = 0;
}

void SideBets::ClearSideBets() {
    GameState& st = game_.st;
    const ProcedureScope marked("frmMain.ClearSideBets");
    // A side bet still standing now has been played: its stake is not returned.
    st.round.SideBetAmount = 0;
    // The next side bet starts its credited total from 0.
    credited_ = 0;
    ShowMarker(false);
    game_.view.SetSideBetAmount(Area::SuperSevens, "$0");
    game_.view.SetSideBetAmount(Area::OverUnder, "$0");
    game_.view.SetSideBetLook(Area::SuperSevens, Look::Neutral);
    game_.view.SetSideBetLook(Area::OverUnder, Look::Neutral);
}

// --- the mouse on the areas --------------------------------------------------------

void SideBets::UpButtonClick(MouseButton button) {
    // A left click adds to the stake and a right click takes it back; other buttons do nothing.
    if (button == MouseButton::Left)
        SideBet_Up();
    else if (button == MouseButton::Right)
        SideBet_Down();
}

void SideBets::SuperSevensMouseUp(int32_t x, int32_t y, MouseButton button) {
    // Clicks outside the square, or while betting is closed, do nothing.
    RunCommand(game_, "frmMain.picS7_MouseUp", [&] {
        if (!BettingOpen() || !kSuperSevensSquare.Contains(x, y)) return;
        UpButtonClick(button);
    });
}

void SideBets::SuperSevensMouseMove(int32_t x, int32_t y) {
    // The hand cursor shows only inside the square.
    game_.view.SetHandCursor(TableView::PointerArea::SuperSevens, kSuperSevensSquare.Contains(x, y));
}

void SideBets::OverUnderMouseUp(int32_t x, int32_t y, MouseButton button) {
    RunCommand(game_, "frmMain.PicOU_MouseUp", [&] {
        if (!BettingOpen()) return;
        // The two boxes do not overlap, and a click in the gap between them (y 51 to 56) or
        // outside them gives tag 0 and is ignored.
        const int16_t tag = kOverBox.Contains(x, y) ? kOver : kUnderBox.Contains(x, y) ? kUnder : int16_t{0};
        if (tag == 0) return;
        // Worked out before ChooseOverUnder changes the tag. A click on the other side while the
        // marker is shown only moves the marker. With the marker hidden, one click picks the side
        // and changes the stake.
        const bool switchedSides = markerShown_ && overUnderTag_ != tag;
        ChooseOverUnder(tag);
        if (switchedSides) return;
        UpButtonClick(button);
    });
}

void SideBets::OverUnderMouseMove(int32_t x, int32_t y) {
    game_.view.SetHandCursor(TableView::PointerArea::OverUnder, kOverBox.Contains(x, y) || kUnderBox.Contains(x, y));
}

// No betting check is needed here, since SideBet_Up and SideBet_Down make it themselves.
void SideBets::AmountLabelMouseUp(MouseButton button) { UpButtonClick(button); }

// --- after a change of the house rules ----------------------------------------------

void SideBets::AfterRulesChange(SideBet offerOfTheHand) {
    GameState& st = game_.st;
    RunCommand(game_, "frmMain.AfterRulesChange", [&] {
        const bool betInPlay = st.round.HandInProgress && st.round.SideBetAmount > 0;
        // Same offer: no money moves and the stake stays for the hand to settle.
        if (betInPlay && st.rules.sideBet == offerOfTheHand) {
            ShowOffer();
            return;  // the hand settles its own side bet
        }
        // Taken before the stake is cleared, so the balance is redrawn only when a stake existed.
        const bool moneyMoves = st.round.SideBetAmount > 0;
        if (betInPlay) {
            // A stake in play is decided by the table; a stake laid between hands goes back to the
            // player.
            table_.DecideSideBetNow();
        } else {
            ReturnStandingBet();
        }
        st.round.SideBetAmount = 0;
        ShowOffer();
        ShowMarker(false);
        game_.view.SetSideBetAmount(Area::SuperSevens, "$0");
        game_.view.SetSideBetAmount(Area::OverUnder, "$0");
        if (moneyMoves) table_.UpdateCurrentBalance(st.bank.TableBalance);
    });
}

void SideBets::ShowOffer() {
    const SideBet offer = game_.st.rules.sideBet;
    // With neither offer selected, both areas are hidden.
    game_.view.ShowSideBetAreas(offer == SideBet::SuperSevens, offer == SideBet::OverUnder13);
}

}  // namespace vd
