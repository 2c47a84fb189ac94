#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/analysis/Rules.h"
#include "engine/core/CIniManager.h"
#include "engine/core/RuleCodes.h"
#include "engine/rules/HouseRulesEditor.h"
#include "support/ScriptedFileChooser.h"
#include "support/TestGame.h"

namespace vd {
namespace {

namespace fs = std::filesystem;
using test::ReadTextFile;
using test::TestGame;
using test::WriteTextFile;

const std::string kAllDefaults =
    "[House Rules]\r\nSplitBase=2\r\nNumSplits=4\r\nDoubleDown=1\r\nDealerPeeks=1\r\nSurrender=1\r\nSideBet=1\r\n"
    "DoubleDownAfterSplit=1\r\nDoubleDownSoft=1\r\nDoubleDownAnyNumber=0\r\nHitSoft17=0\r\nResplitAces=1\r\n"
    "DrawToSplitAce=0\r\nSixCardPlayerWin=0\r\nPlayerLosesTie=0\r\nPlayerBlackJackAutoWin=0\r\n"
    "DealerBlackJackAutoWin=0\r\nDealHoleCardFaceUp=0\r\nNoHoleCard=0\r\nInsurance=1\r\nBlackJackPays=3:2\r\n";

struct HouseRulesFixture : ::testing::Test {
    TestGame t;
    GameState& st = t.st();
    fs::path data = t.home.Path() / "Data";
    test::ScriptedFileChooser chooser{*t.game};
    HouseRulesEditor editor{*t.game, chooser};

    HouseRulesFixture() {
        t.game->OpenSettingsStores();
        st.table.NumDecks = 1;
    }
    std::string Settings(const char* key) const { return CIniManager(data / "VDL.DAT").GetSetting("Options", key); }
    int Reports() const { return static_cast<int>(t.errors.reports.size()); }
};

TEST_F(HouseRulesFixture, AnEmptyFileLoadsEveryDefaultAndSavesEveryKey) {
    WriteTextFile(data / "Empty.HRL", "");
    st.options.HouseRules = (data / "Empty.HRL").string();
    editor.Load();
    EXPECT_FALSE(st.rules.splitByValue);
    EXPECT_EQ(st.rules.maxSplits, 4);
    EXPECT_TRUE(st.rules.insurance);
    EXPECT_EQ(st.rules.blackjackPays, BlackJackPayout::ThreeToTwo);
    EXPECT_EQ(editor.NameCaption(), "Name: Empty");
    ASSERT_TRUE(editor.Ok());
    EXPECT_EQ(ReadTextFile(data / "Empty.HRL"), kAllDefaults);
    EXPECT_EQ(Reports(), 0);
}

TEST_F(HouseRulesFixture, WithoutARulesFileTheRulesLiveInVdlDat) {
    editor.Load();
    EXPECT_EQ(editor.NameCaption(), "Name: Current");
    editor.SetOption(3, true);  // Dealer Hits Soft 17
    ASSERT_TRUE(editor.Ok());
    EXPECT_EQ(CIniManager(data / "VDL.DAT").GetSetting("House Rules", "HitSoft17"), "1");
}

TEST_F(HouseRulesFixture, EachKeyLoadsOnItsOwnAndOkWritesOnlyWhatWasLoaded) {
    WriteTextFile(data / "Vegas.HRL",
                  "[House Rules]\r\nSplitBase=1\r\nNumSplits=x\r\nDoubleDown=9\r\nHitSoft17=1\r\nInsurance=0\r\n"
                  "BlackJackPays=7:5\r\n");
    st.options.HouseRules = (data / "Vegas.HRL").string();
    st.rules.hitSoft17 = false;  // what an earlier file left
    editor.Load();
    EXPECT_TRUE(st.rules.splitByValue);
    EXPECT_EQ(st.rules.maxSplits, 4);                     // "x": the default
    EXPECT_EQ(st.rules.doubleOn, DoubleOn::AnyTwoCards);  // 9 is no choice: the default
    EXPECT_TRUE(st.rules.hitSoft17);                      // read although keys before it were bad
    EXPECT_FALSE(st.rules.insurance);
    EXPECT_EQ(st.rules.blackjackPays, BlackJackPayout::ThreeToTwo);
    EXPECT_EQ(Reports(), 3);  // one report for each bad value

    ASSERT_TRUE(editor.Ok());
    const CIniManager file(data / "Vegas.HRL");
    EXPECT_EQ(file.GetSetting("House Rules", "SplitBase"), "1");
    EXPECT_EQ(file.GetSetting("House Rules", "HitSoft17"), "1");
    EXPECT_EQ(file.GetSetting("House Rules", "Insurance"), "0");
    EXPECT_EQ(file.GetSetting("House Rules", "NumSplits"), "4");
    EXPECT_EQ(Reports(), 3);
}

TEST_F(HouseRulesFixture, ACancelledOpenOrSaveAsKeepsTheCurrentFile) {
    WriteTextFile(data / "Vegas.HRL", "[House Rules]\r\nNumSplits=2\r\n");
    st.options.HouseRules = (data / "Vegas.HRL").string();
    editor.Load();
    chooser.Cancel();
    chooser.Cancel();
    EXPECT_FALSE(editor.OpenHouseRules());
    editor.SaveHouseRules();
    EXPECT_EQ(st.options.HouseRules, (data / "Vegas.HRL").string());
    EXPECT_EQ(editor.NameCaption(), "Name: Vegas");

    editor.Choose("NumSplits", 3);
    ASSERT_TRUE(editor.Ok());
    EXPECT_EQ(CIniManager(data / "Vegas.HRL").GetSetting("House Rules", "NumSplits"), "3");
    EXPECT_EQ(CIniManager(data / "VDL.DAT").GetSetting("House Rules", "NumSplits"), "");
}

TEST_F(HouseRulesFixture, OpenAndSaveAsMakeTheFileCurrentAndRecordIt) {
    WriteTextFile(data / "Reno.HRL", "[House Rules]\r\nNumSplits=2\r\nNoHoleCard=1\r\nDealerPeeks=1\r\n");
    editor.Load();
    chooser.Type("reno");
    ASSERT_TRUE(editor.OpenHouseRules());
    EXPECT_EQ(chooser.requests.back().DialogTitle, "Open House Rules");
    EXPECT_EQ(chooser.requests.back().Filter, "*.HRL");
    EXPECT_EQ(st.rules.maxSplits, 2);
    // Both as stored: the coupling acts only on the user's clicks.
    EXPECT_TRUE(st.rules.noHoleCard);
    EXPECT_EQ(st.rules.peek, Peek::UnderAce);
    EXPECT_EQ(editor.NameCaption(), "Name: Reno");
    EXPECT_EQ(Settings("HouseRules"), "\\DATA\\Reno.HRL");

    editor.Choose("DoubleDown", DoubleDownOn::TenEleven);
    chooser.Type("Tahoe");
    editor.SaveHouseRules();
    EXPECT_EQ(chooser.requests.back().DialogTitle, "Save House Rules");
    EXPECT_EQ(st.options.HouseRules, (data / "Tahoe.HRL").string());
    EXPECT_EQ(CIniManager(data / "Tahoe.HRL").GetSetting("House Rules", "DoubleDown"), "3");
    EXPECT_EQ(Settings("HouseRules"), "\\DATA\\Tahoe.HRL");
    EXPECT_EQ(editor.NameCaption(), "Name: Tahoe");
}

TEST_F(HouseRulesFixture, NoHoleCardAndDealerPeeksFollowEachOther) {
    editor.Load();
    editor.SetOption(HouseRulesEditor::kNoHoleCardBox, true);
    EXPECT_TRUE(st.rules.noHoleCard);
    EXPECT_EQ(st.rules.peek, Peek::Never);
    editor.Choose("DealerPeeks", DealerPeeks::UnderAceAndTen);
    EXPECT_FALSE(st.rules.noHoleCard);
    editor.SetOption(HouseRulesEditor::kNoHoleCardBox, true);
    editor.Choose("DealerPeeks", DealerPeeks::Never);
    EXPECT_TRUE(st.rules.noHoleCard);
}

TEST_F(HouseRulesFixture, TheSideBetOfferWaitsForOk) {
    editor.Load();
    editor.Choose("SideBet", SideBetOffer::OverUnder13);
    EXPECT_EQ(st.rules.sideBet, SideBet::Off);
    EXPECT_EQ(editor.Chosen("SideBet"), SideBetOffer::OverUnder13);
    ASSERT_TRUE(editor.Ok());
    EXPECT_EQ(st.rules.sideBet, SideBet::OverUnder13);
}

TEST_F(HouseRulesFixture, WhatABlackJackPaysIsStoredAsARatio) {
    editor.Load();
    editor.Choose("BlackJackPays", BlackJackPays::SixToFive);
    EXPECT_EQ(editor.AdvantageCaption(), "Advantage: -01.21 (1 Deck)");
    ASSERT_TRUE(editor.Ok());
    EXPECT_EQ(CIniManager(data / "VDL.DAT").GetSetting("House Rules", "BlackJackPays"), "6:5");
    st.rules.blackjackPays = BlackJackPayout::ThreeToTwo;
    editor.Load();
    EXPECT_EQ(st.rules.blackjackPays, BlackJackPayout::SixToFive);
    EXPECT_EQ(editor.ExactRules().blackjackPays, BlackJackPayout::SixToFive);
    // verdelle-analyze reads the file the same way.
    EXPECT_EQ(analysis::LoadHouseRules(data / "VDL.DAT").blackjackPays, BlackJackPayout::SixToFive);
}

// Every control changes the rules in force at once; Cancel puts back the
// rules the dialog opened with and writes nothing.
TEST_F(HouseRulesFixture, CancelPutsBackTheRulesItOpenedWith) {
    WriteTextFile(data / "Vegas.HRL", kAllDefaults);
    st.options.HouseRules = (data / "Vegas.HRL").string();
    editor.Load();
    editor.SetOption(3, true);  // Dealer Hits Soft 17
    editor.SetOption(HouseRulesEditor::kNoHoleCardBox, true);
    editor.Choose("NumSplits", 1);
    editor.Choose("DoubleDown", DoubleDownOn::TenEleven);
    editor.Choose("Surrender", Surrender::Late);
    editor.Choose("BlackJackPays", BlackJackPays::SixToFive);
    editor.Choose("SideBet", SideBetOffer::SuperSevens);
    EXPECT_TRUE(st.rules.hitSoft17);
    ASSERT_TRUE(editor.Cancel());
    EXPECT_FALSE(st.rules.hitSoft17);
    EXPECT_FALSE(st.rules.noHoleCard);
    EXPECT_EQ(st.rules.peek, Peek::UnderAce);
    EXPECT_EQ(st.rules.maxSplits, 4);
    EXPECT_EQ(st.rules.doubleOn, DoubleOn::AnyTwoCards);
    EXPECT_FALSE(st.rules.surrender);
    EXPECT_EQ(st.rules.blackjackPays, BlackJackPayout::ThreeToTwo);
    EXPECT_EQ(st.rules.sideBet, SideBet::Off);
    EXPECT_EQ(ReadTextFile(data / "Vegas.HRL"), kAllDefaults);
    // Reopened, the dialog shows the rules in force.
    HouseRulesEditor again(*t.game, chooser);
    again.Load();
    EXPECT_FALSE(st.rules.hitSoft17);
}

// A file opened in the dialog is in use: Cancel goes back to its rules.
TEST_F(HouseRulesFixture, CancelAfterOpeningAFileKeepsThatFile) {
    editor.Load();
    std::string hitSoft17 = kAllDefaults;
    hitSoft17.replace(hitSoft17.find("HitSoft17=0"), 11, "HitSoft17=1");
    WriteTextFile(data / "Reno.HRL", hitSoft17);
    chooser.Type("Reno");
    ASSERT_TRUE(editor.OpenHouseRules());
    editor.SetOption(3, false);
    ASSERT_TRUE(editor.Cancel());
    EXPECT_TRUE(st.rules.hitSoft17);
    EXPECT_EQ(st.options.HouseRules, (data / "Reno.HRL").string());
}

TEST_F(HouseRulesFixture, WhileTheDealerPlaysTheButtonsDoNothingAndAHandHoldsThePeekRules) {
    editor.Load();
    st.round.HandInProgress = true;
    EXPECT_FALSE(editor.PeekControlsEnabled());
    st.round.DealerPlaying = true;
    chooser.Type("Vegas");
    editor.SaveHouseRules();
    EXPECT_TRUE(chooser.requests.empty());
    EXPECT_FALSE(editor.Ok());
    EXPECT_FALSE(editor.Cancel());
}

}  // namespace
}  // namespace vd
