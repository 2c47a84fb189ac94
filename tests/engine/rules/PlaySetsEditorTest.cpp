#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/core/CIniManager.h"
#include "engine/rules/PlaySetsEditor.h"
#include "support/ScriptedFileChooser.h"
#include "support/TestGame.h"

namespace vd {
namespace {

namespace fs = std::filesystem;
using test::ReadTextFile;
using test::TestGame;
using test::WriteTextFile;
using Part = PlaySetsEditor::Part;

struct PlaySetsFixture : ::testing::Test {
    TestGame t{1, true};  // with the shipped Data: Single Deck.VDS, Hi-Lo.VDC
    GameState& st = t.st();
    fs::path data = t.home.Path() / "Data";
    test::ScriptedFileChooser chooser{*t.game};
    int newGames = 0;
    PlaySetsEditor editor{*t.game, chooser, [this] { ++newGames; }};

    PlaySetsFixture() {
        WriteTextFile(data / "Vegas.HRL", "[House Rules]\r\nNumSplits=2\r\n");
        WriteTextFile(data / "Shoe.OPT", "[Options]\r\nNumDecks=6\r\n");
        WriteTextFile(data / "Trip.SET",
                      "[Play Set]\r\nStrategy=\\DATA\\Single Deck.VDS\r\nCountingSystem=\\DATA\\Hi-Lo.VDC\r\n"
                      "HouseRules=\\DATA\\Vegas.HRL\r\nGameOptions=\\DATA\\Shoe.OPT\r\n");
        t.game->OpenSettingsStores();
        t.game->LoadRulesAndOptions();
    }
    std::string Settings(const char* key) const { return CIniManager(data / "VDL.DAT").GetSetting("Options", key); }
};

TEST_F(PlaySetsFixture, ListsHoldNoneAndTheTitlesInOrder) {
    for (const char* keep : {"Vegas.HRL", "Single Deck.VDS"}) {
        const std::string kept = ReadTextFile(data / keep);
        fs::remove_all(data);
        WriteTextFile(data / keep, kept);
    }
    WriteTextFile(data / "Vegas.HRL", "[House Rules]\r\n");
    WriteTextFile(data / "atlantic.hrl", "");
    WriteTextFile(data / "My.Rules.HRL", "");  // a title a set could not name
    editor.Load();
    EXPECT_EQ(editor.List(Part::HouseRules), (std::vector<std::string>{"atlantic", "None", "Vegas"}));
    EXPECT_EQ(editor.List(Part::Strategy), (std::vector<std::string>{"None", "Single Deck"}));
    fs::remove(data / "Shoe.OPT");
    editor.Load();
    EXPECT_EQ(editor.List(Part::GameOptions), std::vector<std::string>{"None"});
}

TEST_F(PlaySetsFixture, OpeningTheDialogAndCancellingChangesNothing) {
    st.options.PlaySet = (data / "Trip.SET").string();
    const std::string settings = ReadTextFile(data / "VDL.DAT");
    const std::string rules = st.options.HouseRules, strategy = st.options.BasicStrategy;
    const bool training = st.options.TrainingMode, counting = st.options.CountingMode;
    editor.Load();
    EXPECT_EQ(editor.Shown(Part::HouseRules), "Vegas");
    EXPECT_EQ(editor.NameCaption(), "Name: Trip");
    chooser.Cancel();
    EXPECT_FALSE(editor.OpenPlaySet());
    ASSERT_TRUE(editor.Cancel());
    EXPECT_EQ(st.options.HouseRules, rules);
    EXPECT_EQ(st.options.BasicStrategy, strategy);
    EXPECT_EQ(st.options.TrainingMode, training);
    EXPECT_EQ(st.options.CountingMode, counting);
    EXPECT_EQ(st.options.PlaySet, (data / "Trip.SET").string());
    EXPECT_EQ(ReadTextFile(data / "VDL.DAT"), settings);
    EXPECT_EQ(newGames, 0);
}

TEST_F(PlaySetsFixture, OkPutsTheSetInUseAndStartsANewGame) {
    editor.Load();
    chooser.Type("Trip");
    ASSERT_TRUE(editor.OpenPlaySet());
    ASSERT_TRUE(editor.Ok());
    EXPECT_EQ(newGames, 1);
    EXPECT_EQ(st.options.HouseRules, (data / "Vegas.HRL").string());
    EXPECT_EQ(st.rules.maxSplits, 2);  // the set's rules are loaded
    EXPECT_EQ(st.table.NumDecks, 6);
    EXPECT_TRUE(st.options.TrainingMode);
    EXPECT_TRUE(st.options.CountingMode);
    EXPECT_EQ(Settings("HouseRules"), "\\DATA\\Vegas.HRL");
    EXPECT_EQ(Settings("GameOptions"), "\\DATA\\Shoe.OPT");
    EXPECT_EQ(Settings("BasicStrategy"), "\\DATA\\Single Deck.VDS");
    EXPECT_EQ(Settings("CountingSystem"), "\\DATA\\Hi-Lo.VDC");
    EXPECT_EQ(Settings("PlaySet"), "\\DATA\\Trip.SET");
}

TEST_F(PlaySetsFixture, NoneTurnsTrainingAndCountingOff) {
    editor.Load();
    chooser.Type("Trip");
    ASSERT_TRUE(editor.OpenPlaySet());
    editor.Choose(Part::Strategy, "None");
    editor.Choose(Part::CountingSystem, "None");
    ASSERT_TRUE(editor.Ok());
    EXPECT_FALSE(st.options.TrainingMode);
    EXPECT_FALSE(st.options.CountingMode);
    EXPECT_EQ(Settings("BasicStrategy"), "");
    EXPECT_EQ(Settings("TrainingMode"), "False");
    EXPECT_EQ(Settings("CountingMode"), "False");
    // The next start keeps training off.
    t.game->LoadRulesAndOptions();
    EXPECT_FALSE(st.options.TrainingMode);
}

TEST_F(PlaySetsFixture, ASetNamingADeletedFileSaysSoAndShowsNone) {
    fs::remove(data / "Vegas.HRL");
    st.options.PlaySet = (data / "Trip.SET").string();
    editor.Load();
    EXPECT_EQ(t.view.Last("box: Attention | "), "Vegas no longer exists.\\nPlease select another set of House Rules.");
    EXPECT_EQ(editor.Shown(Part::HouseRules), "None");
    EXPECT_EQ(editor.Shown(Part::GameOptions), "Shoe");
}

// A reference that is no file name has no title: the message names it as
// the set wrote it.
TEST_F(PlaySetsFixture, AReferenceThatIsNoNameIsNamedAsWritten) {
    WriteTextFile(data / "Odd.SET", "[Play Set]\r\nHouseRules=NaN\r\nGameOptions=\\DATA\\Shoe.OPT\r\n");
    st.options.PlaySet = (data / "Odd.SET").string();
    editor.Load();
    EXPECT_EQ(t.view.Last("box: Attention | "),
              "\"NaN\" no longer exists.\\nPlease select another set of House Rules.");
    EXPECT_EQ(editor.Shown(Part::HouseRules), "None");
}

// A set the reader refuses (not text, too large) would read as a set of no
// files and put every file out of use: it is told, naming the file, and the
// dialog stays as it was.
TEST_F(PlaySetsFixture, ARefusedSetIsToldAndChangesNothing) {
    editor.Load();
    chooser.Type("Trip");
    ASSERT_TRUE(editor.OpenPlaySet());
    for (const std::string& bad :
         {std::string("[Play Set]\r\nHouseRules=\0\r\n", 26), std::string(CIniManager::kMaxFileBytes + 1, ';')}) {
        WriteTextFile(data / "Bad.SET", bad);
        const std::string settings = ReadTextFile(data / "VDL.DAT");
        chooser.Type("Bad");
        EXPECT_FALSE(editor.OpenPlaySet());
        EXPECT_EQ(ReadTextFile(data / "VDL.DAT"), settings);
        EXPECT_NE(editor.Problem().find((data / "Bad.SET").string()), std::string::npos) << editor.Problem();
        EXPECT_NE(t.view.Last("box: Attention | ").find("It is not used as a play set; nothing was changed."),
                  std::string::npos);
        EXPECT_EQ(editor.NameCaption(), "Name: Trip");
        EXPECT_EQ(editor.Shown(Part::HouseRules), "Vegas");
        EXPECT_EQ(editor.Shown(Part::Strategy), "Single Deck");
        ASSERT_TRUE(editor.Ok());
        EXPECT_EQ(Settings("HouseRules"), "\\DATA\\Vegas.HRL");
        EXPECT_EQ(Settings("PlaySet"), "\\DATA\\Trip.SET");
    }
}

TEST_F(PlaySetsFixture, SaveAsWantsAFileInEveryListButCounting) {
    editor.Load();
    editor.Choose(Part::HouseRules, "Vegas");
    editor.Choose(Part::GameOptions, "Shoe");
    editor.Choose(Part::Strategy, "None");
    chooser.Type("Weekend");
    editor.SavePlaySet();
    EXPECT_EQ(t.view.Last("box: Attention | "), "Please select a Basic Strategy from the list.");
    EXPECT_TRUE(chooser.requests.empty());

    editor.Choose(Part::Strategy, "Single Deck");
    editor.Choose(Part::CountingSystem, "Hi-Lo");
    editor.SavePlaySet();
    EXPECT_EQ(chooser.requests.back().DialogTitle, "Save Play Set");
    EXPECT_EQ(ReadTextFile(data / "Weekend.SET"),
              "[Play Set]\r\nStrategy=\\DATA\\Single Deck.VDS\r\nCountingSystem=\\DATA\\Hi-Lo.VDC\r\n"
              "HouseRules=\\DATA\\Vegas.HRL\r\nGameOptions=\\DATA\\Shoe.OPT\r\n");
    EXPECT_EQ(editor.NameCaption(), "Name: Weekend");

    // A set that counts no cards (as every shipped set) is saved as it is.
    editor.Choose(Part::CountingSystem, "None");
    chooser.Type("Weekend Basic");
    editor.SavePlaySet();
    EXPECT_EQ(ReadTextFile(data / "Weekend Basic.SET"),
              "[Play Set]\r\nStrategy=\\DATA\\Single Deck.VDS\r\nCountingSystem=\r\n"
              "HouseRules=\\DATA\\Vegas.HRL\r\nGameOptions=\\DATA\\Shoe.OPT\r\n");
    EXPECT_EQ(editor.NameCaption(), "Name: Weekend Basic");
}

TEST_F(PlaySetsFixture, OkStaysOpenWhenAFileIsGone) {
    editor.Load();
    editor.Choose(Part::HouseRules, "Vegas");
    fs::remove(data / "Vegas.HRL");
    const std::string rules = st.options.HouseRules;
    EXPECT_FALSE(editor.Ok());
    EXPECT_EQ(t.view.Last("box: Attention | "), "Vegas no longer exists.\\nPlease select another set of House Rules.");
    EXPECT_EQ(st.options.HouseRules, rules);
    EXPECT_EQ(newGames, 0);
}

}  // namespace
}  // namespace vd
