// The player's actions Split and Surrender, checked as the table asks and
// played by the round.
#include <algorithm>

#include "engine/core/ErrorBoundary.h"
#include "engine/core/Game.h"
#include "engine/core/PlayCheck.h"
#include "engine/core/cHand.h"
#include "engine/core/cHands.h"
#include "engine/table/Table.h"

namespace vd {

void Table::Split() {
    GameState& st = game_.st;
    const ProcedureScope marked("frmMain.Split");
    if (!st.round.HandInProgress) return;
    st.round.ClearFeltOnRepaint = true;
    const cHand* hand = CurrentPlayerHand();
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
    PlayRound(round::Action::Of(round::Play::Split));
}

void Table::Surrender() {
    GameState& st = game_.st;
    const ProcedureScope marked("frmMain.Surrender");
    if (!st.round.HandInProgress) return;
    st.round.PlayRefused = false;
    const cHand* hand = CurrentPlayerHand();
    if (!hand || !st.Shoe) throw ObjectNotSet();
    const int32_t handCount = st.round.PlayerHands ? st.round.PlayerHands->Count() : 0;
    if (const Refusal refusal = CheckPlay(st.rules, ShapeOf(*hand, handCount), Play::Surrender);
        refusal != Refusal::None)
        return RefuseByRule(refusal);
    if (st.options.TrainingMode && !AdvisorAllows("R")) return;
    PlayRound(round::Action::Of(round::Play::Surrender));
    UpdateWins();
}

}  // namespace vd
