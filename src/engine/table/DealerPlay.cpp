// The dealer's play and the settlement of every hand.
#include "engine/core/ErrorBoundary.h"
#include "engine/core/Game.h"
#include "engine/core/Settlement.h"
#include "engine/core/cChips.h"
#include "engine/core/cDeck.h"
#include "engine/core/cHand.h"
#include "engine/core/cHands.h"
#include "engine/core/cLogFile.h"
#include "engine/players/PlayerStats.h"
#include "engine/table/BetChips.h"
#include "engine/table/SideBets.h"
#include "engine/table/Table.h"

namespace vd {

namespace {

constexpr int32_t kHandResultPause = 1500;  // between the results of several hands, whatever the deal speed

// The soft total when it is usable, else the hard total.
int32_t SettlementTotal(const cHand& hand) {
    const int32_t soft = hand.SoftTotal(), hard = hand.HardTotal();
    return (soft > hard && soft <= 21) ? soft : hard;
}

bool IsAceAndTen(const cCard* a, const cCard* b) {
    if (!a || !b) return false;
    return (a->Name == "Ace" && b->Value == 10) || (b->Name == "Ace" && a->Value == 10);
}

std::string CardNames(const cHand& hand) {
    std::string names;
    for (const auto& card : hand.Cards()) names += card->Name + "|";
    return names;
}

}  // namespace

void Table::PlayOutDealerHand(bool playerDone, bool insuranceSettled) {
    GameState& st = game_.st;
    bool pushed = false;
    int32_t handCount = st.round.PlayerHands ? st.round.PlayerHands->Count() : 0;
    st.round.DealerPlaying = true;
    PointerShown = false;
    const ProcedureScope marked("frmMain.PlayOutDealerHand");
    try {
        if (st.round.DealerHand && st.round.DealerHand->Count() > 0) {
            // The dealer's hidden card.
            if (!st.rules.noHoleCard) {
                if (!holeCardRevealed_) RevealHoleCard();
            } else if (st.round.DealerHand->Count() == 1 && (!playerDone || st.round.InsuranceTaken)) {
                DealDealerCardBeside();
            }

            if (st.round.SideBetAmount != 0) sideBets().SideBet_Handle();
            if (st.round.DealerHand->Count() == 2 && IsAceAndTen(DealerCard(1), DealerCard(2)))
                st.round.DealerHasBlackJack = true;
            if (st.rules.peek == Peek::Never && st.round.DealerHasBlackJack && !st.round.InsuranceTaken &&
                st.table.HideBlackJackMessages != 1)
                game_.ShowMessage("Dealer has BlackJack.", true);
            if (!insuranceSettled && st.round.InsuranceTaken && !insuranceDone_) {
                HandleInsurance(DealerCard(1), DealerCard(2), true);
                Pause(st.table.LongPause);
            }
            SettleBustsLeftForHoleCard();

            if (!playerDone) {
                // Hands that only wait for the dealer's BlackJack to be ruled out
                // (six-card hands) have it now: the dealer draws for the others.
                if (AnyHandAwaitsDealerTotal()) DealerDraws(insuranceSettled);
                const int32_t dealerTotal = SettlementTotal(*st.round.DealerHand);
                handCount = st.round.PlayerHands ? st.round.PlayerHands->Count() : 0;
                for (int32_t n = 1; n <= handCount; ++n) {
                    const cHand* hand = st.round.PlayerHands->Item(n);
                    if (!hand) continue;
                    Log("Hand " + std::to_string(n) + " Player " + CardNames(*hand) + " vs  Dealer " +
                        CardNames(*st.round.DealerHand));
                    st.round.CurrentHand = n;
                    if (handCount > 1) ShowHandPointer();
                    if (SettleOneHand(n, handCount, dealerTotal)) pushed = true;
                    if (handCount > 1) {
                        game_.UpdateTotals();
                        if (n < handCount) {
                            Pause(kHandResultPause);
                            Repaint();
                        }
                    }
                    if (st.round.BettedChips && st.round.BettedChips->Count() > 0) st.round.ChipsLeftOnFelt = true;
                }
                st.round.HandInProgress = false;
                UpdateWins();
                Pause(st.table.MediumPause);
                ResetFelt();
                if (!pushed) st.round.BetPlaced = false;
            }
        }

        st.round.DealerPlaying = false;
        if (RoundDoubled) pushed = false;  // a doubled push hands its chips back
        if (pushed && handCount == 1)
            chips().FinishRound(true);
        else
            chips().FinishRound();
        RoundDoubled = false;
        if (st.AutoTest) st.AutoTestHandDone = true;
    } catch (...) {
        // The dealer stops playing, so the table takes commands again; the
        // failure goes on to the command.
        st.round.DealerPlaying = false;
        throw;
    }
}

void Table::DealerDraws(bool insuranceSettled) {
    GameState& st = game_.st;
    bool firstDraw = true;
    while (vd::DealerDraws(st.rules, st.round.DealerHand->HardTotal(), st.round.DealerHand->SoftTotal())) {
        DealDealerCardBeside();
        Pause(st.table.LongPause);
        if (firstDraw && st.rules.noHoleCard) {
            if (IsAceAndTen(DealerCard(1), DealerCard(2))) st.round.DealerHasBlackJack = true;
            if (!insuranceSettled && st.round.InsuranceTaken && !insuranceDone_) {
                HandleInsurance(DealerCard(1), DealerCard(2), true);
                Pause(st.table.LongPause);
            }
        }
        firstDraw = false;
    }
}

// One hand against the dealer's total; true when the hand pushed. A hand
// settled earlier in the round is left alone.
bool Table::SettleOneHand(int32_t n, int32_t handCount, int32_t dealerTotal) {
    GameState& st = game_.st;
    if (HandSettled(n)) return false;
    const cHand* hand = st.round.PlayerHands->Item(n);
    const int32_t total = SettlementTotal(*hand);
    const StandingHand standing{total, hand->Count(), total == 21 && hand->Count() == 2 && handCount == 1};
    const Judgement judged = JudgeHand(st.rules, standing, dealerTotal, st.round.DealerHasBlackJack);
    // A busted hand is settled when it busts; one left over still loses.
    if (judged.verdict == Verdict::Bust) {
        SettleBust(n);
        return false;
    }
    static const char* const kStatus[] = {nullptr, "Player Wins", "Dealer Busts", "Dealer Wins", "Push"};
    if (const char* status = kStatus[static_cast<int>(judged.status)]) UpdateStatusLabel(status);
    switch (judged.verdict) {
        case Verdict::Win:
        case Verdict::WinBlackJack:
            if (SettleWin(n, judged.verdict == Verdict::WinBlackJack)) ++st.bank.HandsWon;
            return false;
        case Verdict::Lose:
        case Verdict::LoseToBlackJack:
            if (SettleLoss(n, judged.verdict == Verdict::Lose ? int16_t{1} : BlackJackLossKind(n))) ++st.bank.HandsLost;
            return false;
        case Verdict::Push:
            if (SettlePush(n)) ++st.bank.HandsPushed;
            return true;
        case Verdict::Bust:
            break;
    }
    return false;
}

}  // namespace vd
