// The round's rules of play: the deal, the peek and insurance, the player's
// actions, the dealer's turn and the settlement. Each step follows the table
// (src/engine/table) decision for decision, so that the two settle every
// round alike; what the table draws, sounds and waits for comes out here as
// events.
#include "engine/round/Round.h"

#include "engine/core/Settlement.h"

namespace vd::round {

namespace {

bool IsSeven(Card card) { return ValueOf(card) == 7; }

RankSuit RankSuitOf(Card card) { return {RankOf(card), SuitOf(card)}; }

bool IsAceAndTen(Card a, Card b) { return (IsAce(a) && ValueOf(b) == 10) || (IsAce(b) && ValueOf(a) == 10); }

}  // namespace

Round::Round(const HouseRules& rules, const TableOptions& options, Shoe& shoe, Money tableMoney)
    : RoundView(rules, options, tableMoney), shoe_(shoe) {}

// --- Apply ------------------------------------------------------------------------

Round::Events Round::Apply(const Action& action) {
    eventCount_ = 0;
    const Text refusal = RefusalOf(action);
    if (refusal == Text::NoMoneyForInsurance && action.play == Play::TakeInsurance) {
        // The table says so and deals on as if insurance had been declined.
        Message(refusal);
        ContinueAfterInsurance();
    } else if (refusal != Text::None) {
        Emit({EventKind::Refused, 0, 0, 0, false, refusal, Sound::SetChips, HandResult::Lost, 0});
        return {events_.data(), eventCount_};
    } else {
        switch (action.play) {
            case Play::SideBet:
                PlaceSideBet(action.amount, action.choice);
                break;
            case Play::Deal:
                StartDeal(action.amount);
                break;
            case Play::TakeBackBet:
                table_ += leftInCircle_;
                Chips(-leftInCircle_);
                leftInCircle_ = 0;
                break;
            case Play::TakeInsurance:
                insured_ = true;
                insuranceStake_ = HalfToEven(hand(1).stake);
                table_ -= insuranceStake_;
                Chips(insuranceStake_);
                Cue(Sound::SetChips);
                ContinueAfterInsurance();
                break;
            case Play::DeclineInsurance:
                ContinueAfterInsurance();
                break;
            case Play::Hit:
                Hit(false);
                break;
            case Play::Stand:
                Stand();
                break;
            case Play::Double:
                DoubleDown();
                break;
            case Play::Split:
                Split();
                break;
            case Play::Surrender:
                Surrender();
                break;
        }
    }
    EndRound();
    return {events_.data(), eventCount_};
}

Round::Events Round::DecideSideBet() {
    eventCount_ = 0;
    if (inProgress_ && sideStake_ != 0) {
        SettleSideBet();
        sideStake_ = 0;
        sevensDecided_ = true;
    }
    return {events_.data(), eventCount_};
}

// The phase after an action: a dealt round in progress waits for the player
// (or the insurance answer); one that has ended is settled.
void Round::EndRound() {
    if (phase_ == Phase::Betting || phase_ == Phase::Settled || phase_ == Phase::Insurance) return;
    if (inProgress_) {
        phase_ = Phase::PlayerHands;
        return;
    }
    phase_ = Phase::Settled;
    current_ = 0;
    Mark(EventKind::RoundOver, 0, wealth() - roundStartWealth_);
}

// --- cards ------------------------------------------------------------------------

Card Round::Draw() {
    bool reshuffled = false;
    const Card card = shoe_.Draw(reshuffled);
    if (reshuffled) Mark(EventKind::Shuffled);
    return card;
}

void Round::DealToHand(int n, DealWay way) {
    const Card card = Draw();
    At(n).Add(card);
    Emit({EventKind::CardDealt, static_cast<uint8_t>(n), static_cast<uint8_t>(way), card, true, Text::None,
          Sound::SetChips, HandResult::Lost, 0});
}

// A card dealt face down is not named in its event: it is told when turned.
void Round::DealToDealer(bool faceUp) {
    const Card card = Draw();
    dealer_.Add(card);
    Emit({EventKind::CardDealt, kDealer, 0, faceUp ? card : Card{0}, faceUp, Text::None, Sound::SetChips,
          HandResult::Lost, 0});
}

void Round::TurnHoleCard() {
    if (!holeHidden_) return;
    holeHidden_ = false;
    Cue(Sound::FlipCard);
    Emit({EventKind::CardTurned, kDealer, 0, dealer_.cards[1], true, Text::None, Sound::SetChips, HandResult::Lost, 0});
}

void Round::RevealHoleCard() {
    TurnHoleCard();
    if (dealer_.count >= 2)
        Emit({EventKind::HoleCardShown, kDealer, 0, dealer_.cards[1], true, Text::None, Sound::SetChips,
              HandResult::Lost, 0});
    Beat(Pace::Long);
    holeRevealed_ = true;
}

// --- the deal ---------------------------------------------------------------------

void Round::PlaceSideBet(Money stake, OverUnder side) {
    table_ += sideStake_;  // a side bet laid again replaces the last
    if (sideStake_ != 0) Chips(-sideStake_);
    if (rules_.sideBet == SideBet::SuperSevens) stake = stake > 0 ? 1 : 0;  // always a stake of 1
    sideStake_ = stake;
    table_ -= stake;
    overUnder_ = side;
    if (stake != 0) {
        Chips(stake);
        Cue(Sound::SetChips);
    }
}

void Round::StartDeal(Money bet) {
    roundStartWealth_ = wealth();
    phase_ = Phase::Dealing;
    for (int n = 1; n <= handCount_; ++n) At(n).Clear();
    At(1).Clear();
    dealer_.Clear();
    handCount_ = 1;
    current_ = 1;
    inProgress_ = true;
    holeHidden_ = holeRevealed_ = false;
    dealerBlackJack_ = false;
    insured_ = insuranceDone_ = false;
    insuranceStake_ = 0;
    doubledThisRound_ = false;
    sevensDecided_ = false;
    sevensCredited_ = 0;
    if (shoe_.StartRound()) Mark(EventKind::Shuffled);

    // Chips left in the circle are the bet; otherwise it comes from the table.
    Money stake = leftInCircle_;
    leftInCircle_ = 0;
    if (stake <= 0) {
        stake = bet < table_ ? bet : table_;
        table_ -= stake;
        Chips(stake);
    }
    Status(Text::Playing);

    DealToHand(1, DealWay::Deal);
    At(1).stake = stake;
    Beat(Pace::Short);
    DealToDealer(!rules_.noHoleCard);
    Beat(Pace::Short);
    DealToHand(1, DealWay::Deal);
    Beat(Pace::Short);
    if (rules_.noHoleCard) {
        // The first dealer card is dealt face down and turned after the player's second.
        Cue(Sound::FlipCard);
        Emit({EventKind::CardTurned, kDealer, 0, dealer_.cards[0], true, Text::None, Sound::SetChips, HandResult::Lost,
              0});
        Beat(Pace::Long);
    } else {
        Beat(Pace::Short);
        DealToDealer(false);
        holeHidden_ = true;
        Beat(Pace::Short);
    }
    dealerBlackJack_ = dealer_.Soft() == 21;
    SuperSevensAtDeal();
    if (rules_.insurance && IsAce(dealer_.cards[0])) {
        phase_ = Phase::Insurance;
        return;
    }
    ContinueAfterInsurance();
}

void Round::ContinueAfterInsurance() {
    phase_ = Phase::Dealing;
    Peek();
    if (!inProgress_) return;
    if (hand(1).Soft() == 21)
        PlayerBlackJack();
    else if (rules_.peek != Peek::Never && insured_ && dealerBlackJack_)
        InsuredDealerBlackJack();
}

void Round::Peek() {
    if (rules_.noHoleCard) return;  // nothing to peek at
    if (!DealerPeeks(rules_, ValueOf(dealer_.cards[0]))) return;
    if (dealerBlackJack_) {
        BlackJackNotice(Text::DealerHasBlackJack);
        // A player BlackJack is settled with the player's BlackJacks; any other hand loses now.
        if (!insured_ && hand(1).Soft() != 21) DealerPlays(false, false);
    } else if (insured_) {
        BlackJackNotice(Text::DealerHasNoBlackJack);
    }
    if (insured_) HandleInsurance(false);
}

void Round::PlayerBlackJack() {
    Status(Text::BlackJack);
    BlackJackNotice(Text::PlayerHasBlackJack);
    ++stats_.blackjacks;
    const Card up = dealer_.cards[0];
    // Without a hole card the dealer's second card comes first when it could make a BlackJack.
    if (rules_.noHoleCard && (IsAce(up) || ValueOf(up) == 10) && dealer_.count == 1) {
        DealToDealer(true);
        dealerBlackJack_ = dealer_.Soft() == 21;
        Beat(Pace::Long);
    }
    // Likewise a hole card the dealer was not seen to check is turned first.
    if (HoleCardHidden() && !DealerBlackJackRuledOut()) RevealHoleCard();
    if (insured_ && !insuranceDone_) HandleInsurance(false);

    if (rules_.blackjackAlwaysWins || !dealerBlackJack_) {
        Status(Text::PlayerWins);
        if (SettleWin(1, true)) ++stats_.handsWon;
        Beat(Pace::Long);
        DealerPlays(true, true);
        inProgress_ = false;
        FinishRound(false);
    } else {
        // BlackJack against BlackJack: a push; the bet stays in the circle.
        Status(Text::Push);
        if (SettlePush(1)) ++stats_.handsPushed;
        DealerPlays(true, true);
        inProgress_ = false;
        FinishRound(true);
    }
}

// The peek found a BlackJack after the player insured: the insurance has
// paid and the hand's bet is lost.
void Round::InsuredDealerBlackJack() {
    Status(Text::DealerWins);
    if (SettleLoss(1, BlackJackLoss(1))) ++stats_.handsLost;
    DealerPlays(true, true);
    inProgress_ = false;
    FinishRound(false);
}

// --- insurance ----------------------------------------------------------------------

// Settled once, whichever path reaches it first; a win turns the hole card.
void Round::HandleInsurance(bool announce) {
    if (!insured_ || insuranceDone_) return;
    insuranceDone_ = true;
    if (dealerBlackJack_) {
        if (announce) BlackJackNotice(Text::DealerHasBlackJack);
        const Money returned = InsuranceReturn(insuranceStake_);
        table_ += returned;
        insuranceStake_ = 0;
        Chips(-returned);
        Emit({EventKind::InsuranceSettled, 0, 0, 0, false, Text::None, Sound::SetChips, HandResult::Won, returned});
        Cue(Sound::SetChips);
        Status(Text::WonInsurance);
        Beat(Pace::Long);
        Beat(Pace::Long);
        TurnHoleCard();
        Beat(Pace::Long);
        Beat(Pace::Long);
    } else {
        if (announce) BlackJackNotice(Text::DealerHasNoBlackJack);
        insuranceStake_ = 0;
        Cue(Sound::SetChips);
        Emit({EventKind::InsuranceSettled, 0, 0, 0, false, Text::None, Sound::SetChips, HandResult::Lost, 0});
        Status(Text::LostInsurance);
        insured_ = false;
    }
}

// --- the player's actions -------------------------------------------------------------

void Round::Hit(bool autoDealing) {
    const int n = current_;
    Hand& hand = At(n);
    if (SplitAcesWithoutDrawing(hand) && hand.count >= 2) {
        // Only reached by the automatic deal of a split hand: refused silently.
        if (!autoDealing)
            Emit({EventKind::Refused, 0, 0, 0, false, Text::DrawToSplitAce, Sound::SetChips, HandResult::Lost, 0});
        return;
    }
    DealToHand(n, DealWay::Hit);
    SuperSevensOnHit();
    const bool lastHand = handCount_ == 1 || n == handCount_;
    if (IsSixCardWin(hand)) {
        SixCardWin(n);
    } else if (hand.Soft() == 21 || hand.hard == 21) {
        Beat(Pace::Long);
        if (lastHand)
            DealerPlays(false, false);
        else
            AdvanceToNextHand();
    } else if (hand.hard > 21) {
        if (lastHand) {
            LastHandBusted(n);
        } else {
            Status(Text::PlayerBusts);
            SettleBust(n);
            ++current_;
            Mark(EventKind::CurrentHand, current_);
            Beat(Pace::Long);
            Hit(true);
        }
    }
}

void Round::AdvanceToNextHand() {
    ++current_;
    Mark(EventKind::CurrentHand, current_);
    Hit(true);
}

void Round::Stand() {
    const Hand& hand = At(current_);
    if (handCount_ <= 1 || current_ >= handCount_) {
        DealerPlays(false, false);
    } else if (SplitAcesWithoutDrawing(hand)) {
        // Standing on a pair of split aces: the next aces take their card.
        ++current_;
        Mark(EventKind::CurrentHand, current_);
        PlayOnSplitAces();
    } else {
        AdvanceToNextHand();
    }
}

// Six cards without a bust win; a dealer BlackJack not yet ruled out still
// beats them, so then the hand waits for the dealer's play.
void Round::SixCardWin(int n) {
    if (!DealerBlackJackRuledOut()) {
        if (n < handCount_)
            AdvanceToNextHand();
        else
            DealerPlays(false, false);
        return;
    }
    if (handCount_ == 1) {
        Status(Text::PlayerWins);
        if (SettleWin(n, false)) ++stats_.handsWon;
        Beat(Pace::Long);
        EndRoundWithoutDealerPlay();
        return;
    }
    if (n == handCount_) {
        if (SettleWin(n, false)) ++stats_.handsWon;
        if (FirstStandingHandBefore(n) != 0)
            DealerPlays(false, false);
        else
            EndRoundWithoutDealerPlay();
        Status(Text::PlayerWins);
        Beat(Pace::Long);
        return;
    }
    if (SettleWin(n, false)) ++stats_.handsWon;
    AdvanceToNextHand();
}

void Round::LastHandBusted(int n) {
    Status(Text::PlayerBusts);
    SettleBust(n);
    if (FirstStandingHandBefore(n) != 0)
        DealerPlays(false, false);
    else
        EndRoundWithoutDealerPlay();
}

// Every hand is settled: the dealer shows the cards (and settles an open
// insurance bet and the side bet), then the round ends.
void Round::EndRoundWithoutDealerPlay() {
    DealerPlays(true, false);
    SettleSideBet();
    Beat(Pace::Long);
    inProgress_ = false;
    FinishRound(false);
}

void Round::DoubleDown() {
    const int n = current_;
    Hand& hand = At(n);
    // Short of money, the double is made for what the table holds.
    Money extra = table_ >= hand.stake ? hand.stake : table_;
    if (extra < 0) extra = 0;
    hand.stake += extra;
    hand.doubleStake = extra;
    table_ -= extra;
    Chips(extra);
    Cue(Sound::SetChips);
    DealToHand(n, DealWay::Double);
    hand.doubled = true;
    Beat(Pace::Long);
    doubledThisRound_ = true;
    if (IsSixCardWin(hand)) {
        SixCardWin(n);
    } else if (n < handCount_) {
        if (hand.hard > 21) {
            Status(Text::PlayerBusts);
            SettleBust(n);
        }
        AdvanceToNextHand();
    } else if (hand.hard <= 21) {
        DealerPlays(false, false);
    } else {
        LastHandBusted(n);
    }
}

void Round::Split() {
    const int remembered = current_;
    Hand& hand = At(current_);
    const int added = ++handCount_;
    Hand& newHand = At(added);
    newHand.Clear();
    newHand.stake = hand.stake;
    table_ -= hand.stake;
    Chips(hand.stake);
    Cue(Sound::SetChips);
    // An Over/Under bet is on the two cards dealt: decided before the first
    // split takes the second card away.
    if (rules_.sideBet == SideBet::OverUnder13 && sideStake_ != 0 && handCount_ == 2) SettleSideBet();

    const Card moved = hand.cards[1];
    const Card kept = hand.cards[0];
    const Money stake = hand.stake;
    const bool doubled = hand.doubled;
    const Money doubleStake = hand.doubleStake;
    hand.Clear();
    hand.Add(kept);
    hand.stake = stake;
    hand.doubled = doubled;
    hand.doubleStake = doubleStake;
    newHand.Add(moved);
    Emit({EventKind::CardSplit, static_cast<uint8_t>(remembered), static_cast<uint8_t>(added), moved, true, Text::None,
          Sound::SetChips, HandResult::Lost, 0});
    Beat(Pace::Medium);

    Hit(true);
    if (!inProgress_) return;
    if (hand.Soft() < 21 && current_ != remembered) {
        current_ = remembered;
        Mark(EventKind::CurrentHand, current_);
    }
    if (SplitAcesWithoutDrawing(At(current_)) && SplitAcesWithoutDrawing(newHand)) PlayOnSplitAces();
}

bool Round::MaySplitAcesAgain(const Hand& hand) const {
    return rules_.resplitAces && hand.count == 2 && IsAce(hand.cards[0]) && IsAce(hand.cards[1]) &&
           rules_.maxSplits >= handCount_;
}

// The split aces are played in turn: each takes its one card, the turn stops
// at a pair of aces that may be split again, and after the last the dealer plays.
void Round::PlayOnSplitAces() {
    while (inProgress_) {
        const Hand& hand = At(current_);
        if (hand.count < 2) {
            Hit(true);
            continue;
        }
        if (MaySplitAcesAgain(hand)) return;
        if (current_ >= handCount_) {
            DealerPlays(false, false);
            return;
        }
        Beat(Pace::LongAndMedium);
        ++current_;
        Mark(EventKind::CurrentHand, current_);
    }
}

void Round::Surrender() {
    if (rules_.noHoleCard) {
        DealToDealer(true);
        if (dealer_.Soft() == 21) dealerBlackJack_ = true;
    } else {
        TurnHoleCard();
    }
    if (insured_) HandleInsurance(true);
    if (dealerBlackJack_) return SurrenderLostToBlackJack();

    Hand& hand = At(1);
    hand.stake = HalfToEven(hand.stake);
    SettleLoss(1, HandResult::Surrendered);
    if (sideStake_ != 0) SettleSideBet();
    Status(Text::Surrendered);
    ++stats_.handsLost;
    ++stats_.surrenders;
    Beat(Pace::Long);
    inProgress_ = false;
    FinishRound(false);
}

// Surrender is late: against a dealer BlackJack the hand loses its whole bet.
void Round::SurrenderLostToBlackJack() {
    if (!insured_) BlackJackNotice(Text::DealerHasBlackJack);
    Status(Text::DealerWins);
    if (SettleLoss(1, HandResult::Lost)) ++stats_.handsLost;
    if (sideStake_ != 0) SettleSideBet();
    Beat(Pace::Long);
    inProgress_ = false;
    FinishRound(false);
}

// --- the dealer's turn ------------------------------------------------------------------

// playerDone: no hand is left for the dealer to play against; the cards are
// shown and what turns on them settled. insuranceSettled: the caller has
// settled the insurance.
void Round::DealerPlays(bool playerDone, bool insuranceSettled) {
    phase_ = Phase::DealerTurn;
    bool pushed = false;
    const int count = handCount_;
    if (dealer_.count > 0) {
        if (!rules_.noHoleCard) {
            if (!holeRevealed_) RevealHoleCard();
        } else if (dealer_.count == 1 && (!playerDone || insured_))
            DealToDealer(true);
        if (sideStake_ != 0) SettleSideBet();
        if (dealer_.count == 2 && IsAceAndTen(dealer_.cards[0], dealer_.cards[1])) dealerBlackJack_ = true;
        if (rules_.peek == Peek::Never && dealerBlackJack_ && !insured_) BlackJackNotice(Text::DealerHasBlackJack);
        if (!insuranceSettled && insured_ && !insuranceDone_) {
            HandleInsurance(true);
            Beat(Pace::Long);
        }
        SettleBustsLeftForHoleCard();
        if (!playerDone) {
            if (AnyHandAwaitsDealerTotal()) DealerDraws(insuranceSettled);
            const int dealerTotal = dealer_.Total();
            for (int n = 1; n <= count; ++n) {
                current_ = n;
                Mark(EventKind::Judging, n);
                if (count > 1) Mark(EventKind::CurrentHand, n);
                if (SettleOneHand(n, dealerTotal)) pushed = true;
                if (count > 1 && n < count) Beat(Pace::BetweenHands);
            }
            inProgress_ = false;
            Beat(Pace::Medium);
        }
    }
    if (doubledThisRound_) pushed = false;  // a doubled push hands its chips back
    Mark(EventKind::DealerDone);
    FinishRound(pushed && count == 1);
    doubledThisRound_ = false;
}

void Round::DealerDraws(bool insuranceSettled) {
    bool firstDraw = true;
    while (vd::DealerDraws(rules_, dealer_.hard, dealer_.Soft())) {
        DealToDealer(true);
        Beat(Pace::Long);
        if (firstDraw && rules_.noHoleCard) {
            if (IsAceAndTen(dealer_.cards[0], dealer_.cards[1])) dealerBlackJack_ = true;
            if (!insuranceSettled && insured_ && !insuranceDone_) {
                HandleInsurance(true);
                Beat(Pace::Long);
            }
        }
        firstDraw = false;
    }
}

// One hand against the dealer's total; true when it pushed.
bool Round::SettleOneHand(int n, int dealerTotal) {
    const Hand& hand = At(n);
    if (hand.settled) return false;
    const StandingHand standing{hand.Total(), hand.count, hand.Total() == 21 && hand.count == 2 && handCount_ == 1};
    const Judgement judged = JudgeHand(rules_, standing, dealerTotal, dealerBlackJack_);
    static constexpr Text kStatus[] = {Text::None, Text::PlayerWins, Text::DealerBusts, Text::DealerWins, Text::Push};
    const Text status = kStatus[static_cast<int>(judged.status)];
    if (judged.verdict == Verdict::Bust) {
        SettleBust(n);
        return false;
    }
    if (status != Text::None) Status(status);
    switch (judged.verdict) {
        case Verdict::Win:
        case Verdict::WinBlackJack:
            if (SettleWin(n, judged.verdict == Verdict::WinBlackJack)) ++stats_.handsWon;
            return false;
        case Verdict::Lose:
        case Verdict::LoseToBlackJack:
            if (SettleLoss(n, judged.verdict == Verdict::Lose ? HandResult::Lost : BlackJackLoss(n)))
                ++stats_.handsLost;
            return false;
        case Verdict::Push:
            if (SettlePush(n)) ++stats_.handsPushed;
            return true;
        case Verdict::Bust:
            break;
    }
    return false;
}

// The side bets go with the round; the chips in the circle go back to the
// table money, or stay as the next bet (a pushed single hand, Let It Ride).
// While the round is still in play only the side bets are cleared.
void Round::FinishRound(bool keepBet) {
    sideStake_ = 0;
    sevensDecided_ = false;
    sevensCredited_ = 0;
    if (inProgress_) return;
    Money circleNow = 0;
    for (int n = 1; n <= handCount_; ++n) circleNow += hand(n).stake;
    if (options_.letItRide || keepBet) {
        leftInCircle_ = circleNow;
        return;
    }
    table_ += circleNow;
    if (circleNow != 0) Chips(-circleNow);
}

// --- settling each hand once -------------------------------------------------------------

bool Round::SettleWin(int n, bool blackjack) {
    Hand& hand = At(n);
    if (hand.settled) return false;
    hand.settled = true;
    hand.stake = blackjack ? BlackJackReturn(hand.stake, rules_.blackjackPays) : 2 * hand.stake;
    ++stats_.wins;
    Emit({EventKind::HandSettled, static_cast<uint8_t>(n), 0, 0, false, Text::None, Sound::SetChips,
          blackjack ? HandResult::WonBlackJack : HandResult::Won, hand.stake});
    Cue(Sound::SetChips);
    return true;
}

bool Round::SettleLoss(int n, HandResult result) {
    Hand& hand = At(n);
    if (hand.settled) return false;
    hand.settled = true;
    if (result == HandResult::Lost) hand.stake = 0;
    if (result == HandResult::LostBet) hand.stake = hand.doubleStake;
    ++stats_.losses;
    Emit({EventKind::HandSettled, static_cast<uint8_t>(n), 0, 0, false, Text::None, Sound::SetChips, result,
          hand.stake});
    Cue(Sound::SetChips);
    return true;
}

bool Round::SettlePush(int n) {
    Hand& hand = At(n);
    if (hand.settled) return false;
    hand.settled = true;
    ++stats_.pushes;
    Emit({EventKind::HandSettled, static_cast<uint8_t>(n), 0, 0, false, Text::None, Sound::SetChips, HandResult::Pushed,
          hand.stake});
    return true;
}

// Against a dealer BlackJack only the first hand's own bet is lost: what a
// double added to it (the bet again, or less when the money ran short) and
// the split hands' stakes come back. Without a hole card the BlackJack shows
// only after the player has acted: all is lost.
HandResult Round::BlackJackLoss(int n) const {
    switch (LossToBlackJack(rules_, n, hand(n).doubled)) {
        case vd::BlackJackLoss::BetOnly:
            return HandResult::LostBet;
        case vd::BlackJackLoss::Nothing:
            return HandResult::StakeKept;
        case vd::BlackJackLoss::All:
            break;
    }
    return HandResult::Lost;
}

// A bust is settled at once, unless what it costs turns on the hole card:
// then it waits until the card is turned.
void Round::SettleBust(int n) {
    const HandResult cost = dealerBlackJack_ ? BlackJackLoss(n) : HandResult::Lost;
    if (HoleCardHidden() && !DealerBlackJackRuledOut() && BlackJackLoss(n) != HandResult::Lost) return;
    if (SettleLoss(n, cost) && cost != HandResult::StakeKept) ++stats_.handsLost;
}

// The dealer cannot hold a BlackJack the player does not know of: the up
// card cannot make one, or the dealer peeked at it.
bool Round::DealerBlackJackRuledOut() const { return vd::DealerBlackJackRuledOut(rules_, ValueOf(dealer_.cards[0])); }

bool Round::AnyHandAwaitsDealerTotal() const {
    for (int n = 1; n <= handCount_; ++n)
        if (!hand(n).settled && !IsSixCardWin(hand(n))) return true;
    return false;
}

void Round::SettleBustsLeftForHoleCard() {
    if (HoleCardHidden()) return;
    for (int n = 1; n <= handCount_; ++n)
        if (hand(n).hard > 21 && !hand(n).settled) SettleBust(n);
}

int Round::FirstStandingHandBefore(int n) const {
    for (int i = 1; i < n; ++i)
        if (hand(i).hard <= 21 && !hand(i).settled) return i;
    return 0;
}

// --- side bets --------------------------------------------------------------------------

void Round::SettleSideBet() {
    if (sideStake_ == 0) return;
    if (rules_.sideBet == SideBet::SuperSevens)
        SuperSevens();
    else if (rules_.sideBet == SideBet::OverUnder13)
        OverUnder13();
}

// Two cards are decided once; three sevens top up what two paid.
void Round::SuperSevens() {
    const Hand& first = hand(1);
    if (first.count == 2 && sevensDecided_) return;
    if (first.count != 2 && first.count != 3) return;
    if (first.count == 2) {
        sevensDecided_ = true;
        if (const Money win = SuperSevensTwoCardWin(RankSuitOf(first.cards[0]), RankSuitOf(first.cards[1])); win != 0)
            CreditSuperSevens(win);
        return;
    }
    if (const Money win =
            SuperSevensThreeCardWin(RankSuitOf(first.cards[0]), RankSuitOf(first.cards[1]), RankSuitOf(first.cards[2]));
        win != 0) {
        CreditSuperSevens(win);
        Cue(Sound::Win);
        Message(win == 5000 ? Text::SuperSevens5000 : Text::SuperSevens500);
    }
    sideStake_ = 0;
}

// The credit is the win itself: the stake of 1 is not returned.
void Round::CreditSuperSevens(Money win) {
    const Money credit = win > sevensCredited_ ? win - sevensCredited_ : 0;
    table_ += credit;
    if (credit != 0) Chips(-credit);
    sevensCredited_ += credit;
    ++stats_.superSevensWins;
    stats_.superSevensWon += credit;
    Emit({EventKind::SideBetSettled, 1, 0, 0, false, Text::None, Sound::SetChips, HandResult::Won, credit});
    Cue(Sound::SetChips);
}

// The first two cards of the first hand, each ace 1: 13 loses both ways.
void Round::OverUnder13() {
    const Hand& first = hand(1);
    if (first.count < 2) return;
    const int total = ValueOf(first.cards[0]) + ValueOf(first.cards[1]);
    const bool won = OverUnderWins(total, overUnder_ == OverUnder::Over);
    const Money stake = sideStake_;
    if (won) {
        table_ += 2 * stake;
        Chips(-2 * stake);
        ++stats_.overUnderWins;
        stats_.overUnderWon += stake;
        Cue(Sound::SetChips);
    } else {
        ++stats_.overUnderLosses;
        stats_.overUnderLost += stake;
    }
    Emit({EventKind::SideBetSettled, 1, 0, 0, false, Text::None, Sound::SetChips,
          won ? HandResult::Won : HandResult::Lost, won ? 2 * stake : 0});
    sideStake_ = 0;
    Beat(Pace::Medium);
}

// Super Sevens at the deal: a first card of 7 decides the two cards now; any
// other first card loses the bet at once (its stake stays to the round's end).
void Round::SuperSevensAtDeal() {
    if (rules_.sideBet != SideBet::SuperSevens) return;
    sevensDecided_ = false;
    sevensCredited_ = 0;
    if (IsSeven(hand(1).cards[0])) {
        SettleSideBet();
        return;
    }
    if (sideStake_ == 0) return;
    sevensDecided_ = true;
    ++stats_.superSevensLosses;
    stats_.superSevensLost += 1;
    Emit({EventKind::SideBetSettled, 1, 0, 0, false, Text::None, Sound::SetChips, HandResult::Lost, 0});
}

void Round::SuperSevensOnHit() {
    if (rules_.sideBet != SideBet::SuperSevens || sideStake_ == 0) return;
    if (handCount_ == 1 && hand(1).count >= 3 && IsSeven(hand(1).cards[2])) SettleSideBet();
}

}  // namespace vd::round
