// The table of settings keys: defaults, ranges, the order a group's save
// writes, and a save read back.
#include <gtest/gtest.h>

#include <limits>

#include "engine/core/SettingsTable.h"
#include "support/TestGame.h"

namespace vd {
namespace {

using test::ReadTextFile;
using test::WriteTextFile;

TEST(SettingsTable, EveryDefaultIsInRangeAndFitsItsField) {
    for (const SettingRow& row : SettingRows()) {
        if (row.kind != SettingKind::Whole) continue;
        const int64_t value = WholeSettingNumber(row.defaultText);
        EXPECT_LE(row.min, value) << row.key;
        EXPECT_LE(value, row.max) << row.key;
        if (std::holds_alternative<int16_t GameState::Options::*>(row.field) ||
            std::holds_alternative<int16_t GameState::Table::*>(row.field) ||
            std::holds_alternative<RuleCode>(row.field)) {
            EXPECT_GE(row.min, std::numeric_limits<int16_t>::min()) << row.key;
            EXPECT_LE(row.max, std::numeric_limits<int16_t>::max()) << row.key;
        }
    }
}

// Missing keys give the defaults the files document, without a report.
TEST(SettingsTable, AnEmptyFileLoadsEveryDefaultQuietly) {
    test::TestGame game;
    GameState& st = game.st();
    for (const SettingsGroup group : {SettingsGroup::ProgramOptions, SettingsGroup::Messages,
                                      SettingsGroup::GameOptions, SettingsGroup::HouseRules})
        EXPECT_TRUE(LoadSettingsGroup(*game.game, group, IniSnapshot()).empty());
    EXPECT_EQ(st.table.NumDecks, 1);
    EXPECT_EQ(st.table.DeckBack, 6);
    EXPECT_EQ(st.table.TableMin, 5);
    EXPECT_EQ(st.table.TableMax, 100000);
    EXPECT_EQ(st.table.DealSpeed, "Fast");
    EXPECT_EQ(st.table.MusicFile, (game.home.Path() / "Sounds" / "Echoes.mid").string());
    EXPECT_FALSE(st.rules.splitByValue);
    EXPECT_EQ(st.rules.maxSplits, 4);
    EXPECT_EQ(st.rules.peek, Peek::UnderAce);
    EXPECT_TRUE(st.rules.insurance);
    EXPECT_EQ(st.options.ColorStatus, 65535u);
    EXPECT_TRUE(st.options.Tours);
    EXPECT_FALSE(st.options.Debug);
}

// A group's save writes all its keys in file order in one replace, and what
// it writes loads back to the same state.
TEST(SettingsTable, SavedGroupsKeepTheirOrderAndLoadBack) {
    test::TestGame game;
    GameState& st = game.st();
    LoadSettingsGroup(*game.game, SettingsGroup::HouseRules, IniSnapshot());
    LoadSettingsGroup(*game.game, SettingsGroup::GameOptions, IniSnapshot());
    st.rules.maxSplits = 3;
    st.rules.sideBet = SideBet::SuperSevens;
    st.rules.hitSoft17 = true;
    st.table.NumDecks = 6;
    st.table.DealSpeed = "Slow";
    st.table.TableMax = 500;
    st.table.MusicFile = game.game->Folder().FullPath("\\Sounds\\Jazz.mid");

    const auto file = game.home.Path() / "Data" / "Strip.HRL";
    CIniManager rules(file);
    SaveSettingsGroup(*game.game, SettingsGroup::HouseRules, rules);
    EXPECT_EQ(ReadTextFile(file),
              "[House Rules]\r\nSplitBase=2\r\nNumSplits=3\r\nDoubleDown=1\r\nDealerPeeks=1\r\nSurrender=1\r\n"
              "SideBet=2\r\nDoubleDownAfterSplit=1\r\nDoubleDownSoft=1\r\nDoubleDownAnyNumber=0\r\nHitSoft17=1\r\n"
              "ResplitAces=1\r\nDrawToSplitAce=0\r\nSixCardPlayerWin=0\r\nPlayerLosesTie=0\r\n"
              "PlayerBlackJackAutoWin=0\r\nDealerBlackJackAutoWin=0\r\nDealHoleCardFaceUp=0\r\nNoHoleCard=0\r\n"
              "Insurance=1\r\nBlackJackPays=3:2\r\n");

    const auto options = game.home.Path() / "Data" / "Mine.OPT";
    CIniManager optionsFile(options);
    SaveSettingsGroup(*game.game, SettingsGroup::GameOptions, optionsFile);
    EXPECT_EQ(ReadTextFile(options),
              "[Options]\r\nNumDecks=6\r\nNumPlayers=1\r\nDeckBack=6\r\nDealSpeed=Slow\r\nTableMin=5\r\n"
              "TableMax=500\r\nBetIncrement=5\r\nSounds=1\r\nWinLoseSounds=0\r\nUseWizard=0\r\nToughHands=0\r\n"
              "ShowHandTotals=1\r\nShufflePointText=1/3 Cards Remaining\r\nMusic=1\r\nMusicFile=\\Sounds\\Jazz.mid\r\n"
              "MusicPause=1\r\nRandomizeTracks=1\r\nLetItRide=0\r\nLeaveCardsOnTable=0\r\n"
              "HideBlackJackMessages=0\r\n");

    test::TestGame other;
    EXPECT_TRUE(LoadSettingsGroup(*other.game, SettingsGroup::HouseRules, rules.Read()).empty());
    EXPECT_TRUE(LoadSettingsGroup(*other.game, SettingsGroup::GameOptions, optionsFile.Read()).empty());
    EXPECT_EQ(other.st().rules.maxSplits, 3);
    EXPECT_EQ(other.st().rules.sideBet, SideBet::SuperSevens);
    EXPECT_TRUE(other.st().rules.hitSoft17);
    EXPECT_EQ(other.st().table.NumDecks, 6);
    EXPECT_EQ(other.st().table.DealSpeed, "Slow");
    EXPECT_EQ(other.st().table.TableMax, 500);
    EXPECT_EQ(other.st().table.MusicFile, other.game->Folder().FullPath("\\Sounds\\Jazz.mid"));
}

// The dialogs' loading reports through the procedure it names and says
// whether the file could be read at all.
TEST(SettingsTable, LoadingAGroupFromAFileReportsEachProblem) {
    test::TestGame game;
    const auto file = game.home.Path() / "Data" / "Odd.HRL";
    WriteTextFile(file, "[House Rules]\r\nNumSplits=9\r\nSurrender=late\r\nHitSoft17=1\r\n");
    EXPECT_TRUE(
        LoadSettingsGroup(*game.game, SettingsGroup::HouseRules, CIniManager(file), "frmHouseRules.LoadValues"));
    EXPECT_EQ(game.st().rules.maxSplits, 4);
    EXPECT_FALSE(game.st().rules.surrender);
    EXPECT_TRUE(game.st().rules.hitSoft17);
    ASSERT_EQ(game.errors.reports.size(), 2u);
    EXPECT_NE(game.errors.reports[0].find("Module frmHouseRules.LoadValues."), std::string::npos);
    EXPECT_NE(game.errors.reports[0].find("NumSplits=9"), std::string::npos);
    EXPECT_NE(game.errors.reports[1].find("Surrender=late"), std::string::npos);

    WriteTextFile(file, std::string("[House Rules]\0\0", 15));
    EXPECT_FALSE(
        LoadSettingsGroup(*game.game, SettingsGroup::HouseRules, CIniManager(file), "frmHouseRules.LoadValues"));
    EXPECT_EQ(game.errors.reports.size(), 3u);
}

}  // namespace
}  // namespace vd
