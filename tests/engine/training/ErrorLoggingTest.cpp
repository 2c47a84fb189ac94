// Error logging mode: the menu's start and stop, and the flash of the right
// play on the training label.

#include <gtest/gtest.h>

#include "engine/core/cCard.h"
#include "engine/core/cHand.h"
#include "engine/training/ErrorLogging.h"
#include "support/TestGame.h"

namespace vd::test {
namespace {

struct TrainingLogMode : ::testing::Test {
    TestGame tg;
    GameSession& game = *tg.game;
    GameState& st = game.st;
    void SetUp() override { st.GameOptionsFile.Init(tg.home.Path() / "Data" / "Game.OPT"); }
    std::string SavedLoggingMode() const { return st.GameOptionsFile.GetSetting("Options", "LoggingMode"); }
};

TEST_F(TrainingLogMode, FlashShowsTheRightPlayThenTheTimerRestoresTheLabel) {
    SetErrorLabel(game, "S");
    EXPECT_EQ(tg.view.events, (std::vector<std::string>{"training: Stand", "error label: Stand"}));
    tg.view.events.clear();
    ErrorLabelTick(game);
    EXPECT_EQ(tg.view.events,
              (std::vector<std::string>{"training: Error Logging", "error label: Error Logging (hidden)"}));
}

TEST_F(TrainingLogMode, FlashCaptions) {
    EXPECT_EQ(ErrorFlashCaption("S"), "Stand");
    EXPECT_EQ(ErrorFlashCaption("D"), "Double Down");
    EXPECT_EQ(ErrorFlashCaption("P"), "Split");
    EXPECT_EQ(ErrorFlashCaption("R"), "Surrender");
    EXPECT_EQ(ErrorFlashCaption("H"), "Hit");
    // Any other play flashes the label without changing its caption.
    SetErrorLabel(game, "Ph");
    EXPECT_EQ(tg.view.events, std::vector<std::string>{"error label: "});
}

TEST_F(TrainingLogMode, StartNeedsTrainingMode) {
    EXPECT_FALSE(StartErrorLogging(game));
    EXPECT_TRUE(
        tg.view.Has("box: Attention | You must have a Basic Strategy defined before you can enter Logging Mode.\r\n"
                    "Please Select a Basic Strategy."));
    EXPECT_FALSE(st.options.LoggingMode);
    EXPECT_EQ(SavedLoggingMode(), "");

    st.options.TrainingMode = true;
    EXPECT_TRUE(StartErrorLogging(game));
    EXPECT_TRUE(st.options.LoggingMode);
    EXPECT_TRUE(tg.view.Has("training: Error Logging"));
    EXPECT_EQ(SavedLoggingMode(), "TRUE");
}

TEST_F(TrainingLogMode, StopShowsTheModesLeft) {
    struct Case {
        bool training, counting;
        const char* caption;
    };
    for (const Case c : {Case{true, true, "Basic/Counting"}, Case{true, false, "Basic"}, Case{false, true, "Counting"},
                         Case{false, false, "Off"}}) {
        st.options.TrainingMode = c.training;
        st.options.CountingMode = c.counting;
        st.options.LoggingMode = true;
        StopErrorLogging(game);
        EXPECT_FALSE(st.options.LoggingMode);
        EXPECT_EQ(tg.view.Last("training: "), c.caption);
        EXPECT_EQ(SavedLoggingMode(), "FALSE");
    }
}

TEST_F(TrainingLogMode, MenuDoesNothingWhileTheDealerPlays) {
    st.options.TrainingMode = true;
    st.round.DealerPlaying = true;
    EXPECT_FALSE(StartErrorLogging(game));
    EXPECT_FALSE(st.options.LoggingMode);
    st.options.LoggingMode = true;
    StopErrorLogging(game);
    EXPECT_TRUE(st.options.LoggingMode);
    EXPECT_TRUE(tg.view.events.empty());
}

TEST_F(TrainingLogMode, ErrorLogLineFormat) {
    cHand hand(game);
    hand.Add(std::make_unique<cCard>(cCard::Make(10, 1)));
    hand.Add(std::make_unique<cCard>(cCard::Make(6, 2)));
    const cCard up = cCard::Make(9, 3);
    EXPECT_EQ(ErrorLogLine(hand, up, "S", "H"),
              "Player 10 6  vs Dealer's 9     You Stood when you should have Hit.\r\n");
    const cCard king = cCard::Make(13, 3);
    EXPECT_EQ(ErrorLogLine(hand, king, "R", "P"),
              "Player 10 6  vs Dealer's King     You Surrendered when you should have Split.\r\n");
}

}  // namespace
}  // namespace vd::test
