#pragma once
// The round of blackjack at the table: a new game, the deal, insurance, the
// player's actions and the status panel's updates. The table window and the
// console forward to it. Each action is checked as the table asks (the
// advisor, the rules' refusals in their words, the bank's money) and then
// played by the round engine, whose events RoundPresenter shows on the table.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameState.h"
#include "engine/round/Round.h"
#include "engine/table/RoundPresenter.h"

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
    void ResetFelt(bool clear = false);

    // --- the player's actions -------------------------------------------
    void DealToPlayer();
    void DoubleDown();
    bool PlayPossible(const std::string& playCode);
    void ShowHandPointer();
    void Split();
    void Surrender();
    void Stand();

    // --- the status panel -----------------------------------------------
    void UpdateStatusLabel(const std::string& text);
    void UpdateBetLabel(Money amount);
    void UpdateCurrentBalance(Money amount);
    void UpdateWins();
    void UpdateGambler(const std::string& name);
    void UpdateTrainingMode(const std::string& text);
    // "Basic", "Counting", "Error Logging", ... from the modes in use.
    std::string TrainingModeCaption() const;

    // A rules change took the side bet's offer away during a hand: the side
    // bet of the hand is decided now on the cards dealt.
    void DecideSideBetNow();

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
    friend class RoundPresenter;

    // A hand's money moves once per round; the round tells which.
    bool MarkSettled(int32_t n);
    void ForgetSettlements();

    // --- the round engine -----------------------------------------------------
    void StartRound();
    void ChooseToughHands();
    void OfferInsurance();
    void PlayRound(const round::Action& action);
    // Runs a step of the round with its events shown on the table.
    void ShowRound(round::Play play, const std::function<void()>& step);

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
    bool AskForBankMoney(const std::string& firstLine, Money want);
    // Throws when the player file cannot give its balance.
    Money StoredPlayerBalance() const;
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
    bool NewGameMoney();
    // The rules file's title, for the refusals that name it; empty without one.
    std::string RulesTitle() const;

    Game& game_;
    std::unique_ptr<BetChips> chips_;
    std::unique_ptr<SideBets> sideBets_;
    std::unique_ptr<TableControls> controls_;
    std::vector<bool> settled_;  // by hand number, 1-based (item 0 unused)
    // The round of the current deal, dealt from the table's shoe.
    std::unique_ptr<round::Shoe> roundShoe_;
    TableCardSource cardSource_;
    RoundPresenter presenter_;
    std::unique_ptr<round::Round> round_;
};

}  // namespace vd
