#pragma once
// The round of blackjack at the table: a new game, the deal, insurance, the
// player's actions, the dealer's play and the settlement, and the status
// panel's updates. The table window and the console forward to it.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameState.h"

namespace vd {

class Game;
class cHand;
struct cCard;
class BetChips;
class SideBets;
class TableControls;
enum class Refusal : uint8_t;

// The table owns its areas (the chips on the felt, the side bets, the
// buttons and keys); each area reaches the others through the table.
class Table {
public:
    explicit Table(Game& game);
    ~Table();
    Table(const Table&) = delete;
    Table& operator=(const Table&) = delete;

    BetChips& chips() { return *chips_; }
    SideBets& sideBets() { return *sideBets_; }
    TableControls& controls() { return *controls_; }

    // --- the round cycle ------------------------------------------------
    void NewGame();
    void NewHand();
    bool ValidateHand();
    void HandleInsurance(const cCard* upCard, const cCard* secondCard, bool announce);
    void InsurancePayOut();
    void LoseInsurance();
    void ResetFelt(bool clear = false);

    // --- the player's actions -------------------------------------------
    void DealToPlayer();
    void DoubleDown();
    bool PlayPossible(const std::string& playCode);
    void ShowHandPointer();
    void Split();
    void Surrender();
    void Stand();

    // --- the dealer's play and the settlement ---------------------------
    // playerDone: no hand is left for the dealer to play against.
    // insuranceSettled: the caller has settled the insurance already.
    void PlayOutDealerHand(bool playerDone = false, bool insuranceSettled = false);

    // --- the status panel -----------------------------------------------
    void UpdateStatusLabel(const std::string& text);
    void UpdateBetLabel(Money amount);
    void UpdateCurrentBalance(Money amount);
    void UpdateWins();
    void UpdateGambler(const std::string& name);
    void UpdateTrainingMode(const std::string& text);
    // "Basic", "Counting", "Error Logging", ... from the modes in use.
    std::string TrainingModeCaption() const;

    // Redraws the felt: every card of the round at its place, the pointer.
    void Repaint();

    // Whether hand n (1-based) of this round has had its money settled.
    bool HandSettled(int32_t n) const;

    // Form-level fields of the round.
    int32_t SplitColumn = 2;
    bool PointerShown = false;
    bool HandsDealt = false;
    bool RoundDoubled = false;

private:
    // --- settling each hand exactly once ------------------------------------
    // A hand's money moves once per round, whichever of the deal, the player's
    // actions or the dealer's play reaches it first; later attempts do nothing.
    bool SettleWin(int32_t n, bool blackjack);
    bool SettleLoss(int32_t n, int16_t kind);
    bool SettlePush(int32_t n);
    bool MarkSettled(int32_t n);
    void ForgetSettlements();
    // PayIn kind for a hand lost to a dealer BlackJack.
    int16_t BlackJackLossKind(int32_t n) const;
    // A bust: settled at once so that the dealer's play never sees it again,
    // unless what it costs turns on the hole card (see BustWaitsForHoleCard).
    void SettleBust(int32_t n);
    // The hole card lies face down: nothing shown may depend on it yet.
    bool HoleCardHidden() const;
    // Against a dealer BlackJack a split hand or a double keeps part of its
    // stake. While the hole card is hidden and may make one, such a bust
    // stays in the circle until the card is turned.
    bool BustWaitsForHoleCard(int32_t n) const;
    void SettleBustsLeftForHoleCard();
    // Turns the hole card up: the sound, the card, the training log, the
    // totals and a pause.
    void RevealHoleCard();
    void SixCardWin(int32_t n);
    // A hand of six cards without a bust, with the rule on.
    bool IsSixCardWin(const cHand& hand) const;
    // The dealer cannot hold a BlackJack the player does not know of: the
    // up card cannot make one, or the dealer peeked at it.
    bool DealerBlackJackRuledOut() const;
    // Some hand still waits for the dealer's total (a six-card hand waits
    // only for the dealer's BlackJack to be ruled out).
    bool AnyHandAwaitsDealerTotal() const;
    void LastHandBusted(int32_t n);
    void EndRoundWithoutDealerPlay();
    // Split aces that may not draw take one card each; the turn stops only at
    // a pair of aces that may be split again.
    bool SplitAcesWithoutDrawing(const cHand& hand) const;
    bool MaySplitAcesAgain(const cHand& hand) const;
    void PlayOnSplitAces();
    void SurrenderLostToBlackJack();

    // --- helpers ------------------------------------------------------------
    cHand* CurrentPlayerHand() const;
    cCard* DealerCard(int32_t position) const;
    // Turns a face-down card up in place; its count is taken once.
    void TurnFaceUp(cCard* card);
    void Log(const std::string& line) const;
    void Pause(int32_t milliseconds) const;
    // A house-rule refusal in its words: names the rules file when one is current.
    void RefuseByRule(Refusal refusal);
    std::string RulesSentence(const std::string& sentence) const;
    // The advisor's say on a play in training mode.
    bool AdvisorAllows(const std::string& play);
    // A Yes/No question; drawn at random during the automatic test run.
    bool Ask(const std::string& title, const std::string& text);
    void AdvanceToNextHand();
    int32_t FirstStandingHandBefore(int32_t n) const;
    void DealDealerCardBeside();
    bool AskForBankMoney(const std::string& firstLine, Money want);
    // Throws when the player file cannot give its balance.
    Money StoredPlayerBalance() const;
    void SettleOpenInsurance(bool announce);
    // The money on the table when a deal starts.
    struct MoneyBeforeDeal {
        Money tableBalance;
        Money currentBalance;
        Money bet;
        Money sideBet;
        Money laidChips;
    };
    void NewHandPrepare();
    void NewHandPlay();
    Money LaidChipsValue() const;
    void UndoFailedDeal(const std::optional<MoneyBeforeDeal>& before);
    void NewHandDeal();
    void NewHandInsuranceOffer();
    void NewHandPeek();
    void NewHandPlayerBlackJack();
    void NewHandInsuredDealerBlackJack();
    bool NewGameMoney();
    bool SettleOneHand(int32_t n, int32_t handCount, int32_t dealerTotal);
    void DealerDraws(bool insuranceSettled);

    Game& game_;
    std::unique_ptr<BetChips> chips_;
    std::unique_ptr<SideBets> sideBets_;
    std::unique_ptr<TableControls> controls_;
    std::vector<bool> settled_;      // by hand number, 1-based (item 0 unused)
    bool insuranceDone_ = false;     // the insurance of this round is settled
    bool holeCardRevealed_ = false;  // RevealHoleCard has turned this round's hole card
};

}  // namespace vd
