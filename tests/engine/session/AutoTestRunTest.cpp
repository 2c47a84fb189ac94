// The automatic test run: plays hands through the table by itself and saves
// the training log as Data/Test.log when it stops.

#include <string>
#include <vector>

#include "engine/core/cLogFile.h"
#include "engine/session/AutoTestRun.h"
#include "engine/training/AdvisorFixture.h"

namespace vd::test {
namespace {

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
        lines.push_back(text.substr(start, end - start));
    EXPECT_EQ(start, text.size()) << "every line ends in CR LF";
    return lines;
}

int CountStartingWith(const std::vector<std::string>& lines, const std::string& prefix) {
    int n = 0;
    for (const auto& line : lines) n += line.rfind(prefix, 0) == 0;
    return n;
}

class AutoTestRunTest : public AdvisorFixture {
protected:
    void SetUp() override {
        AdvisorFixture::SetUp();
        st.options.Debug = true;
        st.table.NumDecks = 1;
        st.table.TableMin = 5;
        st.table.TableMax = 500;
        st.table.BetIncrement = 5;
        st.rules.peek = Peek::UnderAce;
        st.rules.insurance = true;
        st.rules.sideBet = SideBet::Off;
        st.bank.TableBalance = 0;
    }
    std::filesystem::path LogFile() const { return tg.home.Path() / "Data" / "Test.log"; }
};

TEST_F(AutoTestRunTest, NothingHappensWithoutDebug) {
    st.options.Debug = false;
    AutoTestRun run(game);
    EXPECT_FALSE(run.Run({3, nullptr, nullptr}));
    EXPECT_FALSE(std::filesystem::exists(LogFile()));
    EXPECT_FALSE(st.AutoTest);
    EXPECT_FALSE(st.TrainingLog);
}

TEST_F(AutoTestRunTest, PlaysHandsAndSavesTheLog) {
    WriteTextFile(LogFile(), "yesterday's log\r\n");
    int eventRounds = 0;
    AutoTestRun run(game);
    ASSERT_TRUE(run.Run({5, nullptr, [&] { ++eventRounds; }}));

    EXPECT_EQ(run.HandsPlayed(), 5);
    EXPECT_FALSE(run.Running());
    EXPECT_FALSE(st.AutoTest);     // the table asks the player again
    EXPECT_FALSE(st.TrainingLog);  // saved and done with
    EXPECT_TRUE(tg.errors.reports.empty()) << tg.errors.reports.front();

    const std::vector<std::string> lines = Lines(ReadTextFile(LogFile()));
    ASSERT_GE(lines.size(), 6u);
    EXPECT_EQ(lines[0].rfind("Test Log...Created ", 0), 0u);
    EXPECT_EQ(lines[1], "");
    // The table's own lines (status texts, cards, settlements) come between.
    EXPECT_EQ(CountStartingWith(lines, "Starting Balance = 100"), 1);
    EXPECT_EQ(CountStartingWith(lines, "Bet = "), 5);   // before each hand
    EXPECT_EQ(CountStartingWith(lines, "Bal = "), 10);  // after each bet and each hand
    const int moves = CountStartingWith(lines, "Move = ");
    EXPECT_GE(moves, 5);
    EXPECT_EQ(eventRounds, moves + 1);  // once per decision, and once more before stopping
    for (const auto& line : lines)
        if (line.rfind("Move = ", 0) == 0) {
            EXPECT_TRUE(std::string("SHDRP").find(line.substr(7)) != std::string::npos) << line;
        }
    EXPECT_GT(CountStartingWith(lines, "P-"), 0);  // the advisor's check of each decision
}

TEST_F(AutoTestRunTest, StopsWhenTold) {
    AutoTestRun run(game);
    int asked = 0;
    ASSERT_TRUE(run.Run({0, [&] { return ++asked > 3; }, nullptr}));
    EXPECT_EQ(asked, 4);
    const std::vector<std::string> lines = Lines(ReadTextFile(LogFile()));
    EXPECT_EQ(CountStartingWith(lines, "Move = "), 3);
    EXPECT_FALSE(st.AutoTest);
}

TEST_F(AutoTestRunTest, StopCalledFromAnEventEndsTheRun) {
    AutoTestRun run(game);
    int rounds = 0;
    ASSERT_TRUE(run.Run({0, nullptr, [&] {
                             if (++rounds == 2) run.Stop();
                         }}));
    EXPECT_EQ(CountStartingWith(Lines(ReadTextFile(LogFile())), "Move = "), 1);
}

TEST(AutoTestRunMoves, RandomMoveSplitsTheUnitIntervalInFifths) {
    EXPECT_EQ(AutoTestRun::RandomMove(0.0), "S");
    EXPECT_EQ(AutoTestRun::RandomMove(0.19999), "S");
    EXPECT_EQ(AutoTestRun::RandomMove(0.2), "H");
    EXPECT_EQ(AutoTestRun::RandomMove(0.5), "D");
    EXPECT_EQ(AutoTestRun::RandomMove(0.7), "R");
    EXPECT_EQ(AutoTestRun::RandomMove(0.99999), "P");
}

}  // namespace
}  // namespace vd::test
