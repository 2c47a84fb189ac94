#include <gtest/gtest.h>

#include <filesystem>

#include "RecordingPrompts.h"
#include "engine/core/CIniManager.h"
#include "engine/players/BankModel.h"
#include "engine/players/PlayerAccounts.h"
#include "engine/players/PlayerFile.h"
#include "engine/session/GameSession.h"
#include "support/TestGame.h"

namespace vd {
namespace {

using test::TestGame;
using test::WriteTextFile;

// Two players, Ann and Bob, Bob current with a game at the table.
struct BankFixture : ::testing::Test {
    TestGame t{3};
    GameState& st = t.st();
    test::RecordingPrompts prompts;
    std::filesystem::path data = t.home.Path() / "Data";

    BankFixture() {
        t.game->OpenSettingsStores();
        CreatePlayer(*t.game, "Ann", 1000, 100, 1700000000);
        CreatePlayer(*t.game, "Bob", 2000, 300, 1700000000);
        st.bank.CurrentStake = 300;
        st.bank.TableBalance = 300;
    }
    BankModel Opened() {
        BankModel bank(*t.game, prompts, CurrencyStyle{});
        bank.Load();
        return bank;
    }
    std::string Current() const { return StoredCurrentPlayer(st.ProgramSettings); }
};

TEST_F(BankFixture, OpeningSelectsTheCurrentPlayerOrTheFirst) {
    BankModel bank = Opened();
    EXPECT_EQ(bank.Names(), (std::vector<std::string>{"Ann", "Bob"}));
    EXPECT_EQ(bank.SelectedName(), "Bob");
    EXPECT_EQ(bank.Statistics().currentBalance, "$2,000.00");

    // With no player current, the first one is selected, and so made current.
    st.PlayerFile.reset();
    BankModel fresh = Opened();
    EXPECT_EQ(fresh.SelectedName(), "Ann");
    EXPECT_EQ(Current(), "Ann");
    ASSERT_TRUE(st.PlayerFile);
    EXPECT_EQ(st.PlayerFile->Path(), data / "Ann.GAM");
}

TEST_F(BankFixture, StatisticsAsTheFileHoldsThem) {
    WriteTextFile(data / "Bob.GAM",
                  "[Gambler]\r\nName=Bob\r\nHands=99\r\nWins=5\r\nLosses=2\r\nPushes=1\r\nBlackJacks=1\r\n"
                  "Surrenders=0\r\nCurrentBalance=12345\r\nCurrentStake=250\r\nBalanceHigh=15000\r\n"
                  "BalanceLow=-20\r\nS7Wins=1\r\nS7Losses=2\r\nS7_WinAmount=75\r\nS7_LossAmount=10\r\n");
    const BankModel bank = Opened();
    const StatisticsView& s = bank.Statistics();
    EXPECT_EQ(s.name, "Bob");
    EXPECT_EQ(s.handsPlayed, "8");  // the results, not the stored Hands
    EXPECT_EQ(s.wins, "5 (62.50%)");
    EXPECT_EQ(s.losses, "2 (25.00%)");
    EXPECT_EQ(s.pushes, "1 (12.50%)");
    EXPECT_EQ(s.blackJacks, "1 (12.50%)");
    EXPECT_EQ(s.surrenders, "0 (00.00%)");
    EXPECT_EQ(s.currentBalance, "$12,345.00");
    EXPECT_EQ(s.currentStake, "$250.00");
    EXPECT_EQ(s.balanceHigh, "$15,000.00");
    EXPECT_EQ(s.balanceLow, "-$20.00");
    EXPECT_EQ(s.superSevensWon + " " + s.superSevensWonShare + " " + s.superSevensLost + " " + s.superSevensLostShare,
              "$75 33% $10 67%");
    EXPECT_EQ(s.overUnderWon + " " + s.overUnderWonShare + " " + s.overUnderLost + " " + s.overUnderLostShare,
              "$0 0% $0 0%");
}

TEST_F(BankFixture, ABadStatisticIsReportedAndShowsNothing) {
    WriteTextFile(data / "Bob.GAM", "[Gambler]\r\nName=Bob\r\nWins=lots\r\n");
    EXPECT_EQ(Opened().Statistics().wins, "");
    ASSERT_FALSE(t.errors.reports.empty());
    EXPECT_NE(t.errors.reports.back().find("frmBank.GetPlayerStats"), std::string::npos);
}

TEST_F(BankFixture, ClosingWithoutAChangeLeavesTheGame) {
    BankModel bank = Opened();
    EXPECT_EQ(bank.Closing(), BankClosing::Close);
}

TEST_F(BankFixture, ClosingAfterAChangeStartsANewGame) {
    BankModel changedPlayer = Opened();
    changedPlayer.SelectPlayer(0);
    EXPECT_EQ(Current(), "Ann");  // at once
    EXPECT_EQ(changedPlayer.Closing(), BankClosing::CloseAndStartNewGame);

    MakePlayerCurrent(*t.game, "Bob");
    BankModel changedStake = Opened();
    changedStake.ChangeStake(2000, 400);
    EXPECT_EQ(st.bank.CurrentStake, 400);
    EXPECT_EQ(changedStake.Closing(), BankClosing::CloseAndStartNewGame);
}

TEST_F(BankFixture, ClosingWithNoPlayerAsksToSelectOne) {
    BankModel bank = Opened();
    prompts.answers = {true};
    bank.DeleteSelectedPlayer();  // Bob
    prompts.answers = {true, false};
    EXPECT_EQ(bank.Closing(), BankClosing::StayOpen);
    EXPECT_EQ(bank.Closing(), BankClosing::CloseAndStartNewGame);
    EXPECT_EQ(prompts.shown.back(),
              "question: Attention | You have no Current Player selected. \r\nStatistics can't be saved if you have "
              "no Player selected.\r\nDo you want to Select a Current Player now? -> no");
}

TEST_F(BankFixture, NoChangeOfPlayerDuringAHand) {
    st.round.HandInProgress = true;
    BankModel bank = Opened();
    bank.SelectPlayer(0);
    EXPECT_EQ(bank.Closing(), BankClosing::StayOpen);
    EXPECT_EQ(prompts.shown.back(),
              "box: Attention | Sorry...You can't change players in the middle of a hand.  Please switch back to Bob "
              "and \r\n finish the hand on the table first.");
    bank.SelectPlayer(1);
    EXPECT_EQ(bank.Closing(), BankClosing::Close);
    // Nothing changed: no new game follows, and the next one still asks
    // whether to finish the hand.
    EXPECT_FALSE(st.round.SkipFinishHandQuestion);
}

TEST_F(BankFixture, ANewGameDuringAHandDoesNotAskToFinishIt) {
    st.round.HandInProgress = true;
    BankModel bank = Opened();
    prompts.answers = {true};
    bank.ResetSelectedPlayer();
    EXPECT_EQ(bank.Closing(), BankClosing::CloseAndStartNewGame);
    EXPECT_TRUE(st.round.SkipFinishHandQuestion);
}

// The reset mark lasts until the dialog closes, also when another dialog was
// opened and closed from the bank after the reset: a table left playing with
// the old money would write it back into the reset file.
TEST_F(BankFixture, AResetAlwaysStartsANewGame) {
    BankModel bank = Opened();
    prompts.answers = {true};
    bank.ResetSelectedPlayer();
    EXPECT_TRUE(bank.ResetMarked());
    ASSERT_TRUE(bank.StakeRequest());  // the stakes dialog, closed with Cancel
    st.bank.CurrentStake = 100;
    EXPECT_EQ(bank.Closing(), BankClosing::CloseAndStartNewGame);
}

TEST_F(BankFixture, ResetAsksFirstAndShowsTheStartingMoney) {
    WriteTextFile(data / "Bob.GAM", "[Gambler]\r\nName=Bob\r\nWins=4\r\nCurrentBalance=50\r\n");
    BankModel bank = Opened();
    prompts.answers = {false};
    bank.ResetSelectedPlayer();
    EXPECT_EQ(prompts.shown.back(),
              "question: Attention | Are you sure you want to reset all statistics for Bob? -> no");
    EXPECT_EQ(ReadPlayerNumber(CIniManager(data / "Bob.GAM"), "Wins"), 4);
    EXPECT_FALSE(bank.ResetMarked());

    prompts.answers = {true};
    bank.ResetSelectedPlayer();
    EXPECT_EQ(ReadPlayerNumber(CIniManager(data / "Bob.GAM"), "Wins"), 0);
    const StatisticsView& s = bank.Statistics();
    EXPECT_EQ(s.currentBalance + " " + s.balanceHigh + " " + s.balanceLow + " " + s.currentStake,
              "$1,000.00 $1,000.00 $1,000.00 $100.00");
    // The counts and the side bets in the pane's usual formats, as for any
    // player with no hands played.
    EXPECT_EQ(s.handsPlayed, "0");
    EXPECT_EQ(s.wins, "0 (00.00%)");
    EXPECT_EQ(s.surrenders, "0 (00.00%)");
    EXPECT_EQ(s.superSevensWon + " " + s.superSevensWonShare + " " + s.overUnderLost + " " + s.overUnderLostShare,
              "$0 0% $0 0%");
    // The chart starts again at the starting balance.
    ASSERT_EQ(s.chart.points.size(), 1u);
    EXPECT_EQ(s.chart.points.back(), (ChartPoint{0, 1000}));
}

TEST_F(BankFixture, DeleteAsksFirst) {
    BankModel bank = Opened();
    prompts.answers = {false};
    bank.DeleteSelectedPlayer();
    EXPECT_EQ(prompts.shown.back(),
              "question: Attention | Are you sure you want to delete this Player?\r\nAll statistics will be lost. -> "
              "no");
    EXPECT_TRUE(std::filesystem::exists(data / "Bob.GAM"));
    prompts.answers = {true};
    bank.DeleteSelectedPlayer();
    EXPECT_FALSE(std::filesystem::exists(data / "Bob.GAM"));
    EXPECT_EQ(bank.Names(), std::vector<std::string>{"Ann"});
    EXPECT_EQ(bank.SelectedIndex(), -1);
    EXPECT_EQ(bank.Statistics().name, "");
    EXPECT_FALSE(st.PlayerFile);
}

TEST_F(BankFixture, StakesDialogBoxes) {
    WriteTextFile(data / "Bob.GAM", "[Gambler]\r\nName=Bob\r\nCurrentBalance=0\r\nCurrentStake=250000\r\n");
    BankModel bank = Opened();
    std::optional<StakeBoxes> form = bank.StakeRequest();
    ASSERT_TRUE(form);
    EXPECT_EQ(form->boxes.name, "Bob");
    EXPECT_EQ(form->boxes.balance, "0");
    EXPECT_EQ(form->boxes.stake, "100000");
    EXPECT_TRUE(form->balanceEnabled);

    WriteTextFile(data / "Bob.GAM", "[Gambler]\r\nName=Bob\r\n");
    form = bank.StakeRequest();
    ASSERT_TRUE(form);
    EXPECT_EQ(form->boxes.balance + "/" + form->boxes.stake, "1000/100");
    EXPECT_FALSE(form->balanceEnabled);
}

TEST_F(BankFixture, NothingWhileTheDealerPlays) {
    BankModel bank = Opened();
    st.round.DealerPlaying = true;
    prompts.answers = {true, true};
    EXPECT_FALSE(bank.NewPlayerRequest());
    EXPECT_FALSE(bank.StakeRequest());
    bank.ResetSelectedPlayer();
    bank.DeleteSelectedPlayer();
    EXPECT_TRUE(prompts.shown.empty());
    bank.SelectPlayer(0);  // the list still answers: a click only changes the current player
    EXPECT_EQ(bank.Closing(), BankClosing::Close);
}

TEST_F(BankFixture, ANewPlayerIsSelectedAndShown) {
    BankModel bank = Opened();
    ASSERT_TRUE(bank.NewPlayerRequest());
    EXPECT_EQ(bank.NewPlayerRequest()->balance, "1000");
    bank.AddPlayer("Cy", 700, 70);
    EXPECT_EQ(bank.Names(), (std::vector<std::string>{"Ann", "Bob", "Cy"}));
    EXPECT_EQ(bank.SelectedName(), "Cy");
    EXPECT_EQ(bank.Statistics().currentBalance, "$700.00");
    EXPECT_EQ(bank.Statistics().winRate, "-");
    EXPECT_EQ(Current(), "Cy");
}

TEST_F(BankFixture, Help) {
    BankModel bank = Opened();
    bank.Help();
    ASSERT_EQ(prompts.shown.size(), 1u);
    EXPECT_EQ(prompts.shown[0],
              "help: This screen allows you to keep track of statistics for different players. These totals are "
              "cumulative for all games played. Statistics are saved after every play so you don't have to worry "
              "about saving your game or quitting in the middle of a game. If you change players or change the bank "
              "balance or playing stake for a player, a new game will be started automatically as soon as you "
              "click OK.");
}

}  // namespace
}  // namespace vd
