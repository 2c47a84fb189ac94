// The player's actions Hit, Double Down and Stand, and the play test the
// advisor asks. Each is checked here as the table asks (the advisor in
// training mode, the house rules' refusals in their words, the bank's money)
// and then played by the round.
#include <algorithm>

#include "engine/core/ErrorBoundary.h"
#include "engine/core/Game.h"
#include "engine/core/PlayCheck.h"
#include "engine/core/cHand.h"
#include "engine/core/cHands.h"
#include "engine/table/Table.h"
#include "engine/training/PlayAdvisor.h"

namespace vd {

// --- Hit ----------------------------------------------------------------------

void Table::DealToPlayer() {
    GameState& st = game_.st;
    const ProcedureScope marked("frmMain.DealToPlayer");
    if (!st.GameStarted) return;
    if (!st.round.HandInProgress) {
        NewHand();
        UpdateWins();
        return;
    }
    if (st.options.TrainingMode && !AdvisorAllows("H")) return;

    const cHand* hand = CurrentPlayerHand();
    if (!hand || hand->Count() == 0 || !st.Shoe) throw ObjectNotSet();
    const int32_t handCount = st.round.PlayerHands->Count();
    if (const Refusal refusal = CheckPlay(st.rules, ShapeOf(*hand, handCount), Play::Hit); refusal != Refusal::None) {
        RefuseByRule(refusal);
        UpdateWins();
        return;
    }
    PlayRound(round::Action::Of(round::Play::Hit));
    UpdateWins();
}

// --- Double Down --------------------------------------------------------------

void Table::DoubleDown() {
    GameState& st = game_.st;
    const ProcedureScope marked("frmMain.DoubleDown");
    if (!st.round.HandInProgress) return;
    const cHand* hand = CurrentPlayerHand();
    if (!hand || hand->Count() == 0 || !st.Shoe) throw ObjectNotSet();
    const int32_t handCount = st.round.PlayerHands->Count();
    if (const Refusal refusal = CheckPlay(st.rules, ShapeOf(*hand, handCount), Play::Double); refusal != Refusal::None)
        return RefuseByRule(refusal);

    if (st.options.TrainingMode && !AdvisorAllows("D")) return;
    if (!st.round.BettedChips) return;

    // Short of money the player may bring more from the bank; without it the
    // double is made for what the table holds.
    const int32_t bet = hand->Bet();
    while (st.bank.TableBalance < bet && st.PlayerFile) {
        const Money want = std::max<Money>(st.bank.CurrentStake, bet);
        if (StoredPlayerBalance() < want) break;
        if (!AskForBankMoney("You don't have enough money to Double Down the full amount on this hand.", want)) {
            st.round.PlayRefused = true;
            return;
        }
    }
    PlayRound(round::Action::Of(round::Play::Double));
}

// --- the play test of the advisor ------------------------------------------------

bool Table::PlayPossible(const std::string& playCode) {
    const GameState& st = game_.st;
    const ProcedureScope marked("frmMain.PlayPossible");
    const cHand* hand = CurrentPlayerHand();
    if (!hand) throw ObjectNotSet();
    const int32_t handCount = st.round.PlayerHands->Count();
    bool possible = PlayAllowedByRules(st.rules, *hand, handCount, playCode);
    const bool split = playCode == "Ps" || playCode == "Ph";
    // A split and a surrender also need the hand's stake at the table.
    const bool staked = split || playCode == "Rs" || playCode == "Rh";
    if (possible && staked && st.bank.TableBalance < hand->Bet()) possible = false;
    return possible;
}

// --- Stand ------------------------------------------------------------------------

void Table::Stand() {
    GameState& st = game_.st;
    const ProcedureScope marked("frmMain.Stand");
    if (!st.round.HandInProgress) return;
    if (st.options.TrainingMode && !AdvisorAllows("S")) return;
    PlayRound(round::Action::Of(round::Play::Stand));
}

}  // namespace vd
