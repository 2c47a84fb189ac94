// Basic strategy tables and the *.VDS files that hold them.

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "engine/training/BasicStrategy.h"
#include "support/TestGame.h"

namespace vd::test {
namespace {

namespace fs = std::filesystem;

const fs::path kShipped = fs::path(VERDELLE_SOURCE_DIR) / "data" / "Data" / "Single Deck.VDS";
const fs::path kGolden =
    fs::path(VERDELLE_SOURCE_DIR) / "tests" / "engine" / "training" / "golden" / "SaveStrategy.VDS";

std::string Row(const StrategyTable& table, int row) {
    std::string text;
    for (int column = 1; column <= kStrategyColumns; ++column)
        text += (column > 1 ? " " : "") + StrategyCell(table, row, column);
    return text;
}

struct StrategyTest : ::testing::Test {
    TestGame tg{1, /*withDefaultData=*/true};
    GameSession& game = *tg.game;
    GameState& st = game.st;
    std::string DataPath(const std::string& name) const { return (tg.home.Path() / "Data" / name).string(); }
};

// The shipped strategy is the single-deck chart for a dealer who stands on
// soft 17, doubling on any two cards and after splits, no surrender.
TEST_F(StrategyTest, ShippedSingleDeckStrategy) {
    ASSERT_TRUE(LoadStrategy(game, DataPath("Single Deck.VDS")));
    EXPECT_EQ(st.options.BasicStrategy, DataPath("Single Deck.VDS"));
    //                          2  3  4  5  6  7  8  9  T  A
    EXPECT_EQ(Row(st.options.HardTable, 1), "S S S S S S S S S S");            // 17
    EXPECT_EQ(Row(st.options.HardTable, 2), "S S S S S H H H H H");            // 16
    EXPECT_EQ(Row(st.options.HardTable, 5), "S S S S S H H H H H");            // 13
    EXPECT_EQ(Row(st.options.HardTable, 6), "H H S S S H H H H H");            // 12
    EXPECT_EQ(Row(st.options.HardTable, 7), "Dh Dh Dh Dh Dh Dh Dh Dh Dh Dh");  // 11
    EXPECT_EQ(Row(st.options.HardTable, 8), "Dh Dh Dh Dh Dh Dh Dh Dh H H");    // 10
    EXPECT_EQ(Row(st.options.HardTable, 9), "Dh Dh Dh Dh Dh H H H H H");       // 9
    EXPECT_EQ(Row(st.options.HardTable, 10), "H H H Dh Dh H H H H H");         // 8
    EXPECT_EQ(Row(st.options.SoftTable, 2), "S S S S S S S S S S");            // A,10
    EXPECT_EQ(Row(st.options.SoftTable, 3), "S S S S S S S S S S");            // A,9
    EXPECT_EQ(Row(st.options.SoftTable, 4), "S S S S Ds S S S S S");           // A,8
    EXPECT_EQ(Row(st.options.SoftTable, 5), "S Ds Ds Ds Ds S S H H S");        // A,7
    EXPECT_EQ(Row(st.options.SoftTable, 6), "Dh Dh Dh Dh Dh H H H H H");       // A,6
    for (int row = 7; row <= 10; ++row)                                        // A,5 .. A,2
        EXPECT_EQ(Row(st.options.SoftTable, row), "H H Dh Dh Dh H H H H H") << row;
    EXPECT_EQ(Row(st.options.PairsTable, 1), "Ph Ph Ph Ph Ph Ph Ph Ph Ph Ph");  // A,A
    EXPECT_EQ(Row(st.options.PairsTable, 2), "S S S S S S S S S S");            // T,T
    EXPECT_EQ(Row(st.options.PairsTable, 3), "Ps Ps Ps Ps Ps S Ps Ps S S");     // 9,9
    EXPECT_EQ(Row(st.options.PairsTable, 4), "Ps Ps Ps Ps Ps Ph Ph Ph Ph Ph");  // 8,8
    EXPECT_EQ(Row(st.options.PairsTable, 5), "Ps Ps Ps Ps Ps Ph Ph H S H");     // 7,7
    EXPECT_EQ(Row(st.options.PairsTable, 6), "Ph Ph Ps Ps Ps Ph H H H H");      // 6,6
    EXPECT_EQ(Row(st.options.PairsTable, 7), "Dh Dh Dh Dh Dh Dh Dh Dh H H");    // 5,5
    EXPECT_EQ(Row(st.options.PairsTable, 8), "H H Ph Ph Ph H H H H H");         // 4,4
    EXPECT_EQ(Row(st.options.PairsTable, 9), "Ph Ph Ph Ph Ph Ph Ph H H H");     // 3,3
    EXPECT_EQ(Row(st.options.PairsTable, 10), "Ph Ph Ph Ph Ph Ph H H H H");     // 2,2

    const std::set<std::string> codes{"S", "H", "Dh", "Ds", "Ph", "Ps", "Rh", "Rs"};
    for (const StrategyTable* table : {&st.options.HardTable, &st.options.SoftTable, &st.options.PairsTable})
        for (int index = 1; index <= kStrategyCells; ++index)
            EXPECT_TRUE(codes.count(StrategyCellAt(*table, index))) << index;
}

TEST_F(StrategyTest, SavingTheShippedTablesWritesTheShippedFileAgain) {
    ASSERT_TRUE(LoadStrategy(game, DataPath("Single Deck.VDS")));
    ASSERT_TRUE(SaveStrategy(game, DataPath("Copy.VDS")));
    EXPECT_EQ(st.options.BasicStrategy, DataPath("Copy.VDS"));
    EXPECT_EQ(ReadTextFile(DataPath("Copy.VDS")), ReadTextFile(kShipped));
}

// Cells as they are held: empty cells stay empty, odd texts are kept.
TEST_F(StrategyTest, SaveWritesEveryCellExactlyAsHeld) {
    ClearStrategyTables(game);
    SetStrategyCell(st.options.SoftTable, 1, 1, "H");
    SetStrategyCell(st.options.SoftTable, 10, 10, "Rs");
    SetStrategyCell(st.options.PairsTable, 4, 7, "Ph");
    SetStrategyCell(st.options.PairsTable, 5, 5, "X");
    SetStrategyCell(st.options.HardTable, 2, 9, "Rh");
    SetStrategyCell(st.options.HardTable, 7, 10, "dh");  // codes are case-sensitive: kept as is
    ASSERT_TRUE(SaveStrategy(game, DataPath("Odd.VDS")));
    const std::string written = ReadTextFile(DataPath("Odd.VDS"));
    EXPECT_EQ(written, ReadTextFile(kGolden));

    const StrategyTable soft = st.options.SoftTable, pairs = st.options.PairsTable, hard = st.options.HardTable;
    ASSERT_TRUE(LoadStrategy(game, DataPath("Odd.VDS")));
    EXPECT_EQ(StrategyCell(st.options.PairsTable, 5, 5), "X");
    EXPECT_EQ(StrategyCell(st.options.HardTable, 7, 10), "dh");
    EXPECT_EQ(StrategyCell(st.options.SoftTable, 10, 10), "Rs");
    EXPECT_EQ(StrategyCell(st.options.HardTable, 1, 1), "S");  // saved empty, read as "S"
}

TEST_F(StrategyTest, MissingSectionsReadAsStand) {
    std::string hard = "[hard]\r\n";
    for (int index = 1; index <= kStrategyCells; ++index)
        hard += std::to_string(index) + "=" + (index == 3 ? "P" : index == 100 ? "Dh" : "H") + "\r\n";
    WriteTextFile(DataPath("Partial.vds"), hard + "[Other]\r\n1=Z\r\n");
    ASSERT_TRUE(LoadStrategy(game, DataPath("Partial.vds")));
    EXPECT_EQ(StrategyCellAt(st.options.HardTable, 1), "H");
    EXPECT_EQ(StrategyCellAt(st.options.HardTable, 3), "P");
    EXPECT_EQ(StrategyCellAt(st.options.HardTable, 100), "Dh");
    for (int index = 1; index <= kStrategyCells; ++index) {
        EXPECT_EQ(StrategyCellAt(st.options.SoftTable, index), "S");
        EXPECT_EQ(StrategyCellAt(st.options.PairsTable, index), "S");
    }
}

// A cell of a table the file holds that is a number or is missing would be
// taught as a play: the file is refused whole, naming
// the cell, and the tables in use stay.
TEST_F(StrategyTest, CellsThatAreNoPlayCodeRefuseTheFile) {
    ASSERT_TRUE(LoadStrategy(game, DataPath("Single Deck.VDS")));
    const StrategyTable before = st.options.HardTable;
    const std::string shipped = ReadTextFile(DataPath("Single Deck.VDS"));
    struct Case {
        const char* cell;  // the new text of [Hard] 17; nullptr: the line is gone
        const char* told;
    };
    const Case cases[] = {
        {"NaN", "([Hard] 17 is \"NaN\", not a play code)"},
        {"-5", "([Hard] 17 is \"-5\", not a play code)"},
        {"99999999999999999999", "([Hard] 17 is \"99999999999999999999\", not a play code)"},
        {nullptr, "([Hard] 17 is missing)"},
    };
    for (const Case& c : cases) {
        std::string text = shipped;
        const size_t hard = text.find("[Hard]");
        const size_t line = text.find("\r\n17=", hard) + 2;
        const size_t end = text.find("\r\n", line) + 2;
        text.replace(line, end - line, c.cell ? std::string("17=") + c.cell + "\r\n" : std::string());
        WriteTextFile(DataPath("Odd.VDS"), text);
        tg.errors.reports.clear();
        EXPECT_FALSE(LoadStrategy(game, DataPath("Odd.VDS"))) << (c.cell ? c.cell : "(gone)");
        ASSERT_FALSE(tg.errors.reports.empty());
        EXPECT_NE(tg.errors.reports.back().find(c.told), std::string::npos) << tg.errors.reports.back();
        EXPECT_EQ(st.options.HardTable, before);
        EXPECT_FALSE(st.options.TrainingMode);
    }
}

// A file that is no strategy would read "S" into every cell and train
// wrong play: it is refused with a report, the tables stay as they were and
// training goes off, at start-up and in the editor alike.
TEST_F(StrategyTest, FilesThatAreNoStrategyAreRefused) {
    struct Case {
        const char* what;
        std::string bytes;
    } const cases[] = {
        {"empty", ""},
        {"garbage", std::string("GIF89a\0\x01\x02\x03", 10)},
        {"folder", ""},
        {"prose", "Hit on 16, stand on 17.\r\n"},
        {"no table", "[Other]\r\n1=H\r\n"},
    };
    for (const Case& c : cases) {
        test::TestGame badFile{1};
        const auto file = badFile.home.Path() / "Data" / "Bad.VDS";
        if (std::string(c.what) == "folder")
            std::filesystem::create_directories(file);
        else
            WriteTextFile(file, c.bytes);

        GameState& s = badFile.st();
        s.options.TrainingMode = true;
        SetStrategyCell(s.options.HardTable, 1, 1, "H");
        EXPECT_FALSE(LoadStrategy(*badFile.game, file.string())) << c.what;
        EXPECT_EQ(StrategyCell(s.options.HardTable, 1, 1), "H") << c.what;
        EXPECT_FALSE(s.options.TrainingMode) << c.what;
        EXPECT_EQ(s.options.BasicStrategy, "") << c.what;
        EXPECT_EQ(StrategyNameLine(*badFile.game), "Name: None") << c.what;
        ASSERT_EQ(badFile.errors.reports.size(), 1u) << c.what;
        EXPECT_NE(badFile.errors.reports[0].find("frmStrategy.LoadStrategy"), std::string::npos);
        EXPECT_NE(badFile.errors.reports[0].find("Bad.VDS"), std::string::npos) << badFile.errors.reports[0];

        // At start-up: training stays off and no training caption is shown.
        WriteTextFile(badFile.home.Path() / "Data" / "VDL.DAT",
                      "[Options]\r\nTrainingMode=True\r\nBasicStrategy=\\DATA\\Bad.VDS\r\n");
        badFile.game->OpenSettingsStores();
        badFile.game->LoadRulesAndOptions();
        EXPECT_FALSE(s.options.TrainingMode) << c.what;
        EXPECT_EQ(badFile.view.Last("training: "), "") << c.what;
    }
}

TEST_F(StrategyTest, FileNamesMatchWithoutRegardToCase) {
    ASSERT_TRUE(LoadStrategy(game, (tg.home.Path() / "DATA" / "single deck.vds").string()));
    EXPECT_EQ(StrategyCell(st.options.HardTable, 7, 10), "Dh");
}

TEST_F(StrategyTest, NoFileChosenLeavesTablesAndStopsTraining) {
    ASSERT_TRUE(LoadStrategy(game, DataPath("Single Deck.VDS")));
    for (const std::string& none :
         {std::string(), tg.home.Path().string() + "/Data/", game.Folder().RootText() + "\\Data\\"}) {
        st.options.TrainingMode = true;
        EXPECT_FALSE(LoadStrategy(game, none));
        EXPECT_EQ(st.options.BasicStrategy, none);
        EXPECT_FALSE(st.options.TrainingMode);
        EXPECT_EQ(StrategyCell(st.options.HardTable, 7, 10), "Dh");
        EXPECT_EQ(StrategyNameLine(game), "Name: None");
    }
}

// A strategy file deleted since it was chosen once read as "S" in every
// cell with training on, so that every hit was refused. It is told as gone,
// at start-up and at Open alike, and training is off.
TEST_F(StrategyTest, StrategyThatNoLongerExistsIsToldAndTrainingGoesOff) {
    const std::string gone = DataPath("Gone.VDS");
    const std::string told = "box: Attention | Gone no longer exists.\r\nPlease select another Basic Strategy.";

    st.options.TrainingMode = true;
    SetStrategyCell(st.options.HardTable, 1, 1, "H");
    EXPECT_FALSE(LoadStrategy(game, gone));
    EXPECT_TRUE(tg.view.Has(told)) << tg.view.Last("box: ");
    EXPECT_FALSE(st.options.TrainingMode);
    EXPECT_EQ(st.options.BasicStrategy, "");
    EXPECT_EQ(StrategyCell(st.options.HardTable, 1, 1), "H");
    EXPECT_TRUE(tg.errors.reports.empty());

    tg.view.events.clear();
    WriteTextFile(tg.home.Path() / "Data" / "VDL.DAT",
                  "[Options]\r\nTrainingMode=True\r\nBasicStrategy=\\DATA\\Gone.VDS\r\n");
    game.OpenSettingsStores();
    game.LoadRulesAndOptions();
    EXPECT_TRUE(tg.view.Has(told));
    EXPECT_FALSE(st.options.TrainingMode);
    EXPECT_EQ(tg.view.Last("training: "), "");
    EXPECT_TRUE(tg.errors.reports.empty());
}

// A cancelled Save as once emptied BasicStrategy while training stayed on.
TEST_F(StrategyTest, CancelledSaveChangesNothing) {
    ASSERT_TRUE(LoadStrategy(game, DataPath("Single Deck.VDS")));
    EXPECT_FALSE(SaveStrategy(game, ""));
    EXPECT_EQ(st.options.BasicStrategy, DataPath("Single Deck.VDS"));
    EXPECT_EQ(StrategyNameLine(game), "Name: Single Deck");
    EXPECT_TRUE(tg.errors.reports.empty());
}

// The three tables go to the file in one replace: a table the file cannot
// hold (a line break in a cell) leaves the whole file as it was, where the
// first two sections used to be written already.
TEST_F(StrategyTest, SaveWritesAllThreeTablesOrNone) {
    ASSERT_TRUE(LoadStrategy(game, DataPath("Single Deck.VDS")));
    const std::string before = ReadTextFile(kShipped);
    ASSERT_TRUE(SaveStrategy(game, DataPath("Copy.VDS")));
    SetStrategyCell(st.options.SoftTable, 1, 1, "Ds");
    SetStrategyCell(st.options.HardTable, 10, 10, "H\nS");
    EXPECT_FALSE(SaveStrategy(game, DataPath("Copy.VDS")));
    EXPECT_EQ(ReadTextFile(DataPath("Copy.VDS")), before);
    ASSERT_EQ(tg.errors.reports.size(), 1u);
}

TEST_F(StrategyTest, UnwritableFileIsReported) {
    ClearStrategyTables(game);
    EXPECT_FALSE(SaveStrategy(game, DataPath("No Such Folder/x.VDS")));
    ASSERT_EQ(tg.errors.reports.size(), 1u);
    EXPECT_NE(tg.errors.reports[0].find("frmStrategy.SaveStrategy"), std::string::npos);
}

TEST_F(StrategyTest, NameLineShowsTheFileTitle) {
    EXPECT_EQ(StrategyNameLine(game), "Name: None");
    st.options.BasicStrategy = DataPath("Single Deck.VDS");
    EXPECT_EQ(StrategyNameLine(game), "Name: Single Deck");
}

TEST(StrategyTable, CellsOutsideTheTableReadEmptyAndAreNotStored) {
    StrategyTable table;
    EXPECT_EQ(StrategyCell(table, 1, 1), "");
    SetStrategyCellAt(table, 101, "H");
    EXPECT_TRUE(table.empty());
    SetStrategyCellAt(table, 100, "H");
    EXPECT_EQ(StrategyCell(table, 10, 10), "H");
    EXPECT_EQ(StrategyCellAt(table, 99), "");
    EXPECT_EQ(StrategyCellAt(table, 0), "");
    EXPECT_EQ(StrategyCell(table, 11, 1), "");
}

}  // namespace
}  // namespace vd::test
