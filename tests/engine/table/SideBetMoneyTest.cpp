// Side bets are the player's money like the main bet: what they win or lose
// reaches the bank balance and the player's file, and a new game keeps it.
#include <gtest/gtest.h>

#include "engine/core/cHands.h"
#include "engine/session/TableStartUp.h"
#include "engine/table/SideBets.h"
#include "support/TableScenario.h"

namespace vd::test {
namespace {

struct SideBetMoney : ::testing::Test {
    TableScenario t;
    SideBetMoney() {
        t.st.rules.insurance = false;
        t.UsePlayer(1000, 100);
        t.StartGame();
    }
    int32_t FileBalance() const { return std::stoi(t.PlayerSetting("CurrentBalance")); }
};

TEST_F(SideBetMoney, SuperSevensWinReachesTheBankAndOutlivesANewGame) {
    t.st.rules.sideBet = SideBet::SuperSevens;
    t.game.sideBets().SideBet_Up();
    EXPECT_EQ(t.st.bank.CurrentBalance, 999);
    EXPECT_EQ(FileBalance(), 999);
    // 7 7 (different suits) pay 50 at the deal, a third 7 tops up to 500;
    // 21 beats the dealer's 19 for 10 more.
    t.Deal(10, {"7H", "9D", "7C", "TH", "7S"});
    t.table.DealToPlayer();
    EXPECT_FALSE(t.st.round.HandInProgress);
    EXPECT_TRUE(t.view.Has("message: $500 Super Sevens Winner!"));
    EXPECT_EQ(t.st.bank.TableBalance, 100 - 1 + 500 + 10);
    EXPECT_EQ(t.st.bank.CurrentBalance, 1000 - 1 + 500 + 10);
    EXPECT_EQ(FileBalance(), 1509);
    EXPECT_EQ(t.PlayerSetting("BalanceHigh"), "1509");
    EXPECT_EQ(t.PlayerSetting("S7_WinAmount"), "500");

    t.table.NewGame();
    EXPECT_EQ(t.st.bank.CurrentBalance, 1509);
    EXPECT_EQ(t.st.bank.TableBalance, 100);
}

TEST_F(SideBetMoney, LostOverUnderBetLeavesTheBank) {
    t.st.rules.sideBet = SideBet::OverUnder13;
    t.game.sideBets().ChooseOverUnder(1);  // over 13
    t.st.round.Bet = 10;
    t.game.sideBets().SideBet_Up();  // 5 on over
    // T 2 is 12: the side bet loses; 12 against 17 loses the main bet too.
    t.Deal(10, {"TS", "TD", "2C", "7H"});
    t.table.Stand();
    EXPECT_FALSE(t.st.round.HandInProgress);
    EXPECT_EQ(t.st.bank.TableBalance, 85);
    EXPECT_EQ(t.st.bank.CurrentBalance, 985);
    EXPECT_EQ(FileBalance(), 985);
    EXPECT_EQ(t.PlayerSetting("BalanceLow"), "985");
    EXPECT_EQ(t.PlayerSetting("OU_LossAmount"), "5");

    t.table.NewGame();
    EXPECT_EQ(t.st.bank.CurrentBalance, 985);
}

TEST_F(SideBetMoney, SideBetLaidBetweenHandsComesBackWithANewGameOrAtClosing) {
    t.st.rules.sideBet = SideBet::SuperSevens;
    t.game.sideBets().SideBet_Up();
    EXPECT_EQ(FileBalance(), 999);
    t.table.NewGame();
    EXPECT_EQ(t.st.round.SideBetAmount, 0);
    EXPECT_EQ(t.st.bank.CurrentBalance, 1000);
    EXPECT_EQ(FileBalance(), 1000);

    t.game.sideBets().SideBet_Up();
    EXPECT_EQ(FileBalance(), 999);
    EXPECT_TRUE(TableMayClose(t.game));
    EXPECT_EQ(FileBalance(), 1000);
}

// A side bet can take all the table money; a bet laid from the empty table
// lays nothing, so chips added once the side bet is taken back must be laid
// before they are dealt.
TEST_F(SideBetMoney, NothingIsLaidFromAnEmptyTable) {
    t.st.rules.sideBet = SideBet::OverUnder13;
    for (int i = 0; i < 20; ++i) t.game.sideBets().SideBet_Up();
    ASSERT_EQ(t.st.bank.TableBalance, 0);
    t.game.chips().LayBet();
    EXPECT_FALSE(t.st.round.BetPlaced);
    for (int i = 0; i < 19; ++i) t.game.sideBets().SideBet_Down();
    t.game.chips().AdjustPlayersBet(1, 5);
    t.Stack({"TS", "7D", "9C", "8H"});
    t.table.NewHand();
    EXPECT_FALSE(t.st.round.HandInProgress) << "a bet that never left the table was dealt";

    t.game.chips().LayBet();
    t.table.NewHand();
    ASSERT_TRUE(t.st.round.HandInProgress);
    EXPECT_EQ(t.st.bank.TableBalance + t.st.round.PlayerHand->Bet() + t.st.round.SideBetAmount, 100);
    EXPECT_EQ(t.st.bank.CurrentBalance - t.st.bank.TableBalance, 900);
}

}  // namespace
}  // namespace vd::test
