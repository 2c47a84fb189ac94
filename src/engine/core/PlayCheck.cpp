#include "engine/core/PlayCheck.h"

#include "engine/core/cHand.h"

namespace vd {

namespace {

// A split Ace takes its one card and no more unless the rules say otherwise.
bool SplitAceTakesNoMore(const HouseRules& rules, const HandShape& hand) {
    return !rules.drawToSplitAces && hand.handCount >= 2 && hand.firstCardAce;
}

Refusal CheckHit(const HouseRules& rules, const HandShape& hand) {
    if (SplitAceTakesNoMore(rules, hand) && hand.cards >= 2) return Refusal::DrawToSplitAce;
    return Refusal::None;
}

// The tests come in the order the table applies them: a play that breaks two
// rules is refused with the first.
Refusal CheckDouble(const HouseRules& rules, const HandShape& hand) {
    const int hard = hand.hardTotal;
    if (rules.doubleOn == DoubleOn::NineToEleven && (hard < 9 || hard > 11)) return Refusal::DoubleOnNineToEleven;
    if (rules.doubleOn == DoubleOn::TenOrEleven && hard != 10 && hard != 11) return Refusal::DoubleOnTenOrEleven;
    if (!rules.doubleAnyNumber && hand.cards >= 3) return Refusal::DoubleOnFirstTwo;
    if (!rules.doubleAfterSplit && hand.handCount >= 2) return Refusal::DoubleAfterSplit;
    if (!rules.doubleSoft && hand.holdsAce) return Refusal::DoubleOnSoft;
    if (SplitAceTakesNoMore(rules, hand) && hand.cards >= 2) return Refusal::DoubleOnSplitAce;
    return Refusal::None;
}

Refusal CheckSplit(const HouseRules& rules, const HandShape& hand) {
    // maxSplits splits make maxSplits + 1 hands: one more split needs fewer hands than that.
    if (rules.maxSplits < hand.handCount) return Refusal::SplitLimit;
    if (hand.cards > 2) return Refusal::SplitAfterCard;
    if (hand.cards < 2) return Refusal::SplitOneCard;
    if (!rules.splitByValue && !hand.sameRank) return Refusal::SplitPairsOnly;
    if (rules.splitByValue && !hand.sameValue) return Refusal::SplitSameValueOnly;
    if (!rules.resplitAces && hand.handCount > 1 && hand.firstCardAce) return Refusal::ResplitAces;
    return Refusal::None;
}

Refusal CheckSurrender(const HouseRules& rules, const HandShape& hand) {
    if (hand.handCount > 1) return Refusal::SurrenderFirstTwo;
    if (!rules.surrender) return Refusal::SurrenderNever;
    if (hand.cards > 2) return Refusal::SurrenderFirstTwo;
    return Refusal::None;
}

}  // namespace

std::string RefusalSentence(Refusal refusal, int maxSplits) {
    switch (refusal) {
        case Refusal::None:
        case Refusal::SplitOneCard:
            return {};
        case Refusal::DrawToSplitAce:
            return "Sorry, House Rules don't allow Drawing to a Split Ace.";
        case Refusal::DoubleOnNineToEleven:
            return "House Rules only allow Doubling Down on 9, 10 or 11.";
        case Refusal::DoubleOnTenOrEleven:
            return "House Rules only allow Doubling Down on 10 or 11.";
        case Refusal::DoubleOnFirstTwo:
            return "House Rules only allow Doubling Down on the first 2 cards.";
        case Refusal::DoubleAfterSplit:
            return "House Rules do not allow Doubling Down after a Split.";
        case Refusal::DoubleOnSoft:
            return "House Rules do not allow Doubling Down on Soft Hands.";
        case Refusal::DoubleOnSplitAce:
            return "Sorry, You can't Double Down because House Rules don't allow Drawing to a Split Ace.";
        case Refusal::SplitLimit:
            return maxSplits == 1 ? std::string("House Rules only allow you to split once.")
                                  : "House Rules only allow you to split " + std::to_string(maxSplits) + " times.";
        case Refusal::SplitAfterCard:
            return "You can't split after you've already taken a card.";
        case Refusal::SplitPairsOnly:
            return "House Rules only allow you to split pairs.";
        case Refusal::SplitSameValueOnly:
            return "House Rules only allow you to split cards with the same value.";
        case Refusal::ResplitAces:
            return "Sorry, House Rules don't allow resplitting of Aces.";
        case Refusal::SurrenderNever:
            return "House Rules do not allow Surrendering.";
        case Refusal::SurrenderFirstTwo:
            return "Sorry, You can only Surrender on your first 2 cards.";
    }
    return {};
}

HandShape ShapeOf(const cHand& hand, int handCount) {
    HandShape shape;
    shape.cards = hand.Count();
    shape.hardTotal = hand.HardTotal();
    shape.handCount = handCount;
    const auto& cards = hand.Cards();
    for (const auto& card : cards)
        if (card->Name == "Ace") shape.holdsAce = true;
    if (!cards.empty()) shape.firstCardAce = cards.front()->Name == "Ace";
    if (cards.size() >= 2) {
        shape.sameRank = cards[0]->Name == cards[1]->Name;
        shape.sameValue = cards[0]->Value == cards[1]->Value;
    }
    return shape;
}

Refusal CheckPlay(const HouseRules& rules, const HandShape& hand, Play play) {
    switch (play) {
        case Play::Hit:
            return CheckHit(rules, hand);
        case Play::Double:
            return CheckDouble(rules, hand);
        case Play::Split:
            return CheckSplit(rules, hand);
        case Play::Surrender:
            return CheckSurrender(rules, hand);
        case Play::Stand:
            break;
    }
    return Refusal::None;
}

}  // namespace vd
