#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/cDeck.h"
#include "engine/counting/CountingSystem.h"
#include "engine/counting/FlashCards.h"
#include "engine/counting/LiveCount.h"
#include "support/TestGame.h"

namespace vd {
namespace {

bool ReportedAs(const test::RecordingErrorReporter& errors, const std::string& procedure) {
    return std::any_of(errors.reports.begin(), errors.reports.end(),
                       [&](const std::string& report) { return report.find(procedure) != std::string::npos; });
}

// A started one-deck game counting Hi-Lo, its table count at 5.
struct FlashFixture : ::testing::Test {
    test::TestGame t{11, /*withDefaultData=*/true};
    GameState& st = t.st();

    FlashFixture() {
        st.ProgramSettings.Init(t.game->Folder().SettingsFile());
        st.table.ShufflePointText = "1/4 Cards Remaining";
        st.table.NumDecks = 1;
        st.table.Sounds = 0;
        st.options.CountingSystem = (t.home.Path() / "Data" / "Hi-Lo.VDC").string();
        UseCountingSystem(*t.game, LoadCountingSystemFile(st.options.CountingSystem));
        st.GameStarted = true;
        st.Shoe = std::make_unique<cDeck>(*t.game);
        st.Shoe->Init(1);
        st.RunningCount = 5;
    }
    // The Hi-Lo count of the cards of the last flip.
    static int32_t CountOf(const FlashCards& flash) {
        int32_t count = 0;
        for (const auto& card : flash.FlashHand()) count += card->Count;
        return count;
    }
};

TEST_F(FlashFixture, FlashOpensOnItsOwnShoeAndGivesTheTableCountBack) {
    {
        FlashCards flash(*t.game);
        EXPECT_TRUE(st.FlashCardsOpen);
        EXPECT_EQ(st.RunningCount, 0);  // the practice shoe restarts at the start count
        EXPECT_EQ(flash.RunningCountText(), ".");
        EXPECT_EQ(flash.TrueCountText(), ".");
        EXPECT_EQ(flash.SystemTitle(), "Hi-Lo");
        EXPECT_EQ(flash.DecksText(), "1");
        EXPECT_EQ(flash.PercentRemaining(), 100);
        for (int n = 0; n < 10; ++n) ASSERT_TRUE(flash.Flip());
        flash.Close();
    }
    EXPECT_FALSE(st.FlashCardsOpen);
    EXPECT_EQ(st.RunningCount, 5);
    EXPECT_EQ(st.Shoe->CardsRemaining(), 52);
    EXPECT_EQ(t.view.Last("count: "), CountDisplayText(5, RemainingDecks(52)));
    EXPECT_TRUE(t.errors.reports.empty());
}

TEST_F(FlashFixture, FlashFlipDealsTheChosenCardsAtTheirPlacesAndCountsThem) {
    FlashCards flash(*t.game);
    flash.ChooseCards(3);
    t.cards.calls.clear();
    ASSERT_TRUE(flash.Flip());
    ASSERT_EQ(flash.FlashHand().size(), 4u);
    const int32_t xs[] = {15, 94, 173, 252};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(flash.FlashHand()[i]->CurX, xs[i]);
        EXPECT_EQ(flash.FlashHand()[i]->CurY, 22);
        EXPECT_TRUE(flash.FlashHand()[i]->FACEUP);
    }
    EXPECT_EQ(std::count_if(t.cards.calls.begin(), t.cards.calls.end(),
                            [](const std::string& call) { return call.starts_with("deal 3 "); }),
              4);
    EXPECT_EQ(st.RunningCount, CountOf(flash));
    EXPECT_EQ(flash.CardsRemaining(), 48);
    EXPECT_FALSE(st.NoDealPause);
}

TEST_F(FlashFixture, FlashHiddenCountStaysEmptyThenShowsEverythingFlipped) {
    FlashCards flash(*t.game);
    flash.ToggleShowCount();
    EXPECT_EQ(flash.ShowCountCaption(), "&Hide Count");
    flash.ToggleShowCount();
    EXPECT_EQ(flash.ShowCountCaption(), "&Show Count");
    int32_t total = 0;
    for (int n = 0; n < 27; ++n) {  // 25 cards left: half a deck
        flash.Flip();
        total += CountOf(flash);
        EXPECT_EQ(flash.RunningCountText(), "");
        EXPECT_EQ(flash.TrueCountText(), "");
    }
    flash.ToggleShowCount();
    EXPECT_EQ(flash.RunningCountText(), std::to_string(total));
    EXPECT_EQ(flash.TrueCountText(), std::to_string(RoundHalfEven(total / RemainingDecks(25))));
}

TEST_F(FlashFixture, FlashIntervalsFollowSpeedCountDownAndCardsPerFlip) {
    FlashCards flash(*t.game);
    EXPECT_EQ(flash.FlipInterval(), 1000);
    flash.ChooseSpeed(0);
    EXPECT_EQ(flash.FlipInterval(), 500);
    flash.ChooseSpeed(5);
    EXPECT_EQ(flash.FlipInterval(), 3000);

    const auto countDowns = FlashCards::CountDownChoices();
    ASSERT_EQ(countDowns.size(), 42u);
    EXPECT_EQ(countDowns.front(), "N/A");
    EXPECT_EQ(countDowns[1], "90");
    EXPECT_EQ(countDowns.back(), "10");
    auto at = [&](const std::string& seconds) {
        return static_cast<int>(std::find(countDowns.begin(), countDowns.end(), seconds) - countDowns.begin());
    };
    struct Case {
        int cardsPosition;
        const char* seconds;
        int32_t interval;
    };
    const Case cases[] = {{0, "30", 577}, {3, "30", 2308}, {1, "10", 385}, {0, "90", 1731}, {2, "52", 3000}};
    for (const Case& c : cases) {
        flash.ChooseCountDown(at(c.seconds));
        flash.ChooseCards(c.cardsPosition);
        EXPECT_EQ(flash.FlipInterval(), c.interval) << c.seconds << " s, flip " << c.cardsPosition + 1;
        EXPECT_FALSE(flash.SpeedListEnabled());
    }
    // "N/A" gives the speed list back; the interval waits for a speed.
    flash.ChooseCountDown(0);
    EXPECT_TRUE(flash.SpeedListEnabled());
    EXPECT_EQ(flash.FlipInterval(), 3000);
    flash.ChooseCards(0);
    EXPECT_EQ(flash.FlipInterval(), 3000);
}

TEST_F(FlashFixture, FlashShoeRebuiltPastItsEndRestartsTheCountAndAsksForIt) {
    st.options.StartCount = 2;
    FlashCards flash(*t.game);
    flash.ChooseCards(1);  // two at a time: the 26th flip ends the deck
    int32_t total = 2;
    for (int n = 0; n < 26; ++n) {
        flash.Flip();
        total += CountOf(flash);
    }
    ASSERT_TRUE(flash.AnswerDue());
    EXPECT_EQ(flash.Question(), "That was the last card of the shoe. What is the running count?");
    EXPECT_EQ(flash.ScoreAnswer(total + 1), "Not quite: the running count is " + std::to_string(total) + ", you said " +
                                                std::to_string(total + 1) + ". (0 of 1 right)");
    flash.Flip();  // from a new shoe, counted from the start count
    EXPECT_EQ(flash.CardsRemaining(), 50);
    EXPECT_EQ(st.RunningCount, 2 + CountOf(flash));
}

TEST_F(FlashFixture, FlashAutoFlipStopsForTheCountDownQuestion) {
    st.table.NumDecks = 2;
    FlashCards flash(*t.game);
    flash.ChooseCards(3);
    flash.ChooseCountDown(1);
    flash.ToggleAutoFlip();
    EXPECT_EQ(flash.AutoFlipCaption(), "&Pause");
    for (int tick = 0; tick < 13; ++tick) {
        EXPECT_TRUE(flash.TimerRunning()) << tick;
        flash.TimerTick();
    }
    EXPECT_FALSE(flash.TimerRunning());
    EXPECT_EQ(flash.AutoFlipCaption(), "&Auto Flip");
    ASSERT_TRUE(flash.AnswerDue());
    EXPECT_EQ(flash.ScoreAnswer(st.RunningCount),
              "Right! The running count is " + std::to_string(st.RunningCount) + ". (1 of 1 right)");
    EXPECT_FALSE(flash.AnswerDue());
}

// A flip that fails is reported once, under the deal of the shoe that
// failed, and stops the automatic flipping rather than reporting again at
// every tick.
TEST_F(FlashFixture, FlashFailingAutoFlipStopsTheTimer) {
    FlashCards flash(*t.game);
    flash.ToggleAutoFlip();
    t.cards.failDeals = true;
    flash.TimerTick();
    EXPECT_FALSE(flash.TimerRunning());
    EXPECT_EQ(flash.AutoFlipCaption(), "&Auto Flip");
    ASSERT_EQ(t.errors.reports.size(), 1u);
    EXPECT_TRUE(ReportedAs(t.errors, "Module cDeck.Deal."));
    EXPECT_FALSE(st.NoDealPause);
    const auto reports = t.errors.reports.size();
    flash.TimerTick();
    EXPECT_EQ(t.errors.reports.size(), reports);
}

TEST_F(FlashFixture, FlashKeysAndButtonsWaitWhileTheDealerPlays) {
    FlashCards flash(*t.game);
    EXPECT_TRUE(flash.Key('f'));
    EXPECT_EQ(flash.CardsRemaining(), 51);
    EXPECT_TRUE(flash.Key('S'));
    EXPECT_EQ(flash.ShowCountCaption(), "&Hide Count");
    EXPECT_TRUE(flash.Key('p'));
    EXPECT_TRUE(flash.TimerRunning());
    EXPECT_FALSE(flash.Key('x'));
    st.round.DealerPlaying = true;
    EXPECT_FALSE(flash.Key('F'));
    EXPECT_EQ(flash.CardsRemaining(), 51);
}

TEST_F(FlashFixture, FlashUnbalancedSystemShowsNoTrueCount) {
    CountingSystemValues ko;
    ko.Values = {0, -1, 1, 1, 1, 1, 1, 1, 0, 0, -1};
    UseCountingSystem(*t.game, ko);
    FlashCards flash(*t.game);
    flash.ToggleShowCount();
    flash.Flip();
    EXPECT_EQ(flash.RunningCountText(), std::to_string(st.RunningCount));
    EXPECT_EQ(flash.TrueCountText(), "n/a");
}

TEST(TrueCountDrill, QuestionsAreScoredAgainstTheRoundedTrueCount) {
    Mt64RandomSource random(3);
    TrueCountDrill drill;
    for (int n = 0; n < 200; ++n) {
        const auto question = drill.Next(random, 6);
        EXPECT_GE(question.cardsRemaining, 13);
        EXPECT_LT(question.cardsRemaining, 6 * 52);
        EXPECT_EQ(question.trueCount, RoundHalfEven(question.runningCount / RemainingDecks(question.cardsRemaining)));
    }
    const auto question = drill.Next(random, 2);
    EXPECT_EQ(TrueCountDrill::QuestionText(question), "The running count is " + std::to_string(question.runningCount) +
                                                          " with " + std::to_string(question.cardsRemaining) +
                                                          " cards left in the shoe. What is the true count?");
    EXPECT_EQ(drill.Score(question.trueCount).rfind("Right! The true count is ", 0), 0u);
    EXPECT_EQ(drill.Score(question.trueCount + 1).rfind("Not quite: the true count is ", 0), 0u);
    EXPECT_EQ(drill.Right(), 1);
    EXPECT_EQ(drill.Given(), 2);
}

}  // namespace
}  // namespace vd
