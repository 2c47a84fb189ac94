// Index plays at the table and in the drills: the files that keep them, the
// advisor's judgement by the count of a stacked shoe, and the drills' scoring.

#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "engine/analysis/GameInPlay.h"
#include "engine/core/ErrorReporter.h"
#include "engine/core/cDeck.h"
#include "engine/counting/CountingSystem.h"
#include "engine/training/AdvisorFixture.h"
#include "engine/training/IndexAdvice.h"
#include "engine/training/IndexDrill.h"
#include "engine/training/IndexPlaysFile.h"
#include "engine/training/PlayAdvisor.h"

namespace {

using namespace vd;
using analysis::IndexAction;
using analysis::IndexPlay;
using vd::test::TempFolder;
using vd::test::WriteTextFile;

std::vector<IndexPlay> Plays(const std::vector<std::pair<std::string, IndexAction>>& lines) {
    std::vector<IndexPlay> plays;
    for (const auto& [line, basic] : lines) {
        IndexPlay play = *analysis::ParseIndexLine(line);
        play.basic = basic;
        plays.push_back(play);
    }
    return plays;
}

TEST(IndexPlaysFile, WrittenTablesReadBackAndBadFilesAreRefusedByName) {
    TempFolder folder;
    IndexPlaysTable table;
    table.system = "Hi-Lo";
    table.decks = 2;
    table.rules = "H17 DAS DOA DS SP4 RSA LS PEEK-A";
    table.plays = Plays({{"16 T 0 hit", IndexAction::Stand}, {"insurance A +3 insure", IndexAction::Stand}});
    table.plays[1].gainPer100 = 0.125;
    const auto file = folder.Path() / "Hi-Lo.VDI";
    WriteIndexPlaysFile(file, table);
    const IndexPlaysTable read = ReadIndexPlaysFile(file);
    EXPECT_EQ(read.system, "Hi-Lo");
    EXPECT_EQ(read.decks, 2);
    EXPECT_EQ(read.rules, table.rules);
    EXPECT_TRUE(read.trueCount);
    EXPECT_EQ(read.plays, table.plays);
    EXPECT_EQ(IndexPlaysPathFor(folder.Path() / "Hi-Lo.VDC"), file);

    const std::pair<const char*, const char*> bad[] = {
        {"Missing.VDI", nullptr},
        {"Options.VDI", "[Options]\r\nDecks=6\r\n"},
        {"Decks.VDI", "[Index Plays]\r\nDecks=9\r\nPlays=0\r\n"},
        {"Line.VDI", "[Index Plays]\r\nDecks=6\r\nPlays=1\r\nPlay1=16 vs T\r\n"},
        {"Short.VDI", "[Index Plays]\r\nDecks=6\r\nPlays=2\r\nPlay1=16 T 0 hit\r\n"},
        {"Gain.VDI", "[Index Plays]\r\nDecks=6\r\nPlays=1\r\nPlay1=16 T 0 hit\r\nGain1=much\r\n"},
        {"Binary.VDI", "[Index Plays]\r\n\x01\x02"},
    };
    for (const auto& [name, text] : bad) {
        if (text) WriteTextFile(folder.Path() / name, text);
        try {
            ReadIndexPlaysFile(folder.Path() / name);
            ADD_FAILURE() << name << " was read";
        } catch (const VerdelleError& error) {
            EXPECT_NE(std::string(error.what()).find(name), std::string::npos) << error.what();
        }
    }
    std::filesystem::create_directory(folder.Path() / "Folder.VDI");
    EXPECT_THROW(ReadIndexPlaysFile(folder.Path() / "Folder.VDI"), VerdelleError);
}

// Every shipped counting system has its index plays for six decks under the
// default rules; the unbalanced ones (KO) by their running count.
TEST(IndexPlaysFile, ShippedTablesCoverEveryShippedSystem) {
    const std::filesystem::path data = std::filesystem::path(VERDELLE_SOURCE_DIR) / "data" / "Data";
    int systems = 0;
    for (const auto& entry : std::filesystem::directory_iterator(data)) {
        if (entry.path().extension() != ".VDC") continue;
        ++systems;
        const IndexPlaysTable table = ReadIndexPlaysFile(IndexPlaysPathFor(entry.path()));
        const CountingSystemValues values = LoadCountingSystemFile(entry.path().string());
        const analysis::CountTags tags = CountTagsOf(values);
        EXPECT_EQ(table.system, entry.path().stem().string());
        EXPECT_EQ(table.decks, 6);
        EXPECT_EQ(table.rules, RulesSummary(analysis::Rules{}));
        EXPECT_EQ(table.trueCount, tags.Balanced()) << table.system;
        EXPECT_EQ(table.neutral, tags.Neutral(6, 0.75)) << table.system;
        EXPECT_GE(table.plays.size(), 10u) << table.system;
        std::set<std::string> lines;
        for (const IndexPlay& play : table.plays) EXPECT_TRUE(lines.insert(IndexLine(play)).second);
    }
    EXPECT_GE(systems, 8);
}

// The advisor counting with Hi-Lo on one deck, the count set by the cards
// dealt from a stacked shoe.
class IndexAdvisorTest : public vd::test::AdvisorFixture {
protected:
    void SetUp() override {
        AdvisorFixture::SetUp();
        st.table.NumDecks = 1;
        st.rules.peek = Peek::UnderAce;
        const std::string system = game.Folder().FullPath("\\DATA\\Hi-Lo.VDC");
        ApplyCountingSystem(game, LoadCountingSystemFile(system));
        st.options.CountingSystem = system;
        IndexPlaysTable table;
        table.decks = 1;
        table.rules = RulesSummary(analysis::RulesInForce(st));
        table.plays = Plays({{"16 T +1 stand", IndexAction::Hit}, {"12 4 0 hit", IndexAction::Stand}});
        WriteIndexPlaysFile(IndexPlaysPathFor(game.Folder().Resolve("\\DATA\\Hi-Lo.VDC")), table);
    }

    // A fresh deck with these cards dealt face up (and counted).
    void DealtFromShoe(const std::vector<int16_t>& faces) {
        st.Shoe = std::make_unique<cDeck>(game);
        st.Shoe->Init(1);
        RecountShoe(game);
        st.RunningCount = st.options.StartCount;
        std::vector<cDeck::StackedCard> stacked;
        for (int16_t face : faces) stacked.push_back({face, 1});
        st.Shoe->Stack(stacked);
        for (size_t i = 0; i < faces.size(); ++i) st.Shoe->Deal(0, 0, 1, {}, true);
    }
};

TEST_F(IndexAdvisorTest, HighCountJudgesByTheIndexPlayAndSaysSo) {
    DealtFromShoe({2, 3, 4, 5, 6});  // +5 with 47 cards, about a deck, left
    ASSERT_EQ(st.RunningCount, 5);
    EXPECT_EQ(CountForIndexPlays(game), 5);
    Deal({10, 6}, 10);
    EXPECT_FALSE(CheckPlay(game, "H"));
    EXPECT_EQ(st.round.CorrectPlay, "S");
    ASSERT_EQ(Advice().size(), 1u);
    EXPECT_EQ(Advice()[0], "At a true count of +5 the index play is Stand; basic strategy says Hit.");
    Deal({10, 6}, 10);
    st.round.SkipAdviceOnce = false;
    EXPECT_TRUE(CheckPlay(game, "S"));
}

TEST_F(IndexAdvisorTest, LowCountJudgesTheOtherWayAndBasicStrategyHoldsBetween) {
    DealtFromShoe({10, 11, 12, 1});  // -4
    Deal({10, 2}, 4);
    EXPECT_FALSE(CheckPlay(game, "S"));
    ASSERT_EQ(Advice().size(), 1u);
    EXPECT_EQ(Advice()[0], "At a true count of -4 the index play is Hit; basic strategy says Stand.");
    // 16 against a ten is basic strategy's hit at -4.
    Deal({10, 6}, 10);
    st.round.SkipAdviceOnce = false;
    EXPECT_FALSE(CheckPlay(game, "S"));
    EXPECT_EQ(st.round.CorrectPlay, "H");
    ASSERT_EQ(Advice().size(), 1u);
    EXPECT_EQ(Advice()[0].find("index"), std::string::npos);
}

TEST_F(IndexAdvisorTest, ErrorLogRecordsIndexErrorsAsSuch) {
    DealtFromShoe({2, 3, 4, 5, 6});
    st.options.LoggingMode = true;
    Deal({10, 6}, 10);
    EXPECT_TRUE(CheckPlay(game, "H"));
    EXPECT_NE(st.ErrorLogText.find("You Hit when you should have Stood (the index play at a true count of +5; basic "
                                   "strategy says Hit).\r\n"),
              std::string::npos)
        << st.ErrorLogText;
}

TEST_F(IndexAdvisorTest, TablesForOtherDecksOrRulesOrNoCountingAreNotUsed) {
    DealtFromShoe({2, 3, 4, 5, 6});
    std::string why;
    ASSERT_NE(IndexPlaysInForce(game, &why), nullptr) << why;
    st.table.NumDecks = 2;
    EXPECT_EQ(IndexPlaysInForce(game, &why), nullptr);
    EXPECT_NE(why.find("1 decks, not 2"), std::string::npos) << why;
    st.table.NumDecks = 1;
    st.rules.hitSoft17 = true;
    EXPECT_EQ(IndexPlaysInForce(game, &why), nullptr);
    EXPECT_NE(why.find("other house rules"), std::string::npos) << why;
    st.rules.hitSoft17 = false;
    st.options.CountingMode = false;
    Deal({10, 6}, 10);
    EXPECT_FALSE(CheckPlay(game, "S"));  // basic strategy: hit
    EXPECT_EQ(st.round.CorrectPlay, "H");
}

TEST(IndexDrill, ScoresAnswersAndAsksMissedOnesAgain) {
    IndexDrill drill(Plays({{"16 T +1 stand", IndexAction::Hit}}), true, 6);
    Mt64RandomSource random(7);
    std::set<std::string> answers;
    for (int i = 0; i < 20; ++i) {
        const IndexDrill::Question& question = drill.Next(random);
        EXPECT_EQ(question.answer, question.count >= 1 ? "S" : "H") << question.count;
        EXPECT_GE(question.count, -1);
        EXPECT_LE(question.count, 2);
        answers.insert(question.answer);
        EXPECT_TRUE(drill.Answer(question.answer).right);
    }
    EXPECT_EQ(answers.size(), 2u);  // counts on both sides of the index come up
    EXPECT_EQ(drill.ScoreText(), "20 right of 20 (100%)");

    const IndexDrill::Question missed = drill.Next(random);
    const IndexDrill::Result wrong = drill.Answer(missed.answer == "S" ? "h" : "s");
    EXPECT_FALSE(wrong.right);
    EXPECT_EQ(wrong.text.rfind("Wrong: ", 0), 0u) << wrong.text;
    drill.Answer(missed.answer);  // a second answer counts for nothing
    EXPECT_EQ(drill.Asked(), 21);
    EXPECT_EQ(drill.Right(), 20);
    EXPECT_EQ(drill.MissedWaiting(), 1);
    // Two other questions, then the missed one again.
    drill.Next(random);
    drill.Next(random);
    const IndexDrill::Question again = drill.Next(random);
    EXPECT_EQ(again.count, missed.count);
    EXPECT_EQ(again.answer, missed.answer);
    EXPECT_EQ(drill.MissedWaiting(), 0);
}

TEST(IndexDrill, RunningCountsWithDecksLeftGiveTheTrueCountTheTableWouldShow) {
    IndexDrill drill(Plays({{"insurance A +3 insure", IndexAction::Stand}}), true, 6);
    drill.ShowRunningCount(true);
    Mt64RandomSource random(3);
    for (int i = 0; i < 30; ++i) {
        const IndexDrill::Question& question = drill.Next(random);
        ASSERT_GE(question.decksLeft, 1.0);
        EXPECT_EQ(question.count, RoundHalfEven(question.runningCount / question.decksLeft));
        EXPECT_EQ(question.answer, question.count >= 3 ? "I" : "N");
        EXPECT_NE(drill.QuestionText().find("running count"), std::string::npos);
        drill.Answer(question.answer);
    }
    IndexDrill unbalanced(Plays({{"16 T +1 stand", IndexAction::Hit}}), false, 6);
    unbalanced.ShowRunningCount(true);
    unbalanced.Next(random);
    EXPECT_FALSE(unbalanced.ShowsRunningCount());
    EXPECT_EQ(unbalanced.QuestionText().find("decks left"), std::string::npos);
}

}  // namespace
