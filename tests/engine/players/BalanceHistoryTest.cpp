#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/CIniManager.h"
#include "engine/core/cChips.h"
#include "engine/players/BalanceHistory.h"
#include "engine/players/PlayerAccounts.h"
#include "engine/players/PlayerStats.h"
#include "support/TestGame.h"

namespace vd {
namespace {

using test::ReadTextFile;
using test::TestGame;
using test::WriteTextFile;

constexpr std::time_t kStart = 1700000000;
constexpr std::time_t kMinute = 60;

TEST(BalanceHistory, EverySettledHandIsALine) {
    std::vector<BalancePoint> h{{kStart, 0, 1000}};  // a new player
    // A bet laid: money on the felt, no result yet.
    h = WithResult(h, {kStart + kMinute, 0, 990}, true);
    ASSERT_EQ(h.size(), 1u);
    // The first hand settles, and its chips come back.
    h = WithResult(h, {kStart + 2 * kMinute, 1, 990}, false);
    h = WithResult(h, {kStart + 2 * kMinute, 1, 1010}, false);
    ASSERT_EQ(h.size(), 2u);
    EXPECT_EQ(h[1], (BalancePoint{kStart + 2 * kMinute, 1, 1010}));
    // Every later hand a line of its own, with or without a pause.
    h = WithResult(h, {kStart + 3 * kMinute, 2, 1030}, false);
    h = WithResult(h, {kStart + 50 * kMinute, 3, 1020}, false);
    ASSERT_EQ(h.size(), 4u);
    EXPECT_TRUE(IsPlayLine(h, 3));
    EXPECT_EQ(h[3], (BalancePoint{kStart + 50 * kMinute, 3, 1020}));
    // The same figures again change nothing.
    EXPECT_EQ(WithResult(h, {kStart + 51 * kMinute, 3, 1020}, false), h);
}

TEST(BalanceHistory, WinRateLeavesDepositsOut) {
    std::vector<BalancePoint> h{{kStart, 0, 1000}};
    EXPECT_FALSE(WinRatePer100Hands(h));
    h.push_back({kStart + kMinute, 50, 1100});                   // +100 in 50 hands
    h = WithBalanceChange(h, {kStart + 2 * kMinute, 50, 5000});  // a deposit: not play
    EXPECT_FALSE(IsPlayLine(h, 2));
    h = WithResult(h, {kStart + 60 * kMinute, 200, 4850}, false);  // -150 in 150 hands
    ASSERT_EQ(h.size(), 4u);
    EXPECT_DOUBLE_EQ(*WinRatePer100Hands(h), 100.0 * -50 / 200);
}

// A history kept one line per session reads as before, and new hands add
// their lines after it.
TEST(BalanceHistory, SessionHistoriesStillRead) {
    TestGame t;
    const auto file = t.home.Path() / "Data" / "Bob.history";
    WriteTextFile(file, "2023-11-14 22:13:20,0,1000\r\n2023-11-15 21:40:00,60,1085\r\n2023-11-18 23:05:00,150,940\r\n");
    std::vector<BalancePoint> h = ReadBalanceHistory(file);
    ASSERT_EQ(h.size(), 3u);
    EXPECT_DOUBLE_EQ(*WinRatePer100Hands(h), 100.0 * -60 / 150);
    AppendBalanceLine(file, {kStart, 151, 950});
    h = ReadBalanceHistory(file);
    ASSERT_EQ(h.size(), 4u);
    EXPECT_EQ(h[3], (BalancePoint{kStart, 151, 950}));
    EXPECT_EQ(ReadLastBalanceLines(file, 2), (std::vector<BalancePoint>{h[2], h[3]}));
    // A last line cut short (a crash mid-write) is passed over, and the next
    // line starts on a line of its own.
    std::ofstream(file, std::ios::binary | std::ios::app) << "2023-11-19 20:";
    AppendBalanceLine(file, {kStart + kMinute, 152, 960});
    h = ReadBalanceHistory(file);
    ASSERT_EQ(h.size(), 5u);
    EXPECT_EQ(h.back().balance, 960);
}

// The last lines come from the file's end, however long the history.
TEST(BalanceHistory, LastLinesOfALongHistory) {
    TestGame t;
    const auto file = t.home.Path() / "Data" / "Long.history";
    std::vector<BalancePoint> h;
    for (int64_t hand = 0; hand <= 5000; ++hand) h.push_back({kStart + hand * kMinute, hand, 1000 + hand % 7});
    WriteBalanceHistory(file, h);
    EXPECT_EQ(ReadLastBalanceLines(file, 2), (std::vector<BalancePoint>{h[4999], h[5000]}));
    EXPECT_EQ(ReadLastBalanceLines(file, 1), (std::vector<BalancePoint>{h[5000]}));
    EXPECT_TRUE(ReadLastBalanceLines(t.home.Path() / "Data" / "None.history", 2).empty());
}

TEST(BalanceHistory, LinesInTheFile) {
    TestGame t;
    const auto file = t.home.Path() / "Data" / "Ann.history";
    const std::vector<BalancePoint> h{{kStart, 0, 1000}, {kStart + 3600, 12, -40}};
    WriteBalanceHistory(file, h);
    const std::string text = ReadTextFile(file);
    // Date and time (local), hands, balance; one line each.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 2);
    EXPECT_NE(text.find(",12,-40\r\n"), std::string::npos);
    EXPECT_EQ(ReadBalanceHistory(file), h);
    // A line that is not a record is passed over.
    WriteTextFile(file, "2023-11-14 22:13:20,0,1000\ngarbage\n2023-11-14 23:13:20,12,x\n2023-11-14 23:13:20,12,7\n");
    EXPECT_EQ(ReadBalanceHistory(file).size(), 2u);
    EXPECT_EQ(BalanceHistoryPath(t.home.Path() / "Data" / "Bob.GAM"), t.home.Path() / "Data" / "Bob.history");
}

// Played through the statistics update: the current player's history follows.
TEST(BalanceHistory, RecordedWithTheStatistics) {
    TestGame t;
    GameState& st = t.st();
    t.game->OpenSettingsStores();
    CreatePlayer(*t.game, "Ann", 1000, 100, CurrentTime());
    const auto file = t.home.Path() / "Data" / "Ann.history";

    st.bank.CurrentBalance = 990;  // the bet laid
    st.round.BettedChips = std::make_unique<cChips>();
    st.round.BettedChips->Add()->Value = 10;
    UpdatePlayerStats(*t.game, Outcome::MoneyMoved, false);
    EXPECT_EQ(ReadBalanceHistory(file).size(), 1u);

    st.round.BettedChips.reset();  // won, chips back
    st.bank.CurrentBalance = 1010;
    UpdatePlayerStats(*t.game, Outcome::Win, false);
    const auto h = ReadBalanceHistory(file);
    ASSERT_EQ(h.size(), 2u);
    EXPECT_EQ(h[1].hands, 1);
    EXPECT_EQ(h[1].balance, 1010);

    // A pushed hand's chips stay on the felt: still the player's money.
    st.bank.CurrentBalance = 1000;
    st.round.BettedChips = std::make_unique<cChips>();
    st.round.BettedChips->Add()->Value = 10;
    UpdatePlayerStats(*t.game, Outcome::Push, false);
    ASSERT_EQ(ReadBalanceHistory(file).size(), 3u);
    EXPECT_EQ(ReadBalanceHistory(file)[2].hands, 2);
    EXPECT_EQ(ReadBalanceHistory(file)[2].balance, 1010);

    // Ten more hands: ten more lines.
    st.round.BettedChips.reset();
    for (int hand = 0; hand < 10; ++hand) {
        st.bank.CurrentBalance = 1010 + (hand % 2 ? 10 : -10);
        UpdatePlayerStats(*t.game, hand % 2 ? Outcome::Win : Outcome::Loss, false);
    }
    const auto played = ReadBalanceHistory(file);
    ASSERT_EQ(played.size(), 13u);
    EXPECT_EQ(played.back().hands, 12);
    EXPECT_EQ(played.back().balance, 1020);

    // No current player: nothing recorded anywhere.
    st.PlayerFile.reset();
    UpdatePlayerStats(*t.game, Outcome::Win, false);
    EXPECT_EQ(ReadBalanceHistory(file).size(), 13u);
}

}  // namespace
}  // namespace vd
