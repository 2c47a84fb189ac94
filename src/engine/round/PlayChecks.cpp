// Which plays the round allows now, and the refusal of the others. What the
// house rules allow is CheckPlay's to say, as at the table; the round adds
// the phase and the money.
#include "engine/core/Settlement.h"
#include "engine/round/Round.h"

#include <algorithm>

namespace vd::round {

namespace {

// What the house rules look at in the current hand, among handCount hands.
HandShape ShapeOf(const Hand& hand, int handCount) {
    HandShape shape;
    shape.cards = hand.count;
    shape.hardTotal = hand.hard;
    shape.holdsAce = hand.ace;
    shape.handCount = handCount;
    if (hand.count > 0) shape.firstCardAce = IsAce(hand.cards[0]);
    if (hand.count >= 2) {
        shape.sameRank = RankOf(hand.cards[0]) == RankOf(hand.cards[1]);
        shape.sameValue = ValueOf(hand.cards[0]) == ValueOf(hand.cards[1]);
    }
    return shape;
}

Text RuleRefusal(const HouseRules& rules, const Hand& hand, int handCount, vd::Play play) {
    return TextOfRule(CheckPlay(rules, ShapeOf(hand, handCount), play));
}

}  // namespace

Money RoundView::circle() const {
    if (!inProgress_) return leftInCircle_;
    Money sum = 0;
    for (int n = 1; n <= handCount_; ++n) sum += hand(n).stake;
    return sum;
}

Text RoundView::RefusalOf(const Action& action) const {
    const bool between = phase_ == Phase::Betting || phase_ == Phase::Settled;
    switch (action.play) {
        case Play::SideBet:
            if (!between) return Text::NotNow;
            if (rules_.sideBet == SideBet::Off) return Text::NoSideBetOffered;
            if (action.amount < 0) return Text::NotNow;
            if ((rules_.sideBet == SideBet::SuperSevens ? (action.amount > 0 ? 1 : 0) : action.amount) >
                table_ + sideStake_)
                return Text::NotEnoughMoney;
            return Text::None;
        case Play::Deal: {
            if (!between) return Text::NotNow;
            // Chips left in the circle are the bet; a purse short of the bet
            // lays what it holds.
            const bool chipsInCircle = leftInCircle_ > 0;
            if (!chipsInCircle && table_ <= 0) return Text::NotEnoughMoney;
            const Money bet = chipsInCircle ? leftInCircle_ : std::min(action.amount, table_);
            if (bet > options_.maximumBet) return Text::BetAboveMaximum;
            if (bet < options_.minimumBet) return Text::BetBelowMinimum;
            if (rules_.sideBet == SideBet::OverUnder13 && sideStake_ > bet) return Text::SideBetAboveBet;
            return Text::None;
        }
        case Play::TakeBackBet:
            return between && leftInCircle_ > 0 ? Text::None : Text::NotNow;
        case Play::TakeInsurance:
            if (phase_ != Phase::Insurance) return Text::NotNow;
            return AffordsInsurance(table_, hand(1).stake) ? Text::None : Text::NoMoneyForInsurance;
        case Play::DeclineInsurance:
            return phase_ == Phase::Insurance ? Text::None : Text::NotNow;
        default:
            break;
    }
    if (phase_ != Phase::PlayerHands) return Text::NotNow;
    const Hand& current = hand(current_);
    switch (action.play) {
        case Play::Hit:
            return RuleRefusal(rules_, current, handCount_, vd::Play::Hit);
        case Play::Double:
            return RuleRefusal(rules_, current, handCount_, vd::Play::Double);
        case Play::Split: {
            // The rules are told before the money, and a split is never made for less.
            const Text refusal = RuleRefusal(rules_, current, handCount_, vd::Play::Split);
            if (refusal == Text::None && table_ < current.stake) return Text::SplitNoMoney;
            return refusal;
        }
        case Play::Surrender:
            return RuleRefusal(rules_, current, handCount_, vd::Play::Surrender);
        default:
            return Text::None;  // Stand
    }
}

PlaySet RoundView::LegalPlays() const {
    PlaySet set = 0;
    for (int p = 0; p < kPlayCount; ++p) {
        const auto play = static_cast<Play>(p);
        Action action = Action::Of(play);
        if (play == Play::Deal) action.amount = options_.minimumBet;
        if (RefusalOf(action) == Text::None) set |= Bit(play);
    }
    return set;
}

}  // namespace vd::round
