#pragma once
// The table as a player of the round engine's events. The round decides
// (every rule, every amount); this turns what it decided into the table's
// own pieces as each event happens: the cards from the table's shoe at
// their places on the felt, the training log, the status line and the
// messages, the sounds, the pauses of the deal speed, the chips in the
// circle and on the insurance line, the side-bet areas, the balances, the
// player's file and the hand counters.

#include <memory>
#include <string>

#include "engine/round/Round.h"

namespace vd {

class Game;
class Table;
class cHand;
struct cCard;

// The round's cards come from the table's shoe: each is drawn when the
// round asks for it and kept until its event says where it goes.
class TableCardSource : public round::CardSource {
public:
    explicit TableCardSource(Game& game);
    ~TableCardSource() override;
    TableCardSource(const TableCardSource&) = delete;
    TableCardSource& operator=(const TableCardSource&) = delete;
    round::Card Next(bool& reshuffled) override;
    // The deal starting now: Tough Hands names the player's two cards (the
    // first and the third drawn); empty names take the top card.
    void StartDeal(const std::string& firstName, const std::string& secondName);
    std::unique_ptr<cCard> TakeDrawn();

private:
    Game& game_;
    std::unique_ptr<cCard> drawn_;
    std::string names_[2];
    int drawsThisDeal_ = 0;
};

class RoundPresenter : public round::EventSink {
public:
    RoundPresenter(Game& game, Table& table, TableCardSource& source) : game_(game), table_(table), source_(source) {}

    // The round's events from now on are shown; play is the action applied.
    void Begin(const round::Round& round, round::Play play);
    void OnEvent(const round::Event& event) override;
    // After the action's events: what the table settles once they are over.
    void End();

private:
    void CardDealt(const round::Event& e);
    void DealerCardDealt(const round::Event& e);
    void PlayerCardDealt(const round::Event& e);
    void CardTurned();
    void CardSplit(const round::Event& e);
    void ChipsMoved(const round::Event& e);
    void HandSettled(const round::Event& e);
    void InsuranceSettled(const round::Event& e);
    void SideBetSettled(const round::Event& e);
    void Beat(round::Pace pace);
    void Message(round::Text text);
    void RoundOver();
    // The table's hand counters follow the round's statistics.
    void CountHands();
    void ClearWonInsuranceChips();
    cHand* HandAt(int n) const;

    Game& game_;
    Table& table_;
    TableCardSource& source_;
    const round::Round* round_ = nullptr;
    round::Play play_ = round::Play::Stand;
    round::Statistics counted_{};
    bool dealing_ = false;            // the first four cards of the round
    bool handPaidItsChips_ = false;   // the settled hand sounded its chips: the round's cue follows
    bool wonInsuranceShown_ = false;  // the paid insurance chips still lie on the line
    bool surrendered_ = false;
    bool playerBlackJack_ = false;  // the round ended with the player's BlackJack
    bool judging_ = false;          // the dealer's turn judges the hands
    bool judged_ = false;           // the dealer's turn of this action has judged hands
    bool pushedInJudging_ = false;
    bool totalsAfterBeat_ = false;  // a card dealt outside the turns shows in the totals after its pause
};

}  // namespace vd
