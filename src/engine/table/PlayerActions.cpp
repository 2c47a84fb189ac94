// The player's actions Hit and Double Down, the play test the advisor asks,
// and Stand.
#include <algorithm>

#include "engine/core/ErrorBoundary.h"
#include "engine/core/Game.h"
#include "engine/core/PlayCheck.h"
#include "engine/core/cChips.h"
#include "engine/core/cDeck.h"
#include "engine/core/cHand.h"
#include "engine/core/cHands.h"
#include "engine/core/cLogFile.h"
#include "engine/players/PlayerStats.h"
#include "engine/table/BetChips.h"
#include "engine/table/FeltPlaces.h"
#include "engine/table/SideBets.h"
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

    cHand* hand = CurrentPlayerHand();
    if (!hand || hand->Count() == 0 || !st.Shoe) throw ObjectNotSet();
    const int32_t n = st.round.CurrentHand;
    const int32_t handCount = st.round.PlayerHands->Count();
    const cCard* last = hand->Cards().back().get();
    const int32_t x = last->CurX + felt::kFanStepX, y = last->CurY + felt::kFanStepY;

    if (const Refusal refusal = CheckPlay(st.rules, ShapeOf(*hand, handCount), Play::Hit); refusal != Refusal::None) {
        // The card the table deals a split Ace by itself is refused without a word.
        if (st.round.AutoDealing)
            st.round.PlayRefused = true;
        else
            RefuseByRule(refusal);
        UpdateWins();
        return;
    }

    auto card = st.Shoe->Deal(x, y, 1, CardOwner::Hand(n));
    if (!card) throw ObjectNotSet();
    Log("DealtoPlayer - " + card->Name);
    hand->Add(std::move(card));

    sideBets().SuperSevensOnHit();

    const bool lastHand = handCount == 1 || n == handCount;
    if (IsSixCardWin(*hand)) {
        SixCardWin(n);
    } else if (hand->SoftTotal() == 21) {
        Pause(st.table.LongPause);
        if (lastHand)
            PlayOutDealerHand();
        else
            AdvanceToNextHand();
    } else if (hand->HardTotal() > 21) {
        if (lastHand) {
            LastHandBusted(n);
        } else {
            // The busted hand's money goes now, before play moves on: the
            // next hand may end the round before control comes back here.
            UpdateStatusLabel("Player Busts");
            SettleBust(n);
            ++st.round.CurrentHand;
            Pause(st.table.LongPause);
            st.round.AutoDealing = true;
            DealToPlayer();
            st.round.AutoDealing = false;
            if (st.round.HandInProgress) ShowHandPointer();
        }
    } else if (hand->HardTotal() == 21) {
        Pause(st.table.LongPause);
        if (lastHand)
            PlayOutDealerHand();
        else
            AdvanceToNextHand();
    }
    UpdateWins();
}

// Six cards without a bust win, however the sixth card came. A dealer
// BlackJack still beats them: the win is paid at once only where the dealer
// peeked or cannot hold one; otherwise the hand stands for the dealer's play,
// which turns the dealer's second card and settles it. A hand paid here is
// left alone by the dealer's play that may follow for earlier hands.
void Table::SixCardWin(int32_t n) {
    GameState& st = game_.st;
    const int32_t handCount = st.round.PlayerHands->Count();
    if (!DealerBlackJackRuledOut()) {
        if (n < handCount)
            AdvanceToNextHand();
        else
            PlayOutDealerHand();
        return;
    }
    if (handCount == 1) {
        UpdateStatusLabel("Player Wins");
        if (SettleWin(n, false)) ++st.bank.HandsWon;
        Pause(st.table.LongPause);
        EndRoundWithoutDealerPlay();
        return;
    }
    if (n == handCount) {
        if (SettleWin(n, false)) ++st.bank.HandsWon;
        if (FirstStandingHandBefore(n) != 0) {
            PlayOutDealerHand();
        } else {
            EndRoundWithoutDealerPlay();
        }
        UpdateStatusLabel("Player Wins");
        Pause(st.table.LongPause);
        ResetFelt();
        return;
    }
    if (SettleWin(n, false)) ++st.bank.HandsWon;
    AdvanceToNextHand();
}

// The last hand busted: the dealer plays against any earlier hand still
// standing; with none left the round ends with the dealer's cards shown.
void Table::LastHandBusted(int32_t n) {
    UpdateStatusLabel("Player Busts");
    SettleBust(n);
    if (FirstStandingHandBefore(n) != 0) {
        PlayOutDealerHand();
        return;
    }
    EndRoundWithoutDealerPlay();
}

// Every hand is settled: the dealer shows the cards (and settles an open
// insurance bet and a standing side bet) while the hand is still in play, so
// the circle still holds the hands' money; then the round ends.
void Table::EndRoundWithoutDealerPlay() {
    GameState& st = game_.st;
    PlayOutDealerHand(true);
    sideBets().SideBet_Handle();
    // What a half-lost or kept stake leaves in the circle goes back to the
    // player with the round's end, as after the dealer's settlement.
    if (st.round.BettedChips && st.round.BettedChips->Count() > 0) st.round.ChipsLeftOnFelt = true;
    st.round.HandInProgress = false;
    st.round.BetPlaced = false;
    Pause(st.table.LongPause);
    ResetFelt();
    chips().FinishRound();
}

// --- Double Down --------------------------------------------------------------

void Table::DoubleDown() {
    GameState& st = game_.st;
    const ProcedureScope marked("frmMain.DoubleDown");
    if (!st.round.HandInProgress) return;
    cHand* hand = CurrentPlayerHand();
    if (!hand || hand->Count() == 0 || !st.Shoe) throw ObjectNotSet();
    const int32_t handCount = st.round.PlayerHands->Count();
    if (const Refusal refusal = CheckPlay(st.rules, ShapeOf(*hand, handCount), Play::Double); refusal != Refusal::None)
        return RefuseByRule(refusal);

    if (st.options.TrainingMode && !AdvisorAllows("D")) return;
    if (!st.round.BettedChips) return;

    Money extra = 0;
    for (;;) {
        const int32_t bet = hand->Bet();
        if (st.bank.TableBalance >= bet) {
            extra = bet;
            break;
        }
        if (st.PlayerFile) {
            const Money want = std::max<Money>(st.bank.CurrentStake, bet);
            if (StoredPlayerBalance() >= want) {
                if (!AskForBankMoney("You don't have enough money to Double Down the full amount on this hand.",
                                     want)) {
                    st.round.PlayRefused = true;
                    return;
                }
                continue;
            }
        }
        extra = st.bank.TableBalance;  // a double for less
        break;
    }
    extra = std::max<Money>(0, std::min(extra, st.bank.TableBalance));

    hand->AddDoubleStake(static_cast<float>(extra));
    chips().DrawBettedChips();
    st.bank.TableBalance -= extra;
    st.bank.CurrentBalance -= extra;
    UpdatePlayerStats(game_, Outcome::MoneyMoved, false);
    UpdateCurrentBalance(st.bank.TableBalance);
    game_.PlaySoundIfOn("\\setchips.wav");

    const cCard* last = hand->Cards().back().get();
    auto card = st.Shoe->Deal(last->CurX + felt::kFanStepX, last->CurY + felt::kFanStepY, 1,
                              CardOwner::Hand(st.round.CurrentHand));
    if (!card) throw ObjectNotSet();
    hand->Add(std::move(card));
    hand->SetDoubleDown(true);
    Pause(st.table.LongPause);
    RoundDoubled = true;

    const int32_t n = st.round.CurrentHand;
    if (IsSixCardWin(*hand)) {
        SixCardWin(n);
    } else if (n < handCount) {
        // A busted double loses at once, as a busted hit does.
        if (hand->HardTotal() > 21) {
            UpdateStatusLabel("Player Busts");
            SettleBust(n);
        }
        AdvanceToNextHand();
    } else if (hand->HardTotal() <= 21) {
        PlayOutDealerHand();
    } else {
        LastHandBusted(n);
    }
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
    const int32_t handCount = st.round.PlayerHands ? st.round.PlayerHands->Count() : 0;
    const cHand* hand = CurrentPlayerHand();
    if (handCount <= 1 || st.round.CurrentHand >= handCount) {
        PlayOutDealerHand();
    } else if (hand && SplitAcesWithoutDrawing(*hand)) {
        // Standing on a pair of split aces: the next aces take their card.
        ++st.round.CurrentHand;
        ShowHandPointer();
        PlayOnSplitAces();
    } else {
        AdvanceToNextHand();
    }
}

}  // namespace vd
