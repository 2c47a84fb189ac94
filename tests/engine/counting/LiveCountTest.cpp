#include <gtest/gtest.h>

#include "engine/core/cDeck.h"
#include "engine/counting/CountingSystem.h"
#include "engine/counting/LiveCount.h"
#include "support/TestGame.h"

namespace vd {
namespace {

using test::TestGame;

TEST(LiveCountText, TrueCountIsRoundedHalfToEven) {
    struct Case {
        int32_t running;
        double decks;
        const char* expected;
    };
    const Case cases[] = {
        {7, 2, "7 / 4"}, {-5, 2, "-5 / -2"},  {5, 2, "5 / 2"}, {-7, 2, "-7 / -4"}, {-1, 2, "-1 / 0"},
        {0, 6, "0 / 0"}, {3, 0.25, "3 / 12"}, {9, 6, "9 / 2"}, {-9, 6, "-9 / -2"}, {11, 1.5, "11 / 7"},
    };
    for (const Case& c : cases) EXPECT_EQ(CountDisplayText(c.running, c.decks), c.expected);
}

// A started game counting Hi-Lo on a shoe of its own.
struct LiveCountFixture : ::testing::Test {
    TestGame t{5};
    GameState& st = t.st();

    LiveCountFixture() {
        st.ProgramSettings.Init(t.game->Folder().SettingsFile());
        st.NoDealPause = true;
        st.table.ShufflePointText = "1/4 Cards Remaining";
        st.options.CountingSystem = (t.home.Path() / "Data" / "Hi-Lo.VDC").string();
        CountingSystemValues hiLo;
        hiLo.Values = {0, -1, 1, 1, 1, 1, 1, 0, 0, 0, -1};
        UseCountingSystem(*t.game, hiLo);
        st.GameStarted = true;
    }
    cDeck& Shoe(int16_t decks) {
        st.Shoe = std::make_unique<cDeck>(*t.game);
        st.Shoe->Init(decks);
        return *st.Shoe;
    }
    std::string Label() const { return CountLabelOf(*t.game).text; }
};

TEST_F(LiveCountFixture, LiveCountShowsRunningAndTrueCountWithToolTip) {
    Shoe(2);  // 104 cards: two decks left
    st.RunningCount = 7;
    t.game->UpdateCurrentCount();
    EXPECT_EQ(t.view.Last("count: "), "7 / 4");
    EXPECT_EQ(CountLabelOf(*t.game).toolTip, "Count = 7 / 4 (Click to Show/Hide Count)");

    st.RunningCount = -5;
    t.game->UpdateCurrentCount();
    EXPECT_EQ(t.view.Last("count: "), "-5 / -2");
}

// An unbalanced system (KO) shows the running count alone and says so.
TEST_F(LiveCountFixture, LiveCountOfAnUnbalancedSystemShowsTheRunningCountOnly) {
    EXPECT_EQ(CountDisplayText(-12, 4, /*balanced=*/false), "-12 RC");
    CountingSystemValues ko;
    ko.StartCount = -20;
    ko.Values = {0, -1, 1, 1, 1, 1, 1, 1, 0, 0, -1};
    UseCountingSystem(*t.game, ko);
    Shoe(6);
    st.RunningCount = -12;
    t.game->UpdateCurrentCount();
    EXPECT_EQ(t.view.Last("count: "), "-12 RC");
    EXPECT_NE(CountLabelOf(*t.game).toolTip.find("unbalanced system has no true count"), std::string::npos);
}

TEST_F(LiveCountFixture, LiveCountShowsTheGivenTextAlone) {
    Shoe(1);
    st.RunningCount = 4;
    t.game->UpdateCurrentCount("-2");
    EXPECT_EQ(t.view.Last("count: "), "-2");
    EXPECT_EQ(CountLabelOf(*t.game).toolTip, "Count = -2 (Click to Show/Hide Count)");
}

TEST_F(LiveCountFixture, LiveCountHiddenWhileDealingThenShownWithThoseCards) {
    cDeck& shoe = Shoe(1);
    shoe.Stack({{5, 1}, {6, 2}, {2, 3}, {13, 4}});
    shoe.Deal(10, 10, 1);  // 5: +1
    EXPECT_EQ(t.view.Last("count: "), "1 / 1");

    ClickCountLabel(*t.game);
    EXPECT_EQ(Label(), "Hidden");
    EXPECT_EQ(t.view.Last("count: "), "Hidden");
    const size_t shownBefore = t.view.events.size();
    shoe.Deal(10, 10, 1);             // 6: +1
    shoe.Deal(10, 10, 1);             // 2: +1
    shoe.Deal(10, 10, 0);             // face down: not counted
    t.game->UpdateCurrentCount("0");  // a new game's start count does not show either
    for (size_t i = shownBefore; i < t.view.events.size(); ++i)
        EXPECT_NE(t.view.events[i].rfind("count: ", 0), 0u) << t.view.events[i];
    EXPECT_EQ(st.RunningCount, 3);
    EXPECT_EQ(CountLabelOf(*t.game).toolTip, "Count = 1 / 1 (Click to Show/Hide Count)");

    ClickCountLabel(*t.game);
    EXPECT_EQ(t.view.Last("count: "), "3 / 3");  // 48 cards: about one deck left
    EXPECT_EQ(Label(), "3 / 3");
}

TEST_F(LiveCountFixture, LiveCountClickDoesNothingBeforeAGameStarted) {
    Shoe(1);
    st.GameStarted = false;
    ClickCountLabel(*t.game);
    EXPECT_EQ(Label(), "0");
    EXPECT_FALSE(t.view.HasPrefix("count: "));
}

TEST_F(LiveCountFixture, LiveCountEachGameHasItsOwnLabel) {
    Shoe(1);
    ClickCountLabel(*t.game);
    ASSERT_EQ(Label(), "Hidden");
    TestGame other{6};
    EXPECT_EQ(CountLabelOf(*other.game).text, "0");
}

}  // namespace
}  // namespace vd
