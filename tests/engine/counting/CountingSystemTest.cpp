#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "engine/core/TextHelpers.h"
#include "engine/core/cDeck.h"
#include "engine/counting/CountingSystem.h"
#include "support/TestGame.h"

namespace vd {
namespace {

using test::ReadTextFile;
using test::TestGame;
using test::WriteTextFile;

CountingSystemValues HiLo() {
    CountingSystemValues v;
    v.Values = {0, -1, 1, 1, 1, 1, 1, 0, 0, 0, -1};
    return v;
}

bool ReportedAs(const test::RecordingErrorReporter& errors, const std::string& procedure) {
    return std::any_of(errors.reports.begin(), errors.reports.end(),
                       [&](const std::string& report) { return report.find(procedure) != std::string::npos; });
}

struct CountingFixture : ::testing::Test {
    TestGame t{3, /*withDefaultData=*/true};
    GameState& st = t.st();
    std::filesystem::path data = t.home.Path() / "Data";

    CountingFixture() {
        st.ProgramSettings.Init(t.game->Folder().SettingsFile());
        st.NoDealPause = true;
        st.table.ShufflePointText = "1/4 Cards Remaining";
    }
    std::string Settings() const { return ReadTextFile(data / "VDL.DAT"); }
    std::string SystemFile(const std::string& body) {
        const auto path = data / "Test.VDC";
        WriteTextFile(path, "[System]\r\n" + body);
        return path.string();
    }
};

// --- the file format -----------------------------------------------------

TEST_F(CountingFixture, CountingFileReadsShippedHiLo) {
    EXPECT_EQ(LoadCountingSystemFile((data / "Hi-Lo.VDC").string()), HiLo());
}

TEST_F(CountingFixture, CountingFileReadsNumbersRoundedHalfToEven) {
    struct Case {
        const char* stored;
        int16_t expected;
    };
    const Case cases[] = {
        {"3", 3}, {" -4 ", -4}, {"2.5", 2},     {"3.5", 4}, {"-1.5", -2}, {"-2.5", -2},
        {"", 0},  {"10.5", 10}, {"-10.5", -10}, {"+6", 6},  {"1e0", 1},   {"-7E-1", -1},
    };
    for (const Case& c : cases) {
        const auto values = LoadCountingSystemFile(SystemFile(std::string("2=") + c.stored + "\r\n"));
        EXPECT_EQ(values.Values[2], c.expected) << "stored \"" << c.stored << "\"";
    }
}

TEST_F(CountingFixture, CountingFileMissingKeysReadAsZero) {
    const auto values = LoadCountingSystemFile(SystemFile("StartCount=-4\r\n10=-2\r\n"));
    EXPECT_EQ(values.StartCount, -4);
    EXPECT_EQ(values.Values[10], -2);
    EXPECT_EQ(values.Values[1], 0);
}

// A file that is no counting system would count every card as 0: it is
// refused with a report, at start-up and in the editor, and counting stays
// off.
TEST_F(CountingFixture, FilesThatAreNoCountingSystemAreRefused) {
    struct Case {
        const char* what;
        std::string bytes;  // empty: made below
    } const cases[] = {
        {"missing", ""},
        {"empty", ""},
        {"garbage", std::string("\x89PNG\r\n\x1A\n\0\0", 10)},
        {"folder", ""},
        {"no section", "[Other]\r\n1=5\r\n"},
    };
    for (const Case& c : cases) {
        TestGame game{3, /*withDefaultData=*/true};
        const auto file = game.home.Path() / "Data" / "Bad.VDC";
        if (std::string(c.what) == "folder")
            std::filesystem::create_directories(file);
        else if (std::string(c.what) != "missing")
            WriteTextFile(file, c.bytes);
        EXPECT_THROW(LoadCountingSystemFile(file.string()), VerdelleError) << c.what;

        WriteTextFile(game.home.Path() / "Data" / "VDL.DAT",
                      "[Options]\r\nCountingMode=True\r\nCountingSystem=\\DATA\\Bad.VDC\r\n");
        game.game->OpenSettingsStores();
        game.game->LoadRulesAndOptions();
        EXPECT_FALSE(game.st().options.CountingMode) << c.what;
        EXPECT_TRUE(ReportedAs(game.errors, "frmCardCounting.LoadCountingSystem")) << c.what;
        // Training on the shipped strategy goes on, without counting.
        EXPECT_EQ(game.view.Last("training: "), "Basic") << c.what;

        CountingEditor editor;
        editor.values = HiLo();
        editor.nameLine = "Name: None";
        LoadCountingSystem(*game.game, editor, file.string());
        EXPECT_EQ(editor.nameLine, "Name: None") << c.what;  // the name before stays
        EXPECT_EQ(game.st().options.CountingSystem, "") << c.what;
        EXPECT_FALSE(UseCountingSystem(*game.game, editor.values)) << c.what;  // nothing named to use
        EXPECT_FALSE(game.st().options.CountingMode) << c.what;
    }
}

// A value that is not a number, read whole, would count as 0 or as its first
// digits: the file is refused, naming the key and the text.
TEST_F(CountingFixture, CountingFileRefusesValuesThatAreNoNumber) {
    for (const char* stored : {"NaN", "1e309", "0x10", "1 junk", "7x", "abc", "inf", "--1", "1e", ". "}) {
        try {
            LoadCountingSystemFile(SystemFile(std::string("5=") + stored + "\r\n"));
            ADD_FAILURE() << "taken: \"" << stored << "\"";
        } catch (const VerdelleError& refused) {
            const std::string told = std::string("(5 is \"") + Trim(stored) + "\", not a number)";
            EXPECT_NE(std::string(refused.what()).find(told), std::string::npos) << refused.what();
        }
    }
}

TEST_F(CountingFixture, CountingFileRefusesValuesBeyondTheControlRanges) {
    struct Case {
        const char* body;
        bool fails;
    };
    const Case cases[] = {
        {"StartCount=99\r\n", false},
        {"StartCount=-99\r\n", false},
        {"StartCount=100\r\n", true},
        {"StartCount=-99.5\r\n", true},
        {"StartCount=-99.4\r\n", false},
        {"1=10\r\n", false},
        {"1=11\r\n", true},
        {"1=-11\r\n", true},
        {"1=10.51\r\n", true},
        {"1=99999999999999999999\r\n", true},
    };
    for (const Case& c : cases) {
        const std::string file = SystemFile(c.body);
        if (c.fails)
            EXPECT_THROW(LoadCountingSystemFile(file), VerdelleError) << c.body;
        else
            EXPECT_NO_THROW(LoadCountingSystemFile(file)) << c.body;
    }
}

TEST_F(CountingFixture, CountingFileWritesStartCountThenOneToTen) {
    CountingSystemValues values = HiLo();
    values.StartCount = -2;
    const auto path = data / "Written.VDC";
    WriteCountingSystemFile(path.string(), values);
    EXPECT_EQ(ReadTextFile(path),
              "[System]\r\nStartCount=-2\r\n1=-1\r\n2=1\r\n3=1\r\n4=1\r\n5=1\r\n6=1\r\n7=0\r\n8=0\r\n9=0\r\n"
              "10=-1\r\n");
    EXPECT_EQ(LoadCountingSystemFile(path.string()), values);
}

// --- the editor's Open and Save as ---------------------------------------

TEST_F(CountingFixture, CountingOpenFillsTheEditorAndNamesTheFile) {
    CountingEditor editor;
    const std::string file = (data / "Hi-Lo.VDC").string();
    LoadCountingSystem(*t.game, editor, file);
    EXPECT_EQ(editor.values, HiLo());
    EXPECT_EQ(editor.nameLine, "Name: Hi-Lo");
    EXPECT_EQ(st.options.CountingSystem, file);
    // Opening changes only the editor: nothing is in use yet.
    EXPECT_FALSE(st.options.CountingMode);
    EXPECT_EQ(st.options.CountValues, (std::array<int16_t, 11>{}));
}

// A file with a bad value is refused whole: the editor keeps the system and
// name it showed, and Use then puts that system in use, not half the file.
TEST_F(CountingFixture, CountingOpenRefusesAFileThatDoesNotLoadWhole) {
    CountingEditor editor;
    const std::string hiLoFile = (data / "Hi-Lo.VDC").string();
    LoadCountingSystem(*t.game, editor, hiLoFile);
    LoadCountingSystem(*t.game, editor, SystemFile("StartCount=2\r\n1=-1\r\n2=1\r\n3=1\r\n4=12\r\n5=1\r\n"));
    EXPECT_TRUE(ReportedAs(t.errors, "frmCardCounting.LoadCountingSystem"));
    EXPECT_EQ(editor.values, HiLo());
    EXPECT_EQ(editor.nameLine, "Name: Hi-Lo");
    EXPECT_EQ(st.options.CountingSystem, hiLoFile);

    ASSERT_TRUE(UseCountingSystem(*t.game, editor.values));
    EXPECT_EQ(st.options.CountValues, HiLo().Values);
    EXPECT_EQ(st.options.StartCount, 0);
    EXPECT_EQ(st.ProgramSettings.GetSetting("Options", "CountingSystem"), "\\DATA\\Hi-Lo.VDC");
}

TEST_F(CountingFixture, CountingHelpGivesTheTrueRanges) {
    const std::string help = CountingHelpText();
    EXPECT_NE(help.find("each card from -10 to +10"), std::string::npos);
    EXPECT_NE(help.find("start count from -99 to +99"), std::string::npos);
    EXPECT_EQ(help.find("each card from -99"), std::string::npos);
}

TEST_F(CountingFixture, CountingOpenCancelledSwitchesCountingOffInMemoryOnly) {
    for (const std::string& chosen : {std::string(), t.game->Folder().RootText() + "\\Data\\", (data / "").string()}) {
        CountingEditor editor;
        editor.values = HiLo();
        st.options.CountingMode = true;
        st.options.CountingSystem = (data / "Hi-Lo.VDC").string();
        LoadCountingSystem(*t.game, editor, chosen);
        EXPECT_EQ(editor.nameLine, "Name: None") << chosen;
        EXPECT_FALSE(st.options.CountingMode);
        EXPECT_EQ(st.options.CountingSystem, chosen);
        EXPECT_EQ(editor.values, HiLo());  // the controls keep their values
    }
    EXPECT_FALSE(std::filesystem::exists(data / "VDL.DAT"));
    EXPECT_TRUE(t.view.events.empty());
    EXPECT_TRUE(t.errors.reports.empty());
}

TEST_F(CountingFixture, CountingSaveWritesTheEditorAndNamesTheSystem) {
    CountingEditor editor;
    editor.values = HiLo();
    editor.values.StartCount = 4;
    const auto path = data / "Mine.VDC";
    SaveCountingSystem(*t.game, editor, path.string());
    EXPECT_EQ(editor.nameLine, "System: Mine");
    EXPECT_EQ(st.options.CountingSystem, path.string());
    EXPECT_EQ(LoadCountingSystemFile(path.string()), editor.values);
}

TEST_F(CountingFixture, CountingSaveCancelledWritesNothingAndUseThenRefuses) {
    CountingEditor editor;
    editor.values = HiLo();
    st.options.CountingSystem = (data / "Hi-Lo.VDC").string();
    const auto before = std::distance(std::filesystem::directory_iterator(data), {});
    SaveCountingSystem(*t.game, editor, "");
    EXPECT_EQ(st.options.CountingSystem, "");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(data), {}), before);

    EXPECT_FALSE(UseCountingSystem(*t.game, editor.values));
    EXPECT_TRUE(t.view.HasPrefix(
        "message: You must Open a Counting System or Save the current Counting System before you can enter "
        "Counting Mode."));
    EXPECT_FALSE(st.options.CountingMode);
    EXPECT_FALSE(std::filesystem::exists(data / "VDL.DAT"));
}

TEST_F(CountingFixture, CountingEditorOpensOnTheSystemInUse) {
    CountingEditor editor;
    editor.values = HiLo();
    OpenCountingEditor(*t.game, editor);
    EXPECT_EQ(editor.values, CountingSystemValues{});
    EXPECT_EQ(editor.nameLine, "User Defined");

    st.options.CountingMode = true;
    st.options.CountingSystem = (data / "Hi-Lo.VDC").string();
    OpenCountingEditor(*t.game, editor);
    EXPECT_EQ(editor.values, HiLo());
    EXPECT_EQ(editor.nameLine, "Name: Hi-Lo");
}

// --- Use and Stop Using --------------------------------------------------

TEST_F(CountingFixture, CountingUsePutsTheSystemInUseAndStoresIt) {
    st.options.CountingSystem = (data / "Hi-Lo.VDC").string();
    CountingSystemValues values = HiLo();
    values.StartCount = -3;
    ASSERT_TRUE(UseCountingSystem(*t.game, values));
    EXPECT_TRUE(st.options.CountingMode);
    EXPECT_EQ(st.options.StartCount, -3);
    EXPECT_EQ(st.RunningCount, -3);
    EXPECT_EQ(st.options.CountValues, values.Values);
    EXPECT_EQ(st.ProgramSettings.GetSetting("Options", "CountingMode"), "True");
    EXPECT_EQ(st.ProgramSettings.GetSetting("Options", "CountingSystem"), "\\DATA\\Hi-Lo.VDC");
    // The count display waits for the next card dealt.
    EXPECT_FALSE(t.view.HasPrefix("count: "));
}

TEST_F(CountingFixture, CountingUseMidShoeRecountsTheShoeAndRestartsTheCount) {
    st.Shoe = std::make_unique<cDeck>(*t.game);
    st.Shoe->Init(1);  // built with counting off: every card counts 0
    st.Shoe->Stack({{5, 1}, {13, 2}});
    st.Shoe->Deal(10, 10, 1);
    st.RunningCount = 9;
    st.options.CountingSystem = (data / "Hi-Lo.VDC").string();
    ASSERT_TRUE(UseCountingSystem(*t.game, HiLo()));
    EXPECT_EQ(st.RunningCount, 0);
    for (const auto& card : st.Shoe->Cards()) EXPECT_EQ(card->Count, HiLo().Values[card->Value]) << card->Name;
    st.Shoe->Deal(10, 10, 1);  // the king
    EXPECT_EQ(st.RunningCount, -1);
}

TEST_F(CountingFixture, CountingTrainingCaptionFollowsTheModes) {
    struct Case {
        bool logging, training;
        const char* onUse;
        const char* onStop;
    };
    const Case cases[] = {
        {true, true, "Error Logging", "Error Logging"},
        {false, true, "Basic/Counting", "Basic"},
        {false, false, "Counting", "OFF"},
    };
    for (const Case& c : cases) {
        st.options.LoggingMode = c.logging;
        st.options.TrainingMode = c.training;
        st.options.CountingSystem = (data / "Hi-Lo.VDC").string();
        ASSERT_TRUE(UseCountingSystem(*t.game, HiLo()));
        EXPECT_EQ(t.view.Last("training: "), c.onUse);
        StopUsingCountingSystem(*t.game);
        EXPECT_EQ(t.view.Last("training: "), c.onStop);
    }
}

TEST_F(CountingFixture, CountingStopUsingClearsTheCountAndStoresModeOff) {
    st.options.CountingSystem = (data / "Hi-Lo.VDC").string();
    CountingSystemValues values = HiLo();
    values.StartCount = 5;
    ASSERT_TRUE(UseCountingSystem(*t.game, values));
    st.RunningCount = 12;
    StopUsingCountingSystem(*t.game);
    EXPECT_FALSE(st.options.CountingMode);
    EXPECT_EQ(st.RunningCount, 0);
    EXPECT_EQ(st.options.StartCount, 0);
    EXPECT_EQ(st.options.CountingSystem, "");
    EXPECT_EQ(st.options.CountValues, (std::array<int16_t, 11>{}));
    EXPECT_EQ(st.ProgramSettings.GetSetting("Options", "CountingMode"), "False");
    // Only the mode is stored: the system stays named for the next Use.
    EXPECT_EQ(st.ProgramSettings.GetSetting("Options", "CountingSystem"), "\\DATA\\Hi-Lo.VDC");
    EXPECT_TRUE(t.errors.reports.empty());
}

TEST_F(CountingFixture, CountingStartupLoadRefusesAFileWithABadValueWhole) {
    // A value out of range at start-up is reported and the file is refused:
    // counting must not run on a system read in part.
    CountingSystemValues values;
    EXPECT_FALSE(LoadCountingSystemFile(*t.game, SystemFile("StartCount=1\r\n1=-1\r\n2=30\r\n3=1\r\n"), values));
    EXPECT_TRUE(ReportedAs(t.errors, "frmCardCounting.LoadCountingSystem"));
}

}  // namespace
}  // namespace vd
