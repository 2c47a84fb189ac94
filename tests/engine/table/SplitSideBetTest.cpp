// An Over/Under 13 bet is on the two cards dealt, even when the pair is split.

#include <gtest/gtest.h>

#include "engine/core/cHands.h"
#include "engine/table/SideBets.h"
#include "support/TableScenario.h"

namespace vd {
namespace {

TEST(SplitSideBet, OverUnderIsDecidedOnTheDealtPairBeforeASplit) {
    test::TableScenario s;
    s.st.rules.sideBet = SideBet::OverUnder13;
    s.StartGame();
    s.game.sideBets().ChooseOverUnder(1);  // over 13
    s.st.round.Bet = 10;
    s.game.sideBets().SideBet_Up();  // 5 on over
    ASSERT_EQ(s.st.round.SideBetAmount, 5);

    // 8-8 (16, over) against a 6; after the split the first hand is 8-2 (10,
    // under), which must not decide the bet.
    s.Deal(10, {"8S", "6D", "8H", "TC", "2C", "3D"});
    const int32_t afterDeal = s.st.bank.TableBalance;
    s.table.Split();
    ASSERT_EQ(s.st.round.PlayerHands->Count(), 2);
    EXPECT_EQ(s.st.bank.TableBalance, afterDeal - 10 + 10);  // the second stake out, twice the side bet in
    EXPECT_EQ(s.st.round.SideBetAmount, 0);
    EXPECT_TRUE(s.view.Has("ou: won"));

    // The dealer's play finds no side bet standing: nothing is paid again.
    s.Stack({"9C"});
    s.table.Stand();
    s.table.Stand();
    EXPECT_FALSE(s.st.round.HandInProgress);
    EXPECT_EQ(s.view.CountOf("ou: won"), 1);
}

}  // namespace
}  // namespace vd
