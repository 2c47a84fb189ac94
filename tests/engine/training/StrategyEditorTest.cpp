// The strategy editor: the click cycle, Open, Save as, Use, Stop Using, and
// the strategy worked out for the house rules with what a strategy costs.

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <vector>

#include "engine/analysis/GameInPlay.h"
#include "engine/training/BasicStrategy.h"
#include "engine/training/StrategyCost.h"
#include "engine/training/StrategyEditor.h"
#include "support/ScriptedFileChooser.h"
#include "support/TestGame.h"

namespace vd::test {
namespace {

// Fixture: a game with the default data and an editor bound to it, so every click, Open and Use
// acts on the session's own st.options tables and names.
struct StrategyEditorTest : ::testing::Test {
    TestGame tg{1, /*withDefaultData=*/true};
    GameSession& game = *tg.game;
    GameState& st = game.st;
    StrategyEditor editor{game};
    // Use and StopUsing write to ProgramSettings and GameOptionsFile, which the tests read back,
    // so the stores are opened before each test.
    void SetUp() override { game.OpenSettingsStores(); }
    // Builds the full path that LoadStrategy stores in BasicStrategy, so tests can compare it with
    // what Use or a cancel leaves there.
    std::string DataPath(const std::string& name) const { return (tg.home.Path() / "Data" / name).string(); }

    // Loads the file, turns training on with the "Basic" caption, then clears the view's events so
    // later checks, such as Last("training: ") being empty, see only what the test itself causes.
    void InUse(const std::string& name) {
        ASSERT_TRUE(LoadStrategy(game, DataPath(name)));
        st.options.TrainingMode = true;
        game.UpdateTrainingMode("Basic");
        tg.view.events.clear();
    }
};

// The eight codes wrap from "Rs" back to "S"; each pair is checked both ways, so stepping backward
// exactly undoes stepping forward.
TEST(StrategyCodes, ClickCycleGoesRoundBothWays) {
    const std::vector<std::string> forward{"S", "H", "Ds", "Dh", "Ph", "Ps", "Rh", "Rs", "S"};
    for (size_t i = 0; i + 1 < forward.size(); ++i) {
        EXPECT_EQ(NextCode(forward[i], true), forward[i + 1]);
        EXPECT_EQ(NextCode(forward[i + 1], false), forward[i]);
    }
    // An empty cell counts as "S"; a text outside the eight codes stays.
    EXPECT_EQ(NextCode("", true), "H");
    // Backward from the empty cell gives "Rs" because the empty cell is taken as "S" and "Rs"
    // comes just before "S".
    EXPECT_EQ(NextCode("", false), "Rs");
    // Codes are matched exactly: "P", an unknown "X" and the lower-case "s" and "dh" are not in
    // the cycle and stay as they are in either direction.
    for (const std::string odd : {"P", "X", "s", "dh"}) {
        EXPECT_EQ(NextCode(odd, true), odd);
        EXPECT_EQ(NextCode(odd, false), odd);
    }
    // Only the cycle's codes have a look; the backgrounds are packed 24-bit colour numbers, and an
    // unknown text gets nullptr.
    ASSERT_NE(LookOfCode("Ps"), nullptr);
    EXPECT_EQ(LookOfCode("Ps")->back, 0xC0C000u);
    EXPECT_EQ(LookOfCode("Ds")->back, 0x000080u);
    EXPECT_EQ(LookOfCode("X"), nullptr);
    EXPECT_EQ(ShownCode(""), "S");
}

// Cells are addressed by index; a click writes at once into the shown table only, so the same
// index in HardTable stays empty.
TEST_F(StrategyEditorTest, ClicksStoreInTheShownTableAtOnce) {
    ClearStrategyTables(game);
    editor.Show(ShownTable::Pairs);
    EXPECT_EQ(editor.Title(), "Pairs");
    EXPECT_EQ(RowLabels(ShownTable::Pairs)[1], "TT");
    EXPECT_EQ(editor.Cell(23), "");
    EXPECT_TRUE(editor.Click(23, true));
    EXPECT_EQ(StrategyCellAt(st.options.PairsTable, 23), "H");
    EXPECT_TRUE(editor.Click(24, false));
    EXPECT_EQ(StrategyCellAt(st.options.PairsTable, 24), "Rs");
    EXPECT_EQ(StrategyCellAt(st.options.HardTable, 23), "");
    SetStrategyCellAt(st.options.PairsTable, 25, "X");
    // Click reports false on a text outside the cycle and leaves it stored.
    EXPECT_FALSE(editor.Click(25, true));
    EXPECT_EQ(StrategyCellAt(st.options.PairsTable, 25), "X");
}

// With training on, Open reads the file named in BasicStrategy again, so the unsaved change to
// hard 11 against an Ace is lost, and the Hard table is shown whatever was shown before.
TEST_F(StrategyEditorTest, OpeningReReadsTheStrategyInUseAndDropsEdits) {
    InUse("Single Deck.VDS");
    SetStrategyCell(st.options.HardTable, 7, 10, "S");
    editor.Show(ShownTable::Soft);
    editor.Open();
    EXPECT_EQ(StrategyCell(st.options.HardTable, 7, 10), "Dh");
    EXPECT_EQ(editor.Shown(), ShownTable::Hard);
    EXPECT_EQ(editor.NameLine(), "Name: Single Deck");

    // Training off: the tables are shown as they are.
    st.options.TrainingMode = false;
    st.options.BasicStrategy.clear();
    SetStrategyCell(st.options.HardTable, 7, 10, "S");
    editor.Open();
    EXPECT_EQ(StrategyCell(st.options.HardTable, 7, 10), "S");
    EXPECT_EQ(editor.NameLine(), "Name: None");
}

// A cancelled Open once switched training off behind the panel's back, and
// a cancelled Save as emptied the strategy in use: a cancel changes nothing.
TEST_F(StrategyEditorTest, CancelledOpenAndSaveChangeNothing) {
    InUse("Single Deck.VDS");
    ScriptedFileChooser chooser(game);
    // Builds a request like the editor's own dialogs and returns whatever the scripted chooser
    // answers: the cancel result after Cancel, or the typed name.
    const auto ask = [&](FileDialogMode mode) {
        FileRequest request;
        request.DialogMode = mode;
        request.InitDir = game.Folder().FullPath("\\Data");
        request.DialogTitle = mode == FileDialogMode::Open ? kOpenStrategyTitle : kSaveStrategyTitle;
        request.Filter = kStrategyFilter;
        return chooser.ChooseFile(request);
    };
    // This unsaved edit is the tracer: if any cancelled step read or cleared the tables, the check
    // on this cell below would fail.
    SetStrategyCell(st.options.HardTable, 1, 1, "H");  // an edit not saved

    chooser.Cancel();
    EXPECT_FALSE(editor.OpenFile(ask(FileDialogMode::Open)));
    // A folder path with no file name fails like a cancel.
    EXPECT_FALSE(editor.OpenFile(game.Folder().FullPath("\\Data\\")));
    chooser.Cancel();
    EXPECT_FALSE(editor.SaveAs(ask(FileDialogMode::Save)));

    // After all three failures the training mode, the name, the edit and the caption are as
    // before, and no training caption was sent.
    EXPECT_TRUE(st.options.TrainingMode);
    EXPECT_EQ(st.options.BasicStrategy, DataPath("Single Deck.VDS"));
    EXPECT_EQ(editor.NameLine(), "Name: Single Deck");
    EXPECT_EQ(StrategyCell(st.options.HardTable, 1, 1), "H");
    EXPECT_EQ(tg.view.Last("training: "), "");

    // A name typed into the chooser saves and then opens as usual.
    chooser.Type("Mine");
    // The name is saved without an extension and then opened as "Mine.VDS", so the save writes
    // that file; the "S" put in between is replaced by the saved "H".
    ASSERT_TRUE(editor.SaveAs(ask(FileDialogMode::Save)));
    EXPECT_EQ(editor.NameLine(), "Name: Mine");
    SetStrategyCell(st.options.HardTable, 1, 1, "S");
    chooser.Type("Mine.VDS");
    ASSERT_TRUE(editor.OpenFile(ask(FileDialogMode::Open)));
    EXPECT_EQ(StrategyCell(st.options.HardTable, 1, 1), "H");
}

// With no file named, Use refuses, tells the player why and leaves training off.
TEST_F(StrategyEditorTest, UseNeedsAFileThenTrainsAndSaves) {
    ClearStrategyTables(game);
    st.options.BasicStrategy.clear();
    EXPECT_FALSE(editor.Use());
    EXPECT_TRUE(tg.view.Has(
        "message: You must Open a Basic Strategy or Save the current Strategy before you can enter Training Mode."));
    EXPECT_FALSE(st.options.TrainingMode);

    struct Case {
        bool logging, counting;
        const char* caption;
    } const cases[] = {{true, true, "Error Logging"}, {false, true, "Basic/Counting"}, {false, false, "Basic"}};
    for (const Case& c : cases) {
        st.options.BasicStrategy = DataPath("Single Deck.VDS");
        st.options.LoggingMode = c.logging;
        st.options.CountingMode = c.counting;
        ASSERT_TRUE(editor.Use());
        EXPECT_TRUE(st.options.TrainingMode);
        EXPECT_EQ(tg.view.Last("training: "), c.caption);
    }
    // Use writes training on and the strategy's path, stored relative to the program folder in the
    // "\DATA\" form.
    EXPECT_EQ(st.ProgramSettings.GetSetting("Options", "TrainingMode"), "True");
    EXPECT_EQ(st.ProgramSettings.GetSetting("Options", "BasicStrategy"), "\\DATA\\Single Deck.VDS");
}

// StopUsing ends training and logging, forgets the name and empties the tables; counting stays on,
// so the caption becomes "Counting".
TEST_F(StrategyEditorTest, StopUsingClearsEverythingAndSavesTheModes) {
    InUse("Single Deck.VDS");
    st.options.LoggingMode = true;
    st.options.CountingMode = true;
    editor.StopUsing();
    EXPECT_FALSE(st.options.TrainingMode);
    EXPECT_FALSE(st.options.LoggingMode);
    EXPECT_EQ(st.options.BasicStrategy, "");
    EXPECT_EQ(tg.view.Last("training: "), "Counting");
    EXPECT_EQ(StrategyCell(st.options.PairsTable, 1, 1), "");
    // The two modes go to different stores, and each writes its own spelling of false.
    EXPECT_EQ(st.ProgramSettings.GetSetting("Options", "TrainingMode"), "False");
    EXPECT_EQ(st.GameOptionsFile.GetSetting("Options", "LoggingMode"), "FALSE");

    // Reopened: every cell shows "S" and no name.
    editor.Open();
    EXPECT_EQ(ShownCode(editor.Cell(61)), "S");
    EXPECT_EQ(editor.NameLine(), "Name: None");
}

// Six decks, doubling on any two and after splits, surrender, and a dealer who stands on soft 17.
TEST_F(StrategyEditorTest, GeneratedStrategyIsTheBestForTheRulesAndCostsNothing) {
    st.table.NumDecks = 6;
    st.rules.doubleOn = DoubleOn::AnyTwoCards;
    st.rules.doubleSoft = true;
    st.rules.doubleAfterSplit = true;
    st.rules.maxSplits = 3;
    st.rules.surrender = true;
    st.rules.peek = Peek::UnderAce;
    st.rules.hitSoft17 = false;
    ClearStrategyTables(game);
    ASSERT_TRUE(editor.GenerateForRules());
    // Textbook six-deck cells: hard 16 against a ten surrenders, 11 doubles,
    // 8s always split, soft 18 against a 9 hits.
    EXPECT_EQ(StrategyCell(st.options.HardTable, 2, 9).substr(0, 1), "R");
    // Only the first letter is checked for hard 16 against a ten, so either surrender code passes.
    EXPECT_EQ(StrategyCell(st.options.HardTable, 7, 5), "Dh");
    EXPECT_EQ(StrategyCell(st.options.PairsTable, 4, 10), "Ph");
    EXPECT_EQ(StrategyCell(st.options.SoftTable, 5, 8), "H");
    EXPECT_EQ(st.options.BasicStrategy, "");  // nothing named until it is saved

    // The cost is worked out against the rules in force; the tables just generated should cost
    // nothing and be called the best.
    const analysis::Rules rules = analysis::RulesInForce(st);
    const auto best =
        ComputeStrategyCost(rules, 6, {st.options.HardTable, st.options.SoftTable, st.options.PairsTable});
    ASSERT_TRUE(best);
    EXPECT_NEAR(best->CostPercent(), 0.0, 1e-9);
    EXPECT_EQ(StrategyCostLine(*best, 6).rfind("This is the best basic strategy for these house rules and 6 decks", 0),
              0u);

    // Standing on every hard 12 to 16 against a ten costs real money.
    for (int row = 2; row <= 6; ++row) SetStrategyCell(st.options.HardTable, row, 9, "S");
    const auto worse =
        ComputeStrategyCost(rules, 6, {st.options.HardTable, st.options.SoftTable, st.options.PairsTable});
    ASSERT_TRUE(worse);
    EXPECT_GT(worse->CostPercent(), 0.1);
    EXPECT_LT(worse->CostPercent(), 2.0);
    EXPECT_EQ(StrategyCostLine(*worse, 6).rfind("This strategy costs ", 0), 0u);
}

// Two requests are sent back to back; the test waits only for the ticket of the newest, so the
// older one may be answered or dropped.
TEST(StrategyCostWorker, AnswersTheNewestRequest) {
    std::mutex mutex;
    std::condition_variable done;
    std::optional<StrategyCost> answer;
    uint64_t answeredTicket = 0;
    StrategyCostWorker worker([&](uint64_t ticket, std::optional<StrategyCost> cost) {
        // The callback may run off the test thread, so it writes the ticket and cost under the
        // mutex and then wakes the waiting test.
        std::lock_guard lock(mutex);
        answeredTicket = ticket;
        answer = cost;
        done.notify_all();
    });
    analysis::StrategyTables allStand;  // empty tables read as "S" everywhere
    worker.Request(analysis::Rules{}, 1, allStand);
    const uint64_t last = worker.Request(analysis::Rules{}, 2, allStand);
    std::unique_lock lock(mutex);
    // The 60-second bound turns a worker that never answers into a failure instead of a hung test.
    ASSERT_TRUE(done.wait_for(lock, std::chrono::seconds(60), [&] { return answeredTicket == last; }));
    ASSERT_TRUE(answer);
    EXPECT_GT(answer->CostPercent(), 5.0);  // never hitting gives away a great deal
}

}  // namespace
}  // namespace vd::test
