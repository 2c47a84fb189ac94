#pragma once
// The round of blackjack as a state machine that never waits and draws
// nothing: the bet, the deal, insurance, the player's hands, the dealer's
// turn and the settlement, by every house rule of the table.
//
//   Shoe shoe(6, seed);
//   Round round(rules, options, shoe, 1000);         // 1000 on the table
//   round.Apply(Action::Deal(10));                  // Betting -> Insurance or PlayerHands or Settled
//   while (round.phase() != Phase::Settled)
//       for (const Event& e : round.Apply(Action::Of(Play::Stand))) ...
//
// LegalPlays() is a function of the state; Apply(action) changes the cards,
// the money and the statistics at once and returns the events of the action
// (cards dealt and turned, chips moved, hands settled, texts, sounds) from a
// buffer the engine reuses: they are valid until the next Apply. A play that
// is not legal changes nothing and returns one Refused event.
//
// Whatever turns on the dealer's hole card (a hand lost or kept against a
// dealer BlackJack, the insurance) is settled when the card is turned, so
// nothing a caller sees before the dealer's turn depends on it; the view
// shows the hole card only once it is face up.
//
// Money: tableMoney() is the player's money on the table; a bet, a double,
// a split, insurance and a side bet move from it into the bets, and every
// settlement moves back what the bets earned. Chips left in the betting
// circle by a pushed single hand (or with Let It Ride) are the next round's
// bet. wealth() = table money + the circle + open insurance + the side bet.

#include <array>
#include <cstdint>

#include "engine/core/HouseRules.h"
#include "engine/core/Settlement.h"
#include "engine/round/RoundTypes.h"
#include "engine/round/Shoe.h"

namespace vd::round {

constexpr int kMaxHands = 5;   // four splits
constexpr int kMaxCards = 24;  // twenty-one aces and more bust any hand

struct Hand {
    std::array<Card, kMaxCards> cards{};
    uint8_t count = 0;
    uint8_t hard = 0;  // every ace 1
    bool ace = false;
    bool doubled = false;
    bool settled = false;
    Money stake = 0;
    Money doubleStake = 0;  // what a double added to the stake (less than the bet when short of money)

    // Empty again; the cards' bytes are left as they are, unread.
    void Clear() {
        count = hard = 0;
        ace = doubled = settled = false;
        stake = doubleStake = 0;
    }
    void Add(Card card) {
        cards[count++] = card;
        hard = static_cast<uint8_t>(hard + ValueOf(card));
        ace = ace || IsAce(card);
    }
    // As the table keeps it: 0 without an ace, else the hard total + 10.
    int Soft() const { return ace ? hard + 10 : 0; }
    // The soft total when it is usable, else the hard total.
    int Total() const { return (ace && hard + 10 <= 21) ? hard + 10 : hard; }
};

// The state of a round and what a player may see of it.
class RoundView {
public:
    Phase phase() const { return phase_; }
    PlaySet LegalPlays() const;
    // The refusal a play would meet now; Text::None when it is legal.
    Text RefusalOf(const Action& action) const;

    int handCount() const { return handCount_; }
    int currentHand() const { return current_; }  // 1-based; 0 outside the player's hands
    const Hand& hand(int n) const { return hands_[static_cast<size_t>(n - 1)]; }
    const Hand& CurrentHandCards() const { return hand(current_ > 0 ? current_ : 1); }
    // The dealer's cards face up: only the up card while the hole card lies
    // face down.
    int dealerCardsShown() const { return holeHidden_ ? 1 : dealer_.count; }
    Card dealerCard(int i) const { return dealer_.cards[static_cast<size_t>(i)]; }  // i < dealerCardsShown()
    Card dealerUpCard() const { return dealer_.cards[0]; }

    Money tableMoney() const { return table_; }
    Money circle() const;  // the hands' stakes during a round, the chips left lying between rounds
    Money insuranceStake() const { return insuranceStake_; }
    Money sideBetStake() const { return sideStake_; }
    Money wealth() const { return table_ + circle() + insuranceStake_ + sideStake_; }
    bool insuranceTaken() const { return insured_; }
    const Statistics& statistics() const { return stats_; }
    const HouseRules& rules() const { return rules_; }
    const TableOptions& options() const { return options_; }

protected:
    // Split aces that may not draw take one card each.
    bool SplitAcesWithoutDrawing(const Hand& hand) const {
        return SplitAceTakesOneCard(rules_, handCount_, hand.count > 0 && IsAce(hand.cards[0]));
    }
    RoundView(const HouseRules& rules, const TableOptions& options, Money tableMoney)
        : rules_(rules), options_(options), table_(tableMoney) {}

    HouseRules rules_;
    TableOptions options_;
    Phase phase_ = Phase::Betting;
    std::array<Hand, kMaxHands> hands_{};
    Hand dealer_{};
    int handCount_ = 0;
    int current_ = 0;
    bool inProgress_ = false;  // the round is dealt and not yet settled
    bool holeHidden_ = false;
    bool holeRevealed_ = false;  // RevealHoleCard has shown this round's hole card
    bool dealerBlackJack_ = false;
    bool insured_ = false;
    bool insuranceDone_ = false;
    bool doubledThisRound_ = false;
    Money table_ = 0;
    Money leftInCircle_ = 0;  // chips lying in the circle between rounds
    Money insuranceStake_ = 0;
    Money sideStake_ = 0;
    OverUnder overUnder_ = OverUnder::Under;
    bool sevensDecided_ = false;  // the first two cards have decided Super Sevens
    Money sevensCredited_ = 0;
    Statistics stats_{};
};

// Shows each event the moment it happens, inside Apply: before the next
// card is drawn (a table that deals from its own shoe shows the shoe as it
// stands after each card).
class EventSink {
public:
    virtual ~EventSink() = default;
    virtual void OnEvent(const Event& event) = 0;
};

class Round : public RoundView {
public:
    Round(const HouseRules& rules, const TableOptions& options, Shoe& shoe, Money tableMoney);

    struct Events {
        const Event* first;
        int count;
        const Event* begin() const { return first; }
        const Event* end() const { return first + count; }
        int size() const { return count; }
    };
    Events Apply(const Action& action);

    // Between rounds: the player brings money to the table or takes it
    // away; the house rules and the table's options change.
    void SetTableMoney(Money amount) { table_ = amount; }
    // Between rounds: the chips lying in the betting circle, the next
    // round's bet (a table that takes the chips from the table money as they
    // are laid).
    void SetChipsInCircle(Money amount) { leftInCircle_ = amount; }
    // At any time: money the player brings from the bank to the table (a
    // double or a split short of money); it is no part of the round's result.
    void BringMoney(Money amount) {
        table_ += amount;
        if (inProgress_) roundStartWealth_ += amount;
    }
    // In the middle of a round: the side bet is decided now on the cards
    // dealt, under the offer it was laid under (the table has taken the
    // offer away); nothing of it is left for the round's end.
    Events DecideSideBet();
    void SetRules(const HouseRules& rules) { rules_ = rules; }
    void SetOptions(const TableOptions& options) { options_ = options; }
    void ResetStatistics() { stats_ = {}; }
    // Every event from now on also goes to sink as it happens; nullptr: none.
    void SetEventSink(EventSink* sink) { sink_ = sink; }

private:
    static constexpr int kEventCapacity = 256;

    // --- events ---------------------------------------------------------------
    void Emit(const Event& event) {
        if (eventCount_ < kEventCapacity) events_[static_cast<size_t>(eventCount_++)] = event;
        if (sink_) sink_->OnEvent(event);
    }
    // An event that names no card, text or result.
    void Mark(EventKind kind, int hand = 0, Money amount = 0) {
        Emit({kind, static_cast<uint8_t>(hand), 0, 0, false, Text::None, Sound::SetChips, HandResult::Lost, amount});
    }
    void Say(EventKind kind, Text text) { Emit({kind, 0, 0, 0, false, text, Sound::SetChips, HandResult::Lost, 0}); }
    void Status(Text text) { Say(EventKind::Status, text); }
    void Message(Text text) { Say(EventKind::Message, text); }
    // "Player has BlackJack!", "Dealer has BlackJack." and "Dealer does not
    // have BlackJack.", unless the table hides them.
    void BlackJackNotice(Text text) {
        if (!options_.hideBlackJackMessages) Message(text);
    }
    void Beat(Pace pace) {
        if (!options_.beats) return;
        Emit({EventKind::Beat, 0, static_cast<uint8_t>(pace), 0, false, Text::None, Sound::SetChips, HandResult::Lost,
              0});
    }
    void Cue(Sound sound) { Emit({EventKind::SoundCue, 0, 0, 0, false, Text::None, sound, HandResult::Lost, 0}); }
    void Chips(Money amount) {
        Emit({EventKind::ChipsMoved, 0, 0, 0, false, Text::None, Sound::SetChips, HandResult::Lost, amount});
    }

    // --- cards ----------------------------------------------------------------
    Card Draw();
    void DealToHand(int n, DealWay way);
    void DealToDealer(bool faceUp);
    void TurnHoleCard();
    // The dealer shows the hole card and lets it be seen, once a round.
    void RevealHoleCard();

    // --- the round ------------------------------------------------------------
    void PlaceSideBet(Money stake, OverUnder side);
    void StartDeal(Money bet);
    void ContinueAfterInsurance();
    void Peek();
    void PlayerBlackJack();
    void InsuredDealerBlackJack();
    void Hit(bool autoDealing);
    void Stand();
    void DoubleDown();
    void Split();
    void Surrender();
    void SurrenderLostToBlackJack();
    void AdvanceToNextHand();
    void SixCardWin(int n);
    void LastHandBusted(int n);
    void EndRoundWithoutDealerPlay();
    void PlayOnSplitAces();
    void DealerPlays(bool playerDone, bool insuranceSettled);
    void DealerDraws(bool insuranceSettled);
    bool SettleOneHand(int n, int dealerTotal);
    void FinishRound(bool keepBet);
    void EndRound();

    // --- settling each hand once ------------------------------------------------
    bool SettleWin(int n, bool blackjack);
    bool SettleLoss(int n, HandResult result);
    bool SettlePush(int n);
    HandResult BlackJackLoss(int n) const;
    void SettleBust(int n);
    bool HoleCardHidden() const { return !rules_.noHoleCard && dealer_.count >= 2 && holeHidden_; }
    bool DealerBlackJackRuledOut() const;
    bool AnyHandAwaitsDealerTotal() const;
    void SettleBustsLeftForHoleCard();
    int FirstStandingHandBefore(int n) const;
    bool IsSixCardWin(const Hand& hand) const { return vd::IsSixCardWin(rules_, hand.count, hand.hard); }
    bool MaySplitAcesAgain(const Hand& hand) const;

    // --- insurance and side bets ------------------------------------------------
    void HandleInsurance(bool announce);
    void SettleSideBet();
    void SuperSevens();
    void CreditSuperSevens(Money win);
    void OverUnder13();
    void SuperSevensAtDeal();
    void SuperSevensOnHit();

    Hand& At(int n) { return hands_[static_cast<size_t>(n - 1)]; }

    Shoe& shoe_;
    EventSink* sink_ = nullptr;
    Money roundStartWealth_ = 0;
    std::array<Event, kEventCapacity> events_{};
    int eventCount_ = 0;
};

}  // namespace vd::round
