#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/CIniManager.h"
#include "engine/players/BalanceHistory.h"
#include "engine/players/PlayerAccounts.h"
#include "engine/players/PlayerFile.h"
#include "support/TestGame.h"

namespace vd {
namespace {

using test::ReadTextFile;
using test::TestGame;
using test::WriteTextFile;

struct PlayerAccountsFixture : ::testing::Test {
    TestGame t{5};
    GameState& st = t.st();
    std::filesystem::path data = t.home.Path() / "Data";
    std::filesystem::path settings = data / "VDL.DAT";

    PlayerAccountsFixture() { t.game->OpenSettingsStores(); }
    bool Exists(const std::string& file) const { return std::filesystem::exists(data / file); }
};

TEST_F(PlayerAccountsFixture, ANewPlayerIsListedFiledAndCurrent) {
    CreatePlayer(*t.game, "Ann", 2500, 200, 1700000000);
    CreatePlayer(*t.game, "Bob", 1000, 100, 1700000100);
    EXPECT_EQ(ReadPlayerNames(st.ProgramSettings), (std::vector<std::string>{"Ann", "Bob"}));
    EXPECT_EQ(StoredCurrentPlayer(st.ProgramSettings), "Bob");
    ASSERT_TRUE(st.PlayerFile);
    EXPECT_EQ(st.PlayerFile->Path(), data / "Bob.GAM");
    EXPECT_EQ(ReadTextFile(data / "Ann.GAM"),
              "[Gambler]\r\nName=Ann\r\nCurrentBalance=2500\r\nBalanceHigh=2500\r\nBalanceLow=2500\r\n"
              "CurrentStake=200\r\n");
    const auto history = ReadBalanceHistory(data / "Ann.history");
    ASSERT_EQ(history.size(), 1u);
    EXPECT_EQ(history[0], (BalancePoint{1700000000, 0, 2500}));
    EXPECT_TRUE(PlayerFileExists(*t.game, "ann"));  // names match without regard to case
}

// When the players list cannot be written, the new player's file is taken
// away again: otherwise the name would "already exist" for good while the
// player is in no list.
TEST_F(PlayerAccountsFixture, AListThatCannotBeWrittenLeavesNoPlayerFile) {
    std::filesystem::create_directories(settings);  // VDL.DAT cannot be read, so it is never replaced
    EXPECT_THROW(CreatePlayer(*t.game, "Ann", 1000, 100, 1700000000), std::exception);
    EXPECT_FALSE(Exists("Ann.GAM"));
    EXPECT_FALSE(st.PlayerFile);

    // A key the list cannot hold fails the same way.
    std::filesystem::remove(settings);
    EXPECT_THROW(CreatePlayer(*t.game, "A=B", 1000, 100, 1700000000), std::exception);
    EXPECT_FALSE(Exists("A=B.GAM"));
    EXPECT_TRUE(ReadPlayerNames(st.ProgramSettings).empty());

    // Repaired, the name is free.
    CreatePlayer(*t.game, "Ann", 1000, 100, 1700000000);
    EXPECT_TRUE(Exists("Ann.GAM"));
    EXPECT_EQ(ReadPlayerNames(st.ProgramSettings), std::vector<std::string>{"Ann"});
}

TEST_F(PlayerAccountsFixture, DeletingTakesTheFileTheHistoryAndTheEntry) {
    CreatePlayer(*t.game, "Ann", 1000, 100, 1700000000);
    CreatePlayer(*t.game, "Bob", 1000, 100, 1700000000);
    DeletePlayer(*t.game, "Ann");
    EXPECT_FALSE(Exists("Ann.GAM"));
    EXPECT_FALSE(Exists("Ann.history"));
    EXPECT_EQ(ReadPlayerNames(st.ProgramSettings), std::vector<std::string>{"Bob"});
    EXPECT_EQ(StoredCurrentPlayer(st.ProgramSettings), "");
    EXPECT_FALSE(st.PlayerFile);
}

// A player file that cannot be removed keeps its list entry: the list and
// the files agree.
TEST_F(PlayerAccountsFixture, AFileThatCannotBeRemovedKeepsItsEntry) {
    CreatePlayer(*t.game, "Ann", 1000, 100, 1700000000);
    std::filesystem::remove(data / "Ann.GAM");
    WriteTextFile(data / "Ann.GAM" / "in-the-way", "");  // a folder in its place cannot be removed
    EXPECT_THROW(DeletePlayer(*t.game, "Ann"), std::exception);
    EXPECT_EQ(ReadPlayerNames(st.ProgramSettings), std::vector<std::string>{"Ann"});
    EXPECT_EQ(StoredCurrentPlayer(st.ProgramSettings), "Ann");
}

TEST_F(PlayerAccountsFixture, ResetAndStakes) {
    CreatePlayer(*t.game, "Ann", 5000, 500, 1700000000);
    CIniManager(data / "Ann.GAM").SaveSettings("Gambler", {{"Hands", "7"}, {"Wins", "7"}, {"CurrentBalance", "0"}});

    // A deposit through the stakes dialog: the file, the game and a history line of its own.
    ChangeStakes(*t.game, 300, 800, 1700000500);
    EXPECT_EQ(ReadPlayerNumber(*st.PlayerFile, "CurrentStake"), 300);
    EXPECT_EQ(ReadPlayerNumber(*st.PlayerFile, "CurrentBalance"), 800);
    EXPECT_EQ(st.bank.CurrentStake, 300);
    EXPECT_EQ(st.bank.CurrentBalance, 800);
    auto history = ReadBalanceHistory(data / "Ann.history");
    ASSERT_EQ(history.size(), 2u);
    EXPECT_EQ(history[1], (BalancePoint{1700000500, 0, 800}));

    ResetPlayer(*t.game, "Ann", 1700000900);
    const PlayerStatistics reset = ReadPlayerStatistics(*st.PlayerFile);
    EXPECT_EQ(reset.CurrentBalance, 1000);
    EXPECT_EQ(reset.CurrentStake, 100);
    EXPECT_EQ(reset.Wins, 0);
    EXPECT_EQ(st.PlayerFile->GetSetting("Gambler", "Hands"), "");
    history = ReadBalanceHistory(data / "Ann.history");
    ASSERT_EQ(history.size(), 1u);
    EXPECT_EQ(history[0], (BalancePoint{1700000900, 0, 1000}));
}

}  // namespace
}  // namespace vd
