#include <gtest/gtest.h>

#include <functional>

#include "engine/core/PlayCheck.h"
#include "engine/core/cHand.h"
#include "support/TestGame.h"

namespace vd {
namespace {

HandShape Shape(int cards, int hard, int handCount = 1) {
    HandShape shape;
    shape.cards = cards;
    shape.hardTotal = hard;
    shape.handCount = handCount;
    return shape;
}
HandShape Soft(HandShape shape) {
    shape.holdsAce = true;
    return shape;
}
HandShape SplitAce(HandShape shape) {
    shape.holdsAce = shape.firstCardAce = true;
    return shape;
}
HandShape Pair(HandShape shape, bool sameRank, bool sameValue) {
    shape.sameRank = sameRank;
    shape.sameValue = sameValue;
    return shape;
}
HandShape AcePair(int handCount) { return SplitAce(Pair(Shape(2, 2, handCount), true, true)); }

struct Case {
    const char* what;
    std::function<void(HouseRules&)> rules;
    HandShape hand;
    Play play;
    Refusal refusal;
};

void Leave(HouseRules&) {}

TEST(PlayCheck, AllowsOrRefusesEachPlayByTheFirstRuleItBreaks) {
    const Case cases[] = {
        {"stand is always allowed", Leave, Shape(5, 21, 4), Play::Stand, Refusal::None},
        {"a hit", Leave, Shape(2, 12), Play::Hit, Refusal::None},
        {"a hit on a split ace that took its card", Leave, SplitAce(Shape(2, 8, 2)), Play::Hit,
         Refusal::DrawToSplitAce},
        {"a hit on a split ace still to take its card", Leave, SplitAce(Shape(1, 1, 2)), Play::Hit, Refusal::None},
        {"a hit on split aces with drawing allowed", [](HouseRules& r) { r.drawToSplitAces = true; },
         SplitAce(Shape(2, 8, 2)), Play::Hit, Refusal::None},
        {"an ace first in the only hand", Leave, SplitAce(Shape(2, 8, 1)), Play::Hit, Refusal::None},

        {"a double on any two cards", Leave, Shape(2, 5), Play::Double, Refusal::None},
        {"a double on 8 under 9 to 11", [](HouseRules& r) { r.doubleOn = DoubleOn::NineToEleven; }, Shape(2, 8),
         Play::Double, Refusal::DoubleOnNineToEleven},
        {"a double on 12 under 9 to 11", [](HouseRules& r) { r.doubleOn = DoubleOn::NineToEleven; }, Shape(2, 12),
         Play::Double, Refusal::DoubleOnNineToEleven},
        {"a double on 9 under 9 to 11", [](HouseRules& r) { r.doubleOn = DoubleOn::NineToEleven; }, Shape(2, 9),
         Play::Double, Refusal::None},
        {"a double on 9 under 10 or 11", [](HouseRules& r) { r.doubleOn = DoubleOn::TenOrEleven; }, Shape(2, 9),
         Play::Double, Refusal::DoubleOnTenOrEleven},
        {"a double on 11 under 10 or 11", [](HouseRules& r) { r.doubleOn = DoubleOn::TenOrEleven; }, Shape(2, 11),
         Play::Double, Refusal::None},
        {"a soft 19 counts as hard 9 for the totals", [](HouseRules& r) { r.doubleOn = DoubleOn::NineToEleven; },
         Soft(Shape(2, 9)), Play::Double, Refusal::None},
        {"a double on three cards", Leave, Shape(3, 10), Play::Double, Refusal::DoubleOnFirstTwo},
        {"a double on three cards allowed", [](HouseRules& r) { r.doubleAnyNumber = true; }, Shape(3, 10), Play::Double,
         Refusal::None},
        {"a double after a split", [](HouseRules& r) { r.doubleAfterSplit = false; }, Shape(2, 10, 2), Play::Double,
         Refusal::DoubleAfterSplit},
        {"a double on a soft hand", [](HouseRules& r) { r.doubleSoft = false; }, Soft(Shape(2, 7)), Play::Double,
         Refusal::DoubleOnSoft},
        {"a double on a split ace", Leave, SplitAce(Shape(2, 7, 2)), Play::Double, Refusal::DoubleOnSplitAce},
        {"the totals are told before the number of cards", [](HouseRules& r) { r.doubleOn = DoubleOn::TenOrEleven; },
         Shape(3, 12), Play::Double, Refusal::DoubleOnTenOrEleven},

        {"a split of a pair", Leave, Pair(Shape(2, 16), true, true), Play::Split, Refusal::None},
        {"a split of a king and a queen by rank", Leave, Pair(Shape(2, 20), false, true), Play::Split,
         Refusal::SplitPairsOnly},
        {"a split of a king and a queen by value", [](HouseRules& r) { r.splitByValue = true; },
         Pair(Shape(2, 20), false, true), Play::Split, Refusal::None},
        {"a split of two cards of different values by value", [](HouseRules& r) { r.splitByValue = true; },
         Shape(2, 15), Play::Split, Refusal::SplitSameValueOnly},
        {"a split after a card was taken", Leave, Pair(Shape(3, 20), true, true), Play::Split, Refusal::SplitAfterCard},
        {"a split of one card says nothing", Leave, Shape(1, 8, 2), Play::Split, Refusal::SplitOneCard},
        {"a second split under one split", [](HouseRules& r) { r.maxSplits = 1; }, Pair(Shape(2, 16, 2), true, true),
         Play::Split, Refusal::SplitLimit},
        {"a fourth split under three", [](HouseRules& r) { r.maxSplits = 3; }, Pair(Shape(2, 16, 4), true, true),
         Play::Split, Refusal::SplitLimit},
        {"a third split under three", [](HouseRules& r) { r.maxSplits = 3; }, Pair(Shape(2, 16, 3), true, true),
         Play::Split, Refusal::None},
        {"aces split again", [](HouseRules& r) { r.resplitAces = false; }, AcePair(2), Play::Split,
         Refusal::ResplitAces},
        {"aces split the first time", [](HouseRules& r) { r.resplitAces = false; }, AcePair(1), Play::Split,
         Refusal::None},

        {"a surrender under no surrender", Leave, Shape(2, 16), Play::Surrender, Refusal::SurrenderNever},
        {"a surrender", [](HouseRules& r) { r.surrender = true; }, Shape(2, 16), Play::Surrender, Refusal::None},
        {"a surrender on three cards", [](HouseRules& r) { r.surrender = true; }, Shape(3, 16), Play::Surrender,
         Refusal::SurrenderFirstTwo},
        {"a surrender after a split, even where none is allowed", Leave, Shape(2, 16, 2), Play::Surrender,
         Refusal::SurrenderFirstTwo},
    };
    for (const Case& c : cases) {
        HouseRules rules;
        c.rules(rules);
        EXPECT_EQ(CheckPlay(rules, c.hand, c.play), c.refusal) << c.what;
        EXPECT_EQ(Allows(rules, c.hand, c.play), c.refusal == Refusal::None) << c.what;
    }
}

// Every code's words, as the table shows them; the split limit names its count.
TEST(PlayCheck, EachRefusalHasTheTablesSentence) {
    const struct {
        Refusal refusal;
        int maxSplits;
        const char* sentence;
    } cases[] = {
        {Refusal::None, 3, ""},
        {Refusal::DrawToSplitAce, 3, "Sorry, House Rules don't allow Drawing to a Split Ace."},
        {Refusal::DoubleOnNineToEleven, 3, "House Rules only allow Doubling Down on 9, 10 or 11."},
        {Refusal::DoubleOnTenOrEleven, 3, "House Rules only allow Doubling Down on 10 or 11."},
        {Refusal::DoubleOnFirstTwo, 3, "House Rules only allow Doubling Down on the first 2 cards."},
        {Refusal::DoubleAfterSplit, 3, "House Rules do not allow Doubling Down after a Split."},
        {Refusal::DoubleOnSoft, 3, "House Rules do not allow Doubling Down on Soft Hands."},
        {Refusal::DoubleOnSplitAce, 3,
         "Sorry, You can't Double Down because House Rules don't allow Drawing to a Split Ace."},
        {Refusal::SplitLimit, 1, "House Rules only allow you to split once."},
        {Refusal::SplitLimit, 3, "House Rules only allow you to split 3 times."},
        {Refusal::SplitAfterCard, 3, "You can't split after you've already taken a card."},
        {Refusal::SplitOneCard, 3, ""},
        {Refusal::SplitPairsOnly, 3, "House Rules only allow you to split pairs."},
        {Refusal::SplitSameValueOnly, 3, "House Rules only allow you to split cards with the same value."},
        {Refusal::ResplitAces, 3, "Sorry, House Rules don't allow resplitting of Aces."},
        {Refusal::SurrenderNever, 3, "House Rules do not allow Surrendering."},
        {Refusal::SurrenderFirstTwo, 3, "Sorry, You can only Surrender on your first 2 cards."},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RefusalSentence(c.refusal, c.maxSplits), c.sentence) << static_cast<int>(c.refusal);
}

TEST(PlayCheck, ShapeOfATableHandTellsRankFromValue) {
    test::TestGame t{1};
    auto hand = [&](std::initializer_list<const char*> names) {
        cHand made(*t.game);
        for (const char* name : names) {
            int16_t rank = 0, suit = 0;
            EXPECT_TRUE(cCard::ParseShortName(name, rank, suit)) << name;
            made.Add(std::make_unique<cCard>(cCard::Make(rank, suit)));
        }
        return ShapeOf(made, 2);
    };
    const HandShape kingQueen = hand({"KS", "QH"});
    EXPECT_TRUE(kingQueen.sameValue);
    EXPECT_FALSE(kingQueen.sameRank);
    EXPECT_EQ(kingQueen.hardTotal, 20);
    EXPECT_EQ(kingQueen.handCount, 2);

    const HandShape aceSix = hand({"AS", "6H", "9C"});
    EXPECT_TRUE(aceSix.firstCardAce);
    EXPECT_TRUE(aceSix.holdsAce);
    EXPECT_FALSE(aceSix.sameValue);
    EXPECT_EQ(aceSix.cards, 3);
    EXPECT_EQ(aceSix.hardTotal, 16);

    const HandShape sixAce = hand({"6H", "AS"});
    EXPECT_FALSE(sixAce.firstCardAce);
    EXPECT_TRUE(sixAce.holdsAce);
}

}  // namespace
}  // namespace vd
