// The player's actions Split and Surrender.
#include <algorithm>

#include "engine/core/ErrorBoundary.h"
#include "engine/core/Game.h"
#include "engine/core/PlayCheck.h"
#include "engine/core/Settlement.h"
#include "engine/core/cDeck.h"
#include "engine/core/cHand.h"
#include "engine/core/cHands.h"
#include "engine/core/cLogFile.h"
#include "engine/players/PlayerStats.h"
#include "engine/table/BetChips.h"
#include "engine/table/FeltPlaces.h"
#include "engine/table/SideBets.h"
#include "engine/table/Table.h"

namespace vd {

namespace {

using felt::kSplitHandY;
using felt::SplitHandX;

}  // namespace

bool Table::SplitAcesWithoutDrawing(const cHand& hand) const {
    const GameState& st = game_.st;
    return st.round.PlayerHands && SplitAceTakesOneCard(st.rules, st.round.PlayerHands->Count(),
                                                        hand.Count() > 0 && hand.Cards().front()->Name == "Ace");
}

bool Table::MaySplitAcesAgain(const cHand& hand) const {
    const GameState& st = game_.st;
    return st.round.PlayerHands && hand.Count() == 2 && hand.Item(1)->Name == "Ace" && hand.Item(2)->Name == "Ace" &&
           Allows(st.rules, ShapeOf(hand, st.round.PlayerHands->Count()), Play::Split);
}

// The split aces are played in turn: each takes its one card (a soft 21
// moves play on by itself), the turn stops at a pair of aces that may be
// split again, and after the last hand the dealer plays.
void Table::PlayOnSplitAces() {
    GameState& st = game_.st;
    while (st.round.HandInProgress && st.round.PlayerHands) {
        const cHand* hand = CurrentPlayerHand();
        if (!hand) return;
        if (hand->Count() < 2) {
            const int32_t before = st.round.CurrentHand;
            st.round.AutoDealing = true;
            DealToPlayer();
            st.round.AutoDealing = false;
            // A card that could not be dealt ends the turn here, reported.
            if (st.round.CurrentHand == before && CurrentPlayerHand() == hand && hand->Count() < 2) return;
            continue;
        }
        if (MaySplitAcesAgain(*hand)) return;
        if (st.round.CurrentHand >= st.round.PlayerHands->Count()) {
            PlayOutDealerHand();
            return;
        }
        Pause(st.table.LongPause + st.table.MediumPause);
        ++st.round.CurrentHand;
        ShowHandPointer();
    }
}

void Table::Split() {
    GameState& st = game_.st;
    const ProcedureScope marked("frmMain.Split");
    if (!st.round.HandInProgress) return;
    st.round.ClearFeltOnRepaint = true;
    cHand* hand = CurrentPlayerHand();
    if (!hand || !st.Shoe) throw ObjectNotSet();
    const int32_t handCount = st.round.PlayerHands->Count();

    // The rules before the money: no bank money is asked for a split the rules refuse.
    if (const Refusal refusal = CheckPlay(st.rules, ShapeOf(*hand, handCount), Play::Split); refusal != Refusal::None) {
        if (refusal != Refusal::SplitOneCard) RefuseByRule(refusal);
        return;
    }

    // A split is never made for less than the hand's stake.
    const int32_t stake = hand->Bet();
    while (st.bank.TableBalance < stake) {
        const Money want = std::max<Money>(stake, st.bank.CurrentStake);
        if (st.PlayerFile && StoredPlayerBalance() >= want) {
            if (!AskForBankMoney("You don't have enough money to split this hand.", want)) {
                st.round.PlayRefused = true;
                return;
            }
            continue;
        }
        game_.ShowMessage("Sorry, You don't have enough money to split this hand.");
        st.round.PlayRefused = true;
        return;
    }

    if (st.options.TrainingMode && !AdvisorAllows("P")) return;

    const int32_t remembered = st.round.CurrentHand;
    const int32_t x = SplitHandX(SplitColumn);
    ++SplitColumn;

    cHand* newHand = st.round.PlayerHands->Add();
    if (!newHand) throw ObjectNotSet();
    newHand->SetBetExact(hand->BetExact());
    chips().DrawBettedChips();
    st.bank.TableBalance -= stake;
    st.bank.CurrentBalance -= stake;
    UpdatePlayerStats(game_, Outcome::MoneyMoved, false);
    UpdateCurrentBalance(st.bank.TableBalance);
    game_.PlaySoundIfOn("\\setchips.wav");

    // An Over/Under bet is on the two cards dealt: decide it before the
    // first split takes the second card away from them.
    if (st.rules.sideBet == SideBet::OverUnder13 && st.round.SideBetAmount != 0 && st.round.PlayerHands->Count() == 2)
        sideBets().SideBet_Handle();

    auto moved = hand->Take(2);
    game_.cards.DrawCard(CardSurface::Felt, moved->Absolute, x, kSplitHandY);
    moved->CurX = x;
    moved->CurY = kSplitHandY;
    Log("SplitCard - " + moved->Name);
    newHand->Add(std::move(moved));

    Repaint();
    ShowHandPointer();
    Pause(st.table.MediumPause);

    st.round.AutoDealing = true;
    DealToPlayer();
    st.round.AutoDealing = false;

    if (!st.round.HandInProgress) return;  // the nested Hit ended the round
    const cHand* rememberedHand = st.round.PlayerHands->Item(remembered);
    if (rememberedHand && rememberedHand->SoftTotal() < 21) st.round.CurrentHand = remembered;

    const cHand* current = CurrentPlayerHand();
    if (current && SplitAcesWithoutDrawing(*current) && SplitAcesWithoutDrawing(*newHand)) PlayOnSplitAces();
}

void Table::Surrender() {
    GameState& st = game_.st;
    const ProcedureScope marked("frmMain.Surrender");
    if (!st.round.HandInProgress) return;
    st.round.PlayRefused = false;
    cHand* hand = CurrentPlayerHand();
    if (!hand || !st.Shoe) throw ObjectNotSet();
    const int32_t handCount = st.round.PlayerHands ? st.round.PlayerHands->Count() : 0;
    if (const Refusal refusal = CheckPlay(st.rules, ShapeOf(*hand, handCount), Play::Surrender);
        refusal != Refusal::None)
        return RefuseByRule(refusal);
    if (st.options.TrainingMode && !AdvisorAllows("R")) return;

    if (st.rules.noHoleCard) {
        DealDealerCardBeside();
        if (st.round.DealerHand->SoftTotal() == 21) st.round.DealerHasBlackJack = true;
    } else {
        game_.PlaySoundIfOn("\\flipCard.wav");
        TurnFaceUp(DealerCard(2));
    }
    if (st.round.InsuranceTaken) HandleInsurance(DealerCard(1), DealerCard(2), true);
    if (st.round.DealerHasBlackJack) return SurrenderLostToBlackJack();

    const int32_t half = static_cast<int32_t>(HalfToEven(hand->Bet()));
    hand->SetBet(half);
    SettleLoss(1, 2);
    // A standing side bet is decided on the cards dealt before the hand ends.
    if (st.round.SideBetAmount != 0) sideBets().SideBet_Handle();

    UpdateStatusLabel("Surrendered");
    ++st.bank.HandsLost;
    UpdatePlayerStats(game_, 6, false);
    UpdateCurrentBalance(st.bank.TableBalance);
    st.round.HandInProgress = false;
    st.round.BetPlaced = true;
    st.round.Bet = half;
    game_.UpdateTotals();
    if (st.Shoe && st.options.CountingMode) game_.UpdateCurrentCount();

    Pause(st.table.LongPause);
    ResetFelt();
    st.round.ChipsLeftOnFelt = true;
    chips().FinishRound();
    if (st.AutoTest) st.AutoTestHandDone = true;
    UpdateWins();
}

// Surrender is late: it saves half the bet only once the dealer's BlackJack
// is ruled out. Against a dealer BlackJack the hand loses its whole bet (an
// insurance bet has been paid already) and counts as a lost hand.
void Table::SurrenderLostToBlackJack() {
    GameState& st = game_.st;
    if (!st.round.InsuranceTaken && st.table.HideBlackJackMessages != 1)
        game_.ShowMessage("Dealer has BlackJack.", true);
    UpdateStatusLabel("Dealer Wins");
    if (SettleLoss(1, 1)) ++st.bank.HandsLost;
    if (st.round.SideBetAmount != 0) sideBets().SideBet_Handle();
    UpdateCurrentBalance(st.bank.TableBalance);
    st.round.HandInProgress = false;
    st.round.BetPlaced = false;
    game_.UpdateTotals();
    if (st.Shoe && st.options.CountingMode) game_.UpdateCurrentCount();

    Pause(st.table.LongPause);
    ResetFelt();
    chips().FinishRound();
    if (st.AutoTest) st.AutoTestHandDone = true;
    UpdateWins();
}

}  // namespace vd
