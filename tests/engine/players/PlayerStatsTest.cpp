#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "engine/core/CIniManager.h"
#include "engine/players/PlayerFile.h"
#include "engine/players/PlayerStats.h"
#include "support/TestGame.h"

namespace vd {
namespace {

using test::ReadTextFile;
using test::TestGame;
using test::WriteTextFile;

bool ReportedAs(const test::RecordingErrorReporter& errors, const std::string& procedure) {
    return std::any_of(errors.reports.begin(), errors.reports.end(),
                       [&](const std::string& report) { return report.find(procedure) != std::string::npos; });
}

// A current player "Ann" whose file starts with the given entries.
struct PlayerStatsFixture : ::testing::Test {
    TestGame t{9};
    GameState& st = t.st();
    std::filesystem::path file = t.home.Path() / "Data" / "Ann.GAM";

    void PlayerWith(const std::string& entries) {
        WriteTextFile(file, "[Gambler]\r\nName=Ann\r\n" + entries);
        st.PlayerFile = std::make_unique<CIniManager>(file);
        st.bank.CurrentBalance = 1000;
        st.bank.CurrentStake = 100;
    }
    int32_t Stored(const std::string& key) const { return ReadPlayerNumber(CIniManager(file), key, -999); }
};

TEST_F(PlayerStatsFixture, PlayerStatsWritesTheEighteenKeysInOrder) {
    // A file as a reset leaves it, then one won hand at a balance of 1150.
    WriteTextFile(file, "");
    CIniManager player(file);
    WriteResetPlayer(player, "Ann");
    st.PlayerFile = std::make_unique<CIniManager>(file);
    st.bank.CurrentBalance = 1150;
    st.bank.CurrentStake = 250;
    UpdatePlayerStats(*t.game, Outcome::Win, true);
    EXPECT_EQ(ReadTextFile(file),
              "[Gambler]\r\n"
              "Name=Ann\r\n"
              "CurrentBalance=1150\r\n"
              "CurrentStake=250\r\n"
              "BalanceHigh=1150\r\n"
              "BalanceLow=1000\r\n"
              "Wins=1\r\n"
              "Losses=0\r\n"
              "Pushes=0\r\n"
              "BlackJacks=0\r\n"
              "Surrenders=0\r\n"
              "OUWins=0\r\n"
              "OULosses=0\r\n"
              "S7Wins=0\r\n"
              "S7Losses=0\r\n"
              "S7_WinAmount=0\r\n"
              "S7_LossAmount=0\r\n"
              "OU_WinAmount=0\r\n"
              "OU_LossAmount=0\r\n"
              "Hands=1\r\n");
    EXPECT_TRUE(t.errors.reports.empty());
}

TEST_F(PlayerStatsFixture, PlayerStatsEmptyFileGetsAllEighteenKeysInUpdateOrder) {
    WriteTextFile(file, "");
    st.PlayerFile = std::make_unique<CIniManager>(file);
    st.bank.CurrentBalance = 900;
    st.bank.CurrentStake = 50;
    st.round.SideBetSettledAmount = 15;
    UpdatePlayerStats(*t.game, Outcome::SuperSevensLoss, false);
    EXPECT_EQ(ReadTextFile(file),
              "[Gambler]\r\nHands=0\r\nWins=0\r\nLosses=0\r\nPushes=0\r\nBlackJacks=0\r\nSurrenders=0\r\n"
              "CurrentBalance=900\r\nCurrentStake=50\r\nBalanceHigh=900\r\nBalanceLow=0\r\nS7Wins=0\r\n"
              "S7Losses=1\r\nOUWins=0\r\nOULosses=0\r\nOU_LossAmount=0\r\nOU_WinAmount=0\r\n"
              "S7_LossAmount=15\r\nS7_WinAmount=0\r\n");
}

TEST_F(PlayerStatsFixture, PlayerStatsEachOutcomeChangesItsOwnCounters) {
    struct Case {
        int16_t outcome;
        const char* counter;  // nullptr: money only
        const char* amount;
    };
    const Case cases[] = {
        {Outcome::None, nullptr, nullptr},
        {Outcome::Win, "Wins", nullptr},
        {Outcome::Loss, "Losses", nullptr},
        {Outcome::Push, "Pushes", nullptr},
        {Outcome::BlackJack, "BlackJacks", nullptr},
        {Outcome::MoneyMoved, nullptr, nullptr},
        {Outcome::Surrender, "Surrenders", nullptr},
        {Outcome::OverUnderWin, "OUWins", "OU_WinAmount"},
        {Outcome::OverUnderLoss, "OULosses", "OU_LossAmount"},
        {Outcome::SuperSevensWin, "S7Wins", "S7_WinAmount"},
        {Outcome::SuperSevensLoss, "S7Losses", "S7_LossAmount"},
    };
    const char* counters[] = {"Wins",   "Losses",   "Pushes", "BlackJacks", "Surrenders",
                              "OUWins", "OULosses", "S7Wins", "S7Losses"};
    const char* amounts[] = {"OU_WinAmount", "OU_LossAmount", "S7_WinAmount", "S7_LossAmount"};
    for (const Case& c : cases) {
        PlayerWith(
            "Wins=2\r\nLosses=2\r\nPushes=2\r\nBlackJacks=2\r\nSurrenders=2\r\nOUWins=2\r\nOULosses=2\r\n"
            "S7Wins=2\r\nS7Losses=2\r\nOU_WinAmount=40\r\nOU_LossAmount=40\r\nS7_WinAmount=40\r\n"
            "S7_LossAmount=40\r\n");
        st.round.SideBetSettledAmount = 25;
        UpdatePlayerStats(*t.game, c.outcome, false);
        for (const char* key : counters)
            EXPECT_EQ(Stored(key), c.counter && std::string(key) == c.counter ? 3 : 2)
                << "outcome " << c.outcome << " " << key;
        for (const char* key : amounts)
            EXPECT_EQ(Stored(key), c.amount && std::string(key) == c.amount ? 65 : 40)
                << "outcome " << c.outcome << " " << key;
        EXPECT_EQ(st.round.SideBetSettledAmount, 0);
    }
    EXPECT_TRUE(t.errors.reports.empty());
}

TEST_F(PlayerStatsFixture, PlayerStatsHandsIsAlwaysTheSumOfResults) {
    struct Case {
        const char* entries;
        int16_t outcome;
        bool countHand;
        int32_t hands;
    };
    const Case cases[] = {
        {"Hands=17\r\nWins=3\r\nLosses=1\r\nPushes=0\r\n", Outcome::Win, true, 5},
        {"Hands=4\r\nWins=3\r\nLosses=1\r\n", Outcome::None, true, 4},          // counted, then set to the sum
        {"Wins=3\r\nLosses=1\r\nPushes=2\r\n", Outcome::MoneyMoved, false, 6},  // no Hands stored yet
        {"Hands=0\r\n", Outcome::BlackJack, true, 0},  // a blackjack is not a result of its own
    };
    for (const Case& c : cases) {
        PlayerWith(c.entries);
        UpdatePlayerStats(*t.game, c.outcome, c.countHand);
        EXPECT_EQ(Stored("Hands"), c.hands) << c.entries;
    }
}

TEST_F(PlayerStatsFixture, PlayerStatsBalanceMarksFollowTheBalance) {
    struct Case {
        int32_t balance;
        int32_t high, low;
    };
    const Case cases[] = {{1500, 1500, 800}, {700, 1200, 700}, {1000, 1200, 800}, {-50, 1200, -50}};
    for (const Case& c : cases) {
        PlayerWith("BalanceHigh=1200\r\nBalanceLow=800\r\n");
        st.bank.CurrentBalance = c.balance;
        st.bank.CurrentStake = 75;
        UpdatePlayerStats(*t.game, Outcome::MoneyMoved, false);
        EXPECT_EQ(Stored("CurrentBalance"), c.balance);
        EXPECT_EQ(Stored("CurrentStake"), 75);
        EXPECT_EQ(Stored("BalanceHigh"), c.high) << c.balance;
        EXPECT_EQ(Stored("BalanceLow"), c.low) << c.balance;
    }
}

TEST_F(PlayerStatsFixture, PlayerStatsWinLoseSoundsWithAndWithoutPlayer) {
    struct Case {
        bool player;
        int16_t winLoseSounds;
        int16_t outcome;
        const char* sound;  // nullptr: none
    };
    const Case cases[] = {
        {true, 1, Outcome::Win, "sound: \\win.wav"},
        {true, 1, Outcome::Loss, "sound: \\Lose.wav"},
        {false, 1, Outcome::Win, "sound: \\win.wav"},
        {false, 1, Outcome::Loss, "sound: \\Lose.wav"},
        {true, 0, Outcome::Win, nullptr},
        {false, 0, Outcome::Loss, nullptr},
        {true, 1, Outcome::Push, nullptr},
        {true, 1, Outcome::OverUnderWin, nullptr},
    };
    for (const Case& c : cases) {
        t.view.events.clear();
        if (c.player)
            PlayerWith("");
        else
            st.PlayerFile.reset();
        st.table.WinLoseSounds = c.winLoseSounds;
        st.table.Sounds = 0;  // the win and lose sounds have their own option
        UpdatePlayerStats(*t.game, c.outcome, true);
        if (c.sound) {
            EXPECT_EQ(t.view.events, std::vector<std::string>{c.sound});
        } else {
            EXPECT_TRUE(t.view.events.empty()) << c.outcome;
        }
    }
}

TEST_F(PlayerStatsFixture, PlayerStatsNoPlayerWritesNoFile) {
    st.PlayerFile.reset();
    st.round.SideBetSettledAmount = 30;
    UpdatePlayerStats(*t.game, Outcome::Win, true);
    EXPECT_FALSE(std::filesystem::exists(file));
    EXPECT_TRUE(std::filesystem::is_empty(t.home.Path() / "Data"));
}

TEST_F(PlayerStatsFixture, PlayerStatsNothingWhileDrillsAreOpen) {
    PlayerWith("Wins=3\r\n");
    const std::string before = ReadTextFile(file);
    st.DrillsOpen = true;
    st.table.WinLoseSounds = 1;
    st.round.SideBetSettledAmount = 30;
    UpdatePlayerStats(*t.game, Outcome::Win, true);
    EXPECT_EQ(ReadTextFile(file), before);
    EXPECT_TRUE(t.view.events.empty());
    EXPECT_EQ(st.round.SideBetSettledAmount, 30);
}

TEST_F(PlayerStatsFixture, PlayerStatsUnreadableStatisticStopsWithFileUntouched) {
    const char* bad[] = {"Wins=lots\r\n", "S7_WinAmount=12abc\r\n", "BalanceLow=--5\r\n", "Losses=99999999999\r\n",
                         "Wins=2147483647\r\n" /* one more overflows */};
    for (const char* entries : bad) {
        t.errors.reports.clear();
        t.view.events.clear();
        PlayerWith(entries);
        st.table.WinLoseSounds = 1;
        st.round.SideBetSettledAmount = 30;
        const std::string before = ReadTextFile(file);
        UpdatePlayerStats(*t.game, Outcome::Win, true);
        EXPECT_EQ(ReadTextFile(file), before) << entries;
        EXPECT_TRUE(ReportedAs(t.errors, "theGame.UpdatePlayerStats")) << entries;
        EXPECT_EQ(st.round.SideBetSettledAmount, 30);
    }
}

// The balance and stake written come from the game; a stored one that is
// not a number is reported and left as it is, like every other figure.
TEST_F(PlayerStatsFixture, PlayerStatsBalanceKeysAreTakenFromTheGame) {
    PlayerWith("CurrentBalance=900\r\nCurrentStake=80\r\nHands=2.5\r\nWins=1.5\r\n");
    st.bank.CurrentBalance = 640;
    UpdatePlayerStats(*t.game, Outcome::Push, false);
    EXPECT_TRUE(t.errors.reports.empty());
    EXPECT_EQ(Stored("CurrentBalance"), 640);
    EXPECT_EQ(Stored("Wins"), 2);  // 1.5 read as 2
    EXPECT_EQ(Stored("Hands"), 3);

    for (const char* bad : {"CurrentBalance=garbage\r\n", "CurrentStake=abc\r\n"}) {
        PlayerWith(bad);
        const std::string before = ReadTextFile(file);
        UpdatePlayerStats(*t.game, Outcome::Push, false);
        EXPECT_EQ(ReadTextFile(file), before) << bad;
        EXPECT_TRUE(ReportedAs(t.errors, "theGame.UpdatePlayerStats")) << bad;
    }
}

// A player file its user made read-only is not written; the user is told
// once, not after every hand.
TEST_F(PlayerStatsFixture, AReadOnlyPlayerFileIsLeftAndReportedOnce) {
    PlayerWith("Hands=1\r\nWins=1\r\n");
    std::filesystem::permissions(file, std::filesystem::perms::owner_read);
    const std::string before = ReadTextFile(file);
    for (int hand = 0; hand < 3; ++hand) UpdatePlayerStats(*t.game, Outcome::Win, true);
    EXPECT_EQ(ReadTextFile(file), before);
    ASSERT_EQ(t.errors.reports.size(), 1u);
    EXPECT_NE(t.errors.reports[0].find("read-only"), std::string::npos) << t.errors.reports[0];
    std::filesystem::permissions(file, std::filesystem::perms::owner_write, std::filesystem::perm_options::add);
}

TEST_F(PlayerStatsFixture, PlayerStatsDebugWarnsOfAZeroStake) {
    PlayerWith("Hands=1\r\nWins=1\r\nBalanceHigh=1000\r\nBalanceLow=1000\r\n");
    st.options.Debug = true;
    st.bank.CurrentStake = 0;
    st.bank.CurrentBalance = 980;
    UpdatePlayerStats(*t.game, Outcome::Loss, true);
    EXPECT_TRUE(
        t.view.Has("box: Yikes! | CurrentStake=0\r\nCurrentBalance= 980\r\nBalanceHigh= 1000\r\nBalanceLow= 980\r\n"
                   "Hands= 2\r\nWins= 1\r\nLosses= 1\r\nPushes= 0\r\nBlackJacks= 0\r\nSurrenders= 0"));
    EXPECT_EQ(Stored("Losses"), 1);  // the warning does not stop the update

    t.view.events.clear();
    st.bank.CurrentStake = 10;
    UpdatePlayerStats(*t.game, Outcome::None, false);
    EXPECT_FALSE(t.view.HasPrefix("box: "));
}

}  // namespace
}  // namespace vd
