#include "engine/analysis/GameInPlay.h"

#include <gtest/gtest.h>

#include "support/TableScenario.h"

namespace vd::analysis {
namespace {

TEST(GameInPlay, RulesInForceFollowTheGameState) {
    test::TableScenario t;
    t.st.rules.splitByValue = true;
    t.st.rules.maxSplits = 2;
    t.st.rules.doubleOn = DoubleOn::NineToEleven;
    t.st.rules.peek = Peek::UnderAceOrTen;
    t.st.rules.hitSoft17 = true;
    t.st.rules.drawToSplitAces = false;
    t.st.rules.noHoleCard = true;
    const Rules rules = RulesInForce(t.st);
    EXPECT_TRUE(rules.splitByValue && rules.hitSoft17 && rules.surrender && rules.noHoleCard);
    EXPECT_EQ(rules.maxSplits, 2);
    EXPECT_EQ(rules.doubleOn, DoubleOn::NineToEleven);
    EXPECT_EQ(rules.peek, Peek::UnderAceOrTen);
    EXPECT_FALSE(rules.drawToSplitAces || rules.doubleAnyNumber);
    EXPECT_EQ(FullShoe(t.st).Total(), 52);
}

// What the trip stake calculator starts from: the exact value of the game's
// own rules and decks. Six decks cost the player about half a percent more
// than one under the same rules (published tables: 0.45 to 0.55).
TEST(GameInPlay, ExactExpectationFollowsTheGamesDecks) {
    test::TableScenario t;
    t.st.table.NumDecks = 1;
    const std::optional<double> oneDeck = ExactExpectationPercent(t.st);
    t.st.table.NumDecks = 6;
    const std::optional<double> sixDecks = ExactExpectationPercent(t.st);
    ASSERT_TRUE(oneDeck && sixDecks);
    EXPECT_NEAR(*oneDeck - *sixDecks, 0.5, 0.1);
}

// The hand on the table, the up card, and every card the player has not
// seen: the shoe's and the hidden hole card.
TEST(GameInPlay, TheHandOnTheTable) {
    test::TableScenario t;
    EXPECT_FALSE(CurrentHandInPlay(t.st));
    t.Deal(10, {"TS", "6D", "KH", "9C"});
    const auto hand = CurrentHandInPlay(t.st);
    ASSERT_TRUE(hand);
    EXPECT_EQ(hand->cards, (std::vector<int>{kTen, kTen}));
    EXPECT_EQ(hand->up, 5);
    EXPECT_EQ(hand->hands, 1);
    EXPECT_FALSE(hand->tensOfOneRank);
    EXPECT_EQ(hand->shoe.Total(), 49);
    EXPECT_EQ(hand->shoe.counts[kTen], 14);
    EXPECT_EQ(hand->shoe.counts[5], 3);
    EXPECT_EQ(hand->shoe.counts[8], 4);  // the hole card is still unseen

    // A ten and a King are no pair by rank: no split is offered.
    const auto plays = ValuePlays(RulesInForce(t.st), *hand).value();
    for (const PlayValue& play : plays) EXPECT_NE(play.play, Play::Split);
    EXPECT_GT(plays.front().expectedValue, 0.6);
}

}  // namespace
}  // namespace vd::analysis
