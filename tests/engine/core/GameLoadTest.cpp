// Loading the game state from VDL.DAT, the game options and the house rules.
#include <gtest/gtest.h>

#include "engine/core/Game.h"
#include "engine/core/SettingsTable.h"
#include "support/TestGame.h"

namespace vd {
namespace {

namespace fs = std::filesystem;

// A whole strategy: every cell of its tables holds a play code.
std::string StrategyText() {
    return test::ReadTextFile(fs::path(VERDELLE_SOURCE_DIR) / "data" / "Data" / "Single Deck.VDS");
}
using test::WriteTextFile;

class GameLoadTest : public ::testing::Test {
protected:
    test::TestGame g;
    fs::path data = g.home.Path() / "Data";

    void SetUp() override { g.game->OpenSettingsStores(); }
    void WriteSettings(const std::string& text) { WriteTextFile(data / "VDL.DAT", text); }
    void Load() { g.game->LoadRulesAndOptions(); }
    std::string Full(const std::string& relative) { return (g.home.Path() / relative).string(); }
    std::vector<std::string> TrainingCaptions() const {
        std::vector<std::string> captions;
        for (const auto& e : g.view.events)
            if (e.rfind("training: ", 0) == 0) captions.push_back(e.substr(10));
        return captions;
    }
};

TEST_F(GameLoadTest, EmptyProgramFolderGivesTheDefaults) {
    Load();
    GameState& st = g.st();
    EXPECT_TRUE(g.errors.reports.empty()) << g.errors.reports.front();
    EXPECT_FALSE(st.options.TrainingMode);
    EXPECT_EQ(st.options.BasicStrategy, "");
    EXPECT_EQ(st.options.HouseRules, "");
    EXPECT_EQ(st.options.GameOptions, "");
    EXPECT_FALSE(st.options.CountingMode);
    EXPECT_FALSE(st.options.Debug);
    EXPECT_EQ(st.options.ColorStatus, 65535u);
    EXPECT_TRUE(st.options.Tours && st.options.Colors && st.options.Resolution && st.options.NoSoundCard &&
                st.options.NoCurrentPlayer);
    EXPECT_EQ(st.options.AgentChar, 0);

    EXPECT_EQ(st.GameOptionsFile.Path(), data / "VDL.DAT");
    EXPECT_EQ(st.HouseRulesFile.Path(), data / "VDL.DAT");
    EXPECT_EQ(st.table.NumDecks, 1);
    EXPECT_EQ(st.table.NumPlayers, 1);
    EXPECT_EQ(st.table.DealSpeed, "Fast");
    EXPECT_EQ(st.table.TableMin, 5);
    EXPECT_EQ(st.table.TableMax, 100000);
    EXPECT_EQ(st.table.BetIncrement, 5);
    EXPECT_FALSE(st.options.LoggingMode);
    EXPECT_EQ(st.table.Sounds, 1);
    EXPECT_EQ(st.table.WinLoseSounds, 0);
    EXPECT_EQ(st.table.Music, 1);
    EXPECT_EQ(st.table.MusicFile, Full("Sounds/Echoes.mid"));
    EXPECT_EQ(st.table.DeckBack, 6);
    EXPECT_EQ(st.table.ShufflePointText, "1/3 Cards Remaining");
    EXPECT_EQ(st.table.ShowHandTotals, 1);
    EXPECT_EQ(st.table.WindowState, 0);

    EXPECT_FALSE(st.rules.splitByValue);
    EXPECT_EQ(st.rules.maxSplits, 4);
    EXPECT_EQ(st.rules.sideBet, SideBet::Off);
    EXPECT_TRUE(st.rules.doubleAfterSplit);
    EXPECT_TRUE(st.rules.resplitAces);
    EXPECT_TRUE(st.rules.insurance);
    EXPECT_FALSE(st.rules.noHoleCard);
    EXPECT_TRUE(g.view.Has("sidebet areas: - -"));

    EXPECT_EQ(st.table.LongPause, 500);
    EXPECT_EQ(st.table.MediumPause, 250);
    EXPECT_EQ(st.table.ShortPause, 50);
    EXPECT_TRUE(TrainingCaptions().empty());
    EXPECT_EQ(st.PlayerFile, nullptr);
    EXPECT_EQ(st.table.HideBlackJackMessages, 0);
    EXPECT_TRUE(st.table.MusicTracks.empty());
}

TEST_F(GameLoadTest, DefaultStrategyFileTurnsTrainingOn) {
    // The file is found whatever the case of its name on disk.
    WriteTextFile(data / "single deck.vds", StrategyText());
    Load();
    EXPECT_TRUE(g.st().options.TrainingMode);
    EXPECT_EQ(g.st().options.BasicStrategy, Full("Data/single deck.vds"));
    EXPECT_EQ(TrainingCaptions(), std::vector<std::string>{"Basic"});
}

TEST_F(GameLoadTest, StrategyWithoutExtensionTurnsTrainingOff) {
    WriteTextFile(data / "Single Deck.VDS", "[Hard]\r\n");
    WriteSettings("[Options]\r\nTrainingMode=True\r\nBasicStrategy=\\DATA\\Single Deck\r\n");
    Load();
    EXPECT_FALSE(g.st().options.TrainingMode);
    EXPECT_TRUE(TrainingCaptions().empty());
}

TEST_F(GameLoadTest, TrainingCaptionFollowsTheModes) {
    const std::string files = "BasicStrategy=\\DATA\\Mine.VDS\r\n";
    const std::string counting = "CountingSystem=\\DATA\\Hi-Lo.VDC\r\n";
    struct Case {
        std::string settings;
        std::string caption;  // the last one set; empty = none
    } cases[] = {
        {files + counting + "TrainingMode=True\r\nCountingMode=False\r\n", "Basic"},
        {files + counting + "TrainingMode=True\r\nCountingMode=True\r\n", "Basic/Counting"},
        {files + counting + "TrainingMode=False\r\nCountingMode=True\r\n", "Counting"},
        {files + counting + "TrainingMode=True\r\nCountingMode=True\r\nLoggingMode=Yes\r\n", "Error Logging"},
        {files + "TrainingMode=False\r\nCountingMode=True\r\n", ""},  // no counting system: counting off
    };
    for (const auto& c : cases) {
        test::TestGame game;
        game.game->OpenSettingsStores();
        WriteTextFile(game.home.Path() / "Data" / "Mine.VDS", StrategyText());
        WriteTextFile(game.home.Path() / "Data" / "Hi-Lo.VDC", "[System]\r\nStartCount=0\r\n");
        WriteTextFile(game.home.Path() / "Data" / "VDL.DAT", "[Options]\r\n" + c.settings);
        game.game->LoadRulesAndOptions();
        EXPECT_EQ(game.view.Last("training: "), c.caption) << c.settings;
        EXPECT_EQ(game.st().options.CountingMode,
                  c.caption.find("Counting") != std::string::npos || c.caption == "Error Logging")
            << c.settings;
    }
}

TEST_F(GameLoadTest, GameOptionConversions) {
    struct Case {
        std::string line;
        int16_t numDecks;
        int32_t tableMax;
    } cases[] = {
        {"NumDecks=3", 2, 100000}, {"NumDecks=5", 4, 100000},           {"NumDecks=7", 6, 100000},
        {"NumDecks=8", 8, 100000}, {"NumDecks=2", 2, 100000},           {"TableMax=250000", 1, 100000},
        {"TableMax=500", 1, 500},  {"TableMax=99999999999", 1, 100000},
    };
    for (const auto& c : cases) {
        test::TestGame game;
        game.game->OpenSettingsStores();
        WriteTextFile(game.home.Path() / "Data" / "VDL.DAT", "[Options]\r\n" + c.line + "\r\n");
        game.game->LoadRulesAndOptions();
        EXPECT_EQ(game.st().table.NumDecks, c.numDecks) << c.line;
        EXPECT_EQ(game.st().table.TableMax, c.tableMax) << c.line;
        EXPECT_TRUE(game.errors.reports.empty()) << c.line;
    }
}

TEST_F(GameLoadTest, DealSpeedSetsThePausesOnlyForItsExactWords) {
    struct Case {
        std::string speed;
        int32_t longPause, mediumPause, shortPause;
    } cases[] = {
        {"Slow", 2000, 1000, 200}, {"Normal", 1000, 500, 100}, {"Fast", 500, 250, 50},
        {"slow", 7, 8, 9},         {"FAST", 7, 8, 9},          {"Medium", 7, 8, 9},
    };
    for (const auto& c : cases) {
        test::TestGame game;
        game.game->OpenSettingsStores();
        game.st().table.LongPause = 7, game.st().table.MediumPause = 8, game.st().table.ShortPause = 9;
        WriteTextFile(game.home.Path() / "Data" / "VDL.DAT", "[Options]\r\nDealSpeed=" + c.speed + "\r\n");
        game.game->LoadRulesAndOptions();
        EXPECT_EQ(game.st().table.DealSpeed, c.speed);
        EXPECT_EQ(game.st().table.LongPause, c.longPause) << c.speed;
        EXPECT_EQ(game.st().table.MediumPause, c.mediumPause) << c.speed;
        EXPECT_EQ(game.st().table.ShortPause, c.shortPause) << c.speed;
    }
    // At start-up the pauses are 0, and stay so for a speed in lower case.
    WriteSettings("[Options]\r\nDealSpeed=slow\r\n");
    Load();
    EXPECT_EQ(g.st().table.LongPause + g.st().table.MediumPause + g.st().table.ShortPause, 0);
}

// A value that is not a number, or is out of its range, takes its default
// and is reported once, naming the key; loading goes on with the next key.
TEST_F(GameLoadTest, BadValuesTakeTheirDefaultsAndAreReported) {
    struct Case {
        std::string line;  // in [Options] unless it starts with '['
        const char* rule;  // a house rule's key, read back as the file's code
        int16_t GameState::Table::*field16;
        int32_t GameState::Table::*field32;
        int expected;
        int32_t number;  // of the report
    } const cases[] = {
        {"NumDecks=six", nullptr, &GameState::Table::NumDecks, nullptr, 1, 13},
        {"NumDecks=1000", nullptr, &GameState::Table::NumDecks, nullptr, 1, 380},
        {"NumDecks=700", nullptr, &GameState::Table::NumDecks, nullptr, 1, 380},
        {"NumDecks=0", nullptr, &GameState::Table::NumDecks, nullptr, 1, 380},
        {"NumDecks=99999999999999999999999", nullptr, &GameState::Table::NumDecks, nullptr, 1, 6},
        {"TableMin=-50", nullptr, nullptr, &GameState::Table::TableMin, 5, 380},
        {"TableMin=0", nullptr, nullptr, &GameState::Table::TableMin, 5, 380},
        {"TableMax=0", nullptr, nullptr, &GameState::Table::TableMax, 100000, 380},
        {"BetIncrement=70000", nullptr, &GameState::Table::BetIncrement, nullptr, 5, 380},
        {"DeckBack=9", nullptr, &GameState::Table::DeckBack, nullptr, 6, 380},
        {"Sounds=2", nullptr, &GameState::Table::Sounds, nullptr, 1, 380},
        {"WindowState=7", nullptr, &GameState::Table::WindowState, nullptr, 0, 380},
        {"[House Rules]\r\nNumSplits=9", "NumSplits", nullptr, nullptr, 4, 380},
        {"[House Rules]\r\nSplitBase=2x", "SplitBase", nullptr, nullptr, 2, 13},
        {"[House Rules]\r\nDealerPeeks=-1", "DealerPeeks", nullptr, nullptr, 1, 380},
        {"[House Rules]\r\nSidebet=4", "SideBet", nullptr, nullptr, 1, 380},
        {"[House Rules]\r\nInsurance=yes", "Insurance", nullptr, nullptr, 1, 13},
    };
    for (const Case& c : cases) {
        test::TestGame game;
        game.game->OpenSettingsStores();
        const std::string text = c.line.front() == '[' ? c.line : "[Options]\r\n" + c.line;
        WriteTextFile(game.home.Path() / "Data" / "VDL.DAT", text + "\r\n");
        game.game->LoadRulesAndOptions();
        const int value = c.rule      ? HouseRuleCode(game.st().rules, c.rule)
                          : c.field16 ? game.st().table.*c.field16
                                      : game.st().table.*c.field32;
        EXPECT_EQ(value, c.expected) << c.line;
        ASSERT_EQ(game.errors.reports.size(), 1u) << c.line;
        const std::string& report = game.errors.reports[0];
        EXPECT_NE(report.find("Error # " + std::to_string(c.number) + "\r\n"), std::string::npos) << report;
        EXPECT_NE(report.find("Module theGame.LoadRulesAndOptions.\r\n"), std::string::npos) << report;
        const std::string entry = c.line.substr(c.line.find_last_of('\n') + 1);
        EXPECT_NE(ToUpper(report).find(ToUpper(entry)), std::string::npos) << report;
    }
    // The keys around a bad one load as they stand.
    WriteSettings("[Options]\r\nNumDecks=six\r\nTableMin=10\r\nColorStatus=255\r\n[House Rules]\r\nNumSplits=3\r\n");
    Load();
    EXPECT_EQ(g.st().table.TableMin, 10);
    EXPECT_EQ(g.st().rules.maxSplits, 3);
    EXPECT_EQ(g.st().options.ColorStatus, 255u);
    EXPECT_EQ(g.errors.reports.size(), 1u);
}

// Limits that leave no bet possible are reported, and both take their
// defaults; equal limits are a table with one bet.
TEST_F(GameLoadTest, ATableMinimumAboveTheMaximumTakesBothDefaults) {
    WriteSettings("[Options]\r\nTableMin=500\r\nTableMax=5\r\n");
    Load();
    EXPECT_EQ(g.st().table.TableMin, 5);
    EXPECT_EQ(g.st().table.TableMax, 100000);
    ASSERT_EQ(g.errors.reports.size(), 1u);
    EXPECT_NE(g.errors.reports[0].find("500"), std::string::npos);

    test::TestGame equal;
    equal.game->OpenSettingsStores();
    WriteTextFile(equal.home.Path() / "Data" / "VDL.DAT", "[Options]\r\nTableMin=25\r\nTableMax=25\r\n");
    equal.game->LoadRulesAndOptions();
    EXPECT_EQ(equal.st().table.TableMin, 25);
    EXPECT_EQ(equal.st().table.TableMax, 25);
    EXPECT_TRUE(equal.errors.reports.empty());
}

// A settings file that cannot be read as settings is reported once, however
// many groups it holds, every key takes its default, and it is left as it is.
TEST_F(GameLoadTest, ASettingsFileThatIsNotSettingsIsReportedOnceAndKept) {
    const std::string binary = std::string(
                                   "\x7F"
                                   "ELF\x02\x01\x01",
                                   7) +
                               std::string(40, '\0');
    WriteSettings(binary);
    g.st().table.NumDecks = 6;
    Load();
    ASSERT_EQ(g.errors.reports.size(), 1u);
    EXPECT_NE(g.errors.reports[0].find("VDL.DAT"), std::string::npos) << g.errors.reports[0];
    EXPECT_EQ(g.st().table.NumDecks, 1);
    EXPECT_EQ(g.st().table.TableMax, 100000);
    EXPECT_EQ(test::ReadTextFile(data / "VDL.DAT"), binary);
}

TEST_F(GameLoadTest, NumbersAndBooleansAreReadLeniently) {
    WriteSettings(
        "[Options]\r\nTrainingMode=1\r\nBasicStrategy=\\DATA\\Mine.VDS\r\nCountingMode=no\r\n"
        "NumDecks= 6 \r\nTableMin=2.5\r\nTableMax=+500.0\r\n");
    WriteTextFile(data / "Mine.VDS", StrategyText());
    Load();
    EXPECT_TRUE(g.errors.reports.empty()) << g.errors.reports.front();
    EXPECT_TRUE(g.st().options.TrainingMode);
    EXPECT_FALSE(g.st().options.CountingMode);
    EXPECT_EQ(g.st().table.NumDecks, 6);
    EXPECT_EQ(g.st().table.TableMin, 2);  // halves to even, as whole-number settings round
    EXPECT_EQ(g.st().table.TableMax, 500);
}

TEST_F(GameLoadTest, CurrentFilesAreReadFromTheirStoredReferences) {
    WriteSettings(
        "[Options]\r\nGameOptions=\\DATA\\Vegas.OPT\r\nHouseRules=\\DATA\\Strip.HRL\r\n"
        "PlaySet=\\DATA\\Mine.SET\r\nNumDecks=1\r\n"
        "[House Rules]\r\nSidebet=1\r\n");
    WriteTextFile(data / "VEGAS.opt", "[Options]\r\nNumDecks=6\r\nHideBlackJackMessages=1\r\n");
    WriteTextFile(data / "Strip.HRL", "[House Rules]\r\nSidebet=3\r\nNoHoleCard=1\r\nHitSoft17=1\r\n");
    Load();
    EXPECT_EQ(g.st().options.GameOptions, Full("Data/VEGAS.opt"));
    EXPECT_EQ(g.st().options.HouseRules, Full("Data/Strip.HRL"));
    EXPECT_EQ(g.st().options.PlaySet, Full("Data/Mine.SET"));
    EXPECT_EQ(g.st().table.NumDecks, 6);
    EXPECT_EQ(g.st().table.HideBlackJackMessages, 1);
    EXPECT_EQ(g.st().rules.sideBet, SideBet::OverUnder13);
    EXPECT_TRUE(g.st().rules.noHoleCard);
    EXPECT_TRUE(g.st().rules.hitSoft17);
    EXPECT_EQ(g.view.Last("sidebet areas: "), "- ou");

    // Loading again after a play set rebinds the stores and reapplies defaults.
    WriteSettings("[Options]\r\n[House Rules]\r\nSidebet=2\r\n");
    Load();
    EXPECT_EQ(g.st().GameOptionsFile.Path(), data / "VDL.DAT");
    EXPECT_EQ(g.st().table.NumDecks, 1);
    EXPECT_EQ(g.st().table.HideBlackJackMessages, 0);
    EXPECT_EQ(g.view.Last("sidebet areas: "), "s7 -");
}

TEST_F(GameLoadTest, ReferencesOutOfTheProgramFolderAreRefused) {
    WriteSettings(
        "[Options]\r\nTrainingMode=True\r\nBasicStrategy=\\DATA\\..\\..\\outside.VDS\r\n"
        "HouseRules=\\DATA\\Strip.HRL\r\n"
        "[CurrentGambler]\r\nCurrentGambler=..\\..\\..\\tmp\\evil\r\n");
    Load();
    EXPECT_EQ(g.st().options.BasicStrategy, "");
    EXPECT_FALSE(g.st().options.TrainingMode);
    EXPECT_EQ(g.st().PlayerFile, nullptr);
    EXPECT_EQ(g.st().options.HouseRules, Full("Data/Strip.HRL"));  // the next statements still ran
    EXPECT_EQ(g.errors.reports.size(), 2u);
}

TEST_F(GameLoadTest, CurrentPlayerFileAndMessages) {
    WriteSettings(
        "[Options]\r\nDebug=yes\r\n[Messages]\r\nColors=False\r\nNoCurrentPlayer=0\r\n"
        "[CurrentGambler]\r\nCurrentGambler=Ann Smith\r\n");
    Load();
    ASSERT_NE(g.st().PlayerFile, nullptr);
    EXPECT_EQ(g.st().PlayerFile->Path(), data / "Ann Smith.GAM");
    EXPECT_FALSE(fs::exists(data / "Ann Smith.GAM"));
    EXPECT_TRUE(g.st().options.Debug);
    EXPECT_FALSE(g.st().options.Colors);
    EXPECT_FALSE(g.st().options.NoCurrentPlayer);
    EXPECT_TRUE(g.st().options.Tours);
}

TEST_F(GameLoadTest, MusicTracksAreTheSoundsFoldersMidiFiles) {
    const fs::path sounds = g.home.Path() / "Sounds";
    for (const char* name : {"b.MID", "A.mid", ".hidden.mid", "chips.wav", "c.midi"}) WriteTextFile(sounds / name, "x");
    fs::create_directories(sounds / "folder.mid");
    Load();
    EXPECT_EQ(g.st().table.MusicTracks,
              (std::vector<std::string>{(sounds / "A.mid").string(), (sounds / "b.MID").string()}));
}

}  // namespace
}  // namespace vd
