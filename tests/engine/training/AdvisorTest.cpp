// The play advisor: every sentence and reason it gives, the checks it skips,
// error logging mode and the training log line.

#include <functional>
#include <regex>
#include <string>
#include <vector>

#include "engine/core/ErrorBoundary.h"
#include "engine/core/EventLog.h"
#include "engine/core/cLogFile.h"
#include "engine/training/AdvisorFixture.h"
#include "engine/training/ErrorLogging.h"
#include "engine/training/PlayAdvisor.h"
#include "engine/training/StrategyEditor.h"

namespace vd::test {
namespace {

struct AdvisorCase {
    const char* name;
    std::vector<int16_t> player;
    int16_t up;
    const char* play;
    const char* correct;
    bool allowed;
    std::string advice;  // "" = nothing shown
    std::function<void(GameState&)> arrange = nullptr;
};

// Cases print as their names in test listings.
void PrintTo(const AdvisorCase& c, std::ostream* out) { *out << c.name; }

const std::string kCrLf = "\r\n";

std::vector<AdvisorCase> Cases() {
    return {
        // --- right plays go ahead without a word ----------------------------
        {"SoftNineteenDoublesAgainstSix", {kAce, 8}, 6, "D", "D", true, ""},
        {"ElevenDoublesAgainstAce", {6, 5}, kAce, "D", "D", true, ""},
        {"EightsSplitAgainstTen", {8, 8}, 10, "P", "P", true, ""},
        {"SoftEighteenStandsAgainstAce", {kAce, 7}, kAce, "S", "S", true, ""},

        // --- soft hands --------------------------------------------------------
        {"SoftStandWhenStrongDealer",
         {kAce, 7},
         9,
         "S",
         "H",
         false,
         "You should Hit on a Soft 18 with a 9 showing." + kCrLf},
        {"SoftDoubleFairChance",
         {kAce, 6},
         3,
         "H",
         "D",
         false,
         "You should Double Down on a Soft 17 with a 3 showing." + kCrLf +
             "The Dealer has a fair chance of busting and your hand can't be hurt by taking another card."},
        {"SoftDoubleGoodChance",
         {kAce, 2},
         5,
         "S",
         "D",
         false,
         "You should Double Down on a Soft 13 with a 5 showing." + kCrLf +
             "The Dealer has a good chance of busting and your hand can't be hurt by taking another card."},
        {"SoftHitFairChance",
         {kAce, 2},
         2,
         "S",
         "H",
         false,
         "You should Hit on a Soft 13 with a 2 showing." + kCrLf +
             "The Dealer has a fair chance of busting and your hand can't be hurt by taking another card."},
        {"SoftStandAgainstBustCardWhenDoubled",
         {kAce, 8},
         4,
         "D",
         "S",
         false,
         "You should Stand on a Soft 19 with a 4 showing." + kCrLf +
             "Even though the dealer has a Bust card, you have a good hand and taking another card could "
             "mess it up."},
        {"SoftStandWhenHitAgainstBustCard",
         {kAce, 8},
         4,
         "H",
         "S",
         false,
         "You should Stand on a Soft 19 with a 4 showing." + kCrLf},
        {"LoneAceIsHitWithoutTheTable",
         {kAce},
         10,
         "S",
         "H",
         false,
         "You should Hit on a Soft 11 with a 10 showing." + kCrLf},

        // --- pairs -------------------------------------------------------------
        {"EightsAlwaysSplit",
         {8, 8},
         10,
         "S",
         "P",
         false,
         "You should Split a Pair of 8's with a 10 showing." + kCrLf +
             "You should Always split a pair of 8's regardless of what the dealer is showing." + kCrLf},
        {"AcesAreAPairNotSoftTwelve",
         {kAce, kAce},
         6,
         "H",
         "P",
         false,
         "You should Split a Pair of Ace's with a 6 showing." + kCrLf +
             "You should Always split a pair of Aces regardless of what the dealer is showing." + kCrLf},
        {"NeverSplitTens",
         {kKing, kKing},
         6,
         "P",
         "S",
         false,
         "You should Stand on a Pair of King's with a 6 showing." + kCrLf +
             "You should never split a pair of 10's or Face Cards because a total of 20 is better." + kCrLf},
        {"ValuePairStandsOnTwenty",
         {kKing, kQueen},
         7,
         "H",
         "S",
         false,
         "You should Stand on 20 with a 7 showing." + kCrLf + kCrLf,
         [](GameState& st) { st.rules.splitByValue = true; }},
        {"NeverSplitFives",
         {5, 5},
         6,
         "P",
         "D",
         false,
         "You should Double Down on a Pair of 5's with a 6 showing." + kCrLf +
             "You should never split a pair of 5's because a total of 10 is a better bet." + kCrLf + kCrLf},
        {"FivesDoubleOnAllButTenOrAce",
         {5, 5},
         10,
         "D",
         "H",
         false,
         "You should Hit a Pair of 5's with a 10 showing." + kCrLf +
             "You should Double Down a pair of fives on everything but a 10 or Ace." + kCrLf},
        {"DefensiveSplitting",
         {9, 9},
         9,
         "S",
         "P",
         false,
         "You should Split a Pair of 9's with a 9 showing." + kCrLf +
             "The Dealer has a Strong Card so Splitting this pair could help minimize your losses.  This is "
             "known as Defensive Splitting." +
             kCrLf},
        {"OffensiveSplittingFairChance",
         {2, 2},
         3,
         "H",
         "P",
         false,
         "You should Split a Pair of 2's with a 3 showing." + kCrLf +
             "The Dealer has a fair chance of busting so splitting this pair could double your winnings. This "
             "is known as Offensive Splitting." +
             kCrLf},
        {"OffensiveSplittingGoodChance",
         {6, 6},
         5,
         "S",
         "P",
         false,
         "You should Split a Pair of 6's with a 5 showing." + kCrLf +
             "The Dealer has a good chance of busting so splitting this pair could double your winnings. This "
             "is known as Offensive Splitting." +
             kCrLf},
        {"PairStand",
         {9, 9},
         7,
         "H",
         "S",
         false,
         "You should Stand on a Pair of 9's with a 7 showing." + kCrLf + kCrLf},
        {"PairHit", {4, 4}, 8, "S", "H", false, "You should Hit a Pair of 4's with a 8 showing." + kCrLf + kCrLf},
        {"PairSurrender",
         {7, 7},
         10,
         "S",
         "R",
         false,
         "You should Surrender on 14 with a 10 showing." + kCrLf +
             "You have little chance of winning the hand so you might as well take advantage of this House "
             "Rule." +
             kCrLf,
         [](GameState& st) {
             st.rules.surrender = true;
             SetStrategyCell(st.options.PairsTable, 5, 9, "Rs");
         }},

        // --- hard totals -------------------------------------------------------
        {"HardHitStrongDealer",
         {10, 6},
         9,
         "S",
         "H",
         false,
         "You should hit on 16 with a 9 showing. The Dealer has a Strong card so hitting will increase your "
         "chance of winning the hand."},
        {"HardWordWithAnAce",
         {kAce, 4, kKing},
         kKing,
         "S",
         "H",
         false,
         "You should hit on a Hard 15 with a King showing. The Dealer has a Strong card so hitting will "
         "increase your chance of winning the hand."},
        {"HardStandGoodChance",
         {10, 2},
         4,
         "H",
         "S",
         false,
         "You should stand on 12 with a 4 showing.  The Dealer has a good chance of busting and you might "
         "bust if you take another card."},
        {"HardStandFairChance",
         {10, 3},
         2,
         "H",
         "S",
         false,
         "You should stand on 13 with a 2 showing.  The Dealer has a fair chance of busting and you might "
         "bust if you take another card."},
        {"ElevenAgainstAceWhenTheTableHits",
         {6, 5},
         kAce,
         "D",
         "H",
         false,
         "You should hit on 11 with a Ace showing. You usually Double Down on 11 unless the Dealer is showing "
         "an Ace.",
         [](GameState& st) { SetStrategyCell(st.options.HardTable, 7, 10, "H"); }},
        {"TenAgainstTenDoubled",
         {6, 4},
         10,
         "D",
         "H",
         false,
         "You should hit on 10 with a 10 showing. You usually Double Down on 10 unless the Dealer is showing "
         "a 10 or Ace."},
        {"HardDoubleElevenGoodChance",
         {6, 5},
         5,
         "S",
         "D",
         false,
         "You should Double Down on 11 with a 5 showing. The Dealer has a good chance of busting and you "
         "could double your winnings by Doubling Down. You usually Double Down on 11 unless the Dealer is "
         "showing an Ace."},
        {"HardDoubleNineFairChance",
         {5, 4},
         3,
         "H",
         "D",
         false,
         "You should Double Down on 9 with a 3 showing. The Dealer has a fair chance of busting and you could "
         "double your winnings by Doubling Down."},
        {"HardDoubleTenStrongDealer",
         {6, 4},
         7,
         "H",
         "D",
         false,
         "You should Double Down on 10 with a 7 showing.  You usually Double Down on 10 unless the Dealer is "
         "showing a 10 or Ace."},
        {"HardSurrender",
         {10, 6},
         10,
         "H",
         "R",
         false,
         "You should Surrender on 16 with a 10 showing. You have little chance of winning the hand so you "
         "might as well take advantage of this House Rule.",
         [](GameState& st) {
             st.rules.surrender = true;
             SetStrategyCell(st.options.HardTable, 2, 9, "Rh");
         }},
        {"HardSeventeenPresetReason",
         {10, 7},
         6,
         "H",
         "S",
         false,
         "You should stand on 17 with a 6 showing. Always Stand on 17 to 21. The Dealer has a good chance of "
         "busting and you might bust if you take another card."},
        {"HardSeventeenWithoutPresetWhenRowVaries",
         {10, 7},
         kAce,
         "S",
         "H",
         false,
         "You should hit on 17 with a Ace showing. The Dealer has a Strong card so hitting will increase your "
         "chance of winning the hand.",
         [](GameState& st) { SetStrategyCell(st.options.HardTable, 1, 10, "H"); }},
        {"SoftOverTwentyOneIsHard",
         {kAce, 6, 10},
         6,
         "H",
         "S",
         false,
         "You should stand on a Hard 17 with a 6 showing. Always Stand on a Hard 17 to 21. The Dealer has a "
         "good chance of busting and you might bust if you take another card."},
        {"HardEighteenToTwentyOne",
         {kKing, kQueen},
         7,
         "H",
         "S",
         false,
         "You should stand on 20 with a 7 showing. You should always stand on 18 to 21."},
        {"HardEighteenToTwentyOneWithAnAce",
         {kAce, 9, kKing},
         9,
         "H",
         "S",
         false,
         "You should stand on a Hard 20 with a 9 showing. You should always stand on a Hard 18 to 21."},
        {"BustedHandIsAStand", {10, 6, 9}, 9, "H", "S", false, "You should stand on 25 with a 9 showing. "},
        {"NeverStandOnElevenOrLess",
         {3, 4},
         5,
         "S",
         "H",
         false,
         "You should hit on 7 with a 5 showing. You should never stand on 11 or Less."},

        // --- hard plays that pass without advice -------------------------------
        {"ThreeCardDoublePasses",
         {2, 4, 5},
         6,
         "H",
         "D",
         true,
         "",
         [](GameState& st) { st.rules.doubleAnyNumber = true; }},
        {"HardSplitCodePasses",
         {10, 6},
         10,
         "H",
         "Ph",
         true,
         "",
         [](GameState& st) { SetStrategyCell(st.options.HardTable, 2, 9, "Ph"); }},
    };
}

class AdvisorCases : public AdvisorFixture, public ::testing::WithParamInterface<AdvisorCase> {};

TEST_P(AdvisorCases, JudgesThePlay) {
    const AdvisorCase& c = GetParam();
    if (c.arrange) c.arrange(st);
    Deal(c.player, c.up);
    st.round.PlayRefused = true;  // a check always ends with it cleared

    EXPECT_EQ(CheckPlay(game, c.play), c.allowed);
    EXPECT_EQ(st.round.CorrectPlay, c.correct);
    EXPECT_FALSE(st.round.PlayRefused);
    if (c.advice.empty()) {
        EXPECT_TRUE(Advice().empty());
        EXPECT_FALSE(st.round.SkipAdviceOnce);
    } else {
        EXPECT_EQ(Advice(), std::vector<std::string>{EventText(c.advice)});
        EXPECT_TRUE(st.round.SkipAdviceOnce);
    }
    EXPECT_TRUE(tg.errors.reports.empty());
}

INSTANTIATE_TEST_SUITE_P(Advisor, AdvisorCases, ::testing::ValuesIn(Cases()),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

using AdvisorTest = AdvisorFixture;

TEST_F(AdvisorTest, RefusedPlayPassesWhenRepeated) {
    Deal({10, 6}, 9);
    EXPECT_FALSE(CheckPlay(game, "S"));
    EXPECT_TRUE(CheckPlay(game, "S"));
    EXPECT_FALSE(st.round.SkipAdviceOnce);
    EXPECT_EQ(st.round.CorrectPlay, "");
    EXPECT_EQ(Advice().size(), 1u);
    // The one after that is judged again.
    EXPECT_FALSE(CheckPlay(game, "S"));
}

// With the option on, the advice on a refused play also gives the exact value
// of each play for the cards left: 16 against a 9 from one deck, where
// hitting costs less than standing. The switch is kept in the settings.
TEST_F(AdvisorTest, AdviceGivesThePlaysExactValuesWhenAskedFor) {
    game.OpenSettingsStores();
    Deal({10, 6}, 9);
    st.round.HandInProgress = true;
    SetShowPlayValues(game, true);
    EXPECT_EQ(st.ProgramSettings.GetSetting("Options", "ShowPlayValues"), "True");
    EXPECT_FALSE(CheckPlay(game, "S"));
    ASSERT_EQ(Advice().size(), 1u);
    const std::string advice = Advice()[0];
    std::smatch values;
    ASSERT_TRUE(std::regex_search(advice, values,
                                  std::regex(R"(\\n\\nExact value of each play for the cards left:)"
                                             R"(\\nStand: ([-+][0-9.]+)%\\nHit: ([-+][0-9.]+)%)")))
        << advice;
    EXPECT_LT(std::stod(values[1]), std::stod(values[2]));
    EXPECT_LT(std::stod(values[2]), 0);

    SetShowPlayValues(game, false);
    Deal({10, 6}, 9);
    st.round.SkipAdviceOnce = false;
    EXPECT_FALSE(CheckPlay(game, "S"));
    ASSERT_EQ(Advice().size(), 1u);
    EXPECT_EQ(Advice()[0].find("Exact value"), std::string::npos);
}

TEST_F(AdvisorTest, SilentCheckShowsNothingButStillRefuses) {
    Deal({10, 6}, 9);
    EXPECT_FALSE(CheckPlay(game, "S", true));
    EXPECT_EQ(st.round.CorrectPlay, "H");
    EXPECT_TRUE(st.round.SkipAdviceOnce);
    EXPECT_TRUE(Advice().empty());
}

TEST_F(AdvisorTest, SkippedChecksPassAndWriteNothing) {
    Deal({10, 6}, 9);
    st.TrainingLog = std::make_unique<cLogFile>();

    st.round.CorrectPlay = "X";
    st.round.AutoDealing = true;
    EXPECT_TRUE(CheckPlay(game, "S"));
    EXPECT_EQ(st.round.CorrectPlay, "X");  // not even emptied
    st.round.AutoDealing = false;

    st.round.SkipAdviceOnce = true;
    EXPECT_TRUE(CheckPlay(game, "S"));
    EXPECT_FALSE(st.round.SkipAdviceOnce);
    EXPECT_EQ(st.round.CorrectPlay, "");

    st.options.BasicStrategy.clear();
    st.round.PlayRefused = true;
    EXPECT_TRUE(CheckPlay(game, "S"));
    EXPECT_TRUE(st.round.PlayRefused);  // untouched by a skipped check

    EXPECT_TRUE(st.TrainingLog->Lines().empty());
    EXPECT_TRUE(Advice().empty());
}

TEST_F(AdvisorTest, TrainingLogGetsOneLinePerJudgedPlay) {
    Deal({10, 6}, 9);
    st.TrainingLog = std::make_unique<cLogFile>();
    CheckPlay(game, "H");
    CheckPlay(game, "S");  // refused
    CheckPlay(game, "S");  // skipped
    EXPECT_EQ(st.TrainingLog->Lines(), (std::vector<std::string>{"P-10|6| vs D-9", "P-10|6| vs D-9"}));
}

TEST_F(AdvisorTest, LoggingModeLetsAHardMistakeThroughWithoutPause) {
    st.options.LoggingMode = true;
    st.table.Sounds = 1;
    Deal({10, 6}, 9);
    EXPECT_TRUE(CheckPlay(game, "S"));
    EXPECT_TRUE(st.round.SkipAdviceOnce);
    EXPECT_EQ(st.ErrorLogText, "Player 10 6  vs Dealer's 9     You Stood when you should have Hit.\r\n");
    EXPECT_TRUE(Advice().empty());
    EXPECT_TRUE(tg.view.Has("training: Hit"));
    EXPECT_TRUE(tg.view.Has("error label: Hit"));
    EXPECT_TRUE(tg.view.Has("sound: \\err.wav"));
    EXPECT_TRUE(tg.view.Has("sound ended: \\err.wav"));  // the next play waits for it
    EXPECT_EQ(tg.view.totalPause, 0);
}

TEST_F(AdvisorTest, LoggingModePausesAfterSoftAndPairMistakes) {
    st.options.LoggingMode = true;
    Deal({kAce, 7}, 9);
    EXPECT_TRUE(CheckPlay(game, "S"));
    EXPECT_EQ(tg.view.totalPause, 500);
    EXPECT_FALSE(tg.view.HasPrefix("sound: "));  // sounds off

    st.round.SkipAdviceOnce = false;
    Deal({8, 8}, 10);
    EXPECT_TRUE(CheckPlay(game, "H"));
    EXPECT_EQ(tg.view.totalPause, 1000);
    EXPECT_EQ(st.ErrorLogText,
              "Player Ace 7  vs Dealer's 9     You Stood when you should have Hit.\r\n"
              "Player 8 8  vs Dealer's 10     You Hit when you should have Split.\r\n");
}

TEST_F(AdvisorTest, LoggingModeRecordsEvenHardPlaysTrainingWouldPass) {
    st.options.LoggingMode = true;
    st.rules.doubleAnyNumber = true;
    Deal({2, 4, 5}, 6);
    EXPECT_TRUE(CheckPlay(game, "H"));
    EXPECT_EQ(st.ErrorLogText, "Player 2 4 5  vs Dealer's 6     You Hit when you should have Doubled.\r\n");
}

// A logged wrong play arms the skip of the next check; once logging stops,
// by the menu or by the strategy editor's "Stop Using" followed by a new
// "Use", the next wrong play is judged and explained again.
TEST_F(AdvisorTest, WrongPlayAfterLoggingStopsIsJudgedAgain) {
    game.OpenSettingsStores();
    for (const bool byEditor : {false, true}) {
        SCOPED_TRACE(byEditor ? "stop using the strategy" : "stop logging");
        ASSERT_TRUE(StartErrorLogging(game));
        Deal({10, 8}, 10);
        EXPECT_TRUE(CheckPlay(game, "H"));  // hit on hard 18: logged, goes ahead
        if (byEditor) {
            StrategyEditor editor(game);
            editor.StopUsing();
            ASSERT_TRUE(LoadStrategy(game, game.Folder().FullPath("\\DATA\\Single Deck.VDS")));
            st.options.TrainingMode = true;
        } else {
            StopErrorLogging(game);
        }
        Deal({10, 7}, 10);
        EXPECT_FALSE(CheckPlay(game, "H"));  // hit on hard 17: refused
        ASSERT_EQ(Advice().size(), 1u);
        EXPECT_NE(Advice()[0].find("You should stand on 17 with a 10 showing."), std::string::npos) << Advice()[0];
        st.round.SkipAdviceOnce = false;
        st.ErrorLogText.clear();
    }
}

TEST_F(AdvisorTest, MissingDealerCardIsReportedAndRefused) {
    Deal({10, 6}, 9);
    st.round.DealerHand = std::make_unique<cHand>(game);
    st.round.PlayRefused = true;
    EXPECT_FALSE(RunCommand(game, "frmMain.ActionButtonUp", [&] { CheckPlay(game, "S"); }));
    ASSERT_EQ(tg.errors.reports.size(), 1u);
    EXPECT_NE(tg.errors.reports[0].find("frmMain.CheckPlay"), std::string::npos);
    EXPECT_TRUE(st.round.PlayRefused);  // the check ended where it failed
}

TEST_F(AdvisorTest, SoftSurrenderCellStaysUnresolved) {
    SetStrategyCell(st.options.SoftTable, 6, 9, "Rh");
    Deal({kAce, 6}, 10);
    // No play can match; the advice is a bare line break, which the panel
    // does not show, and the play is still refused.
    EXPECT_FALSE(CheckPlay(game, "H"));
    EXPECT_EQ(st.round.CorrectPlay, "Rh");
    EXPECT_TRUE(Advice().empty());
    EXPECT_TRUE(st.round.SkipAdviceOnce);
}

// These lean on the table's house-rule test (PlayPossible).
TEST_F(AdvisorTest, RefusedDoubleMakesTheSecondChoiceRight) {
    st.rules.doubleOn = DoubleOn::TenOrEleven;  // only on 10 or 11
    Deal({5, 4}, 3);
    EXPECT_FALSE(CheckPlay(game, "D"));
    EXPECT_EQ(st.round.CorrectPlay, "H");
    EXPECT_EQ(Advice(), std::vector<std::string>{"You should hit on 9 with a 3 showing. "});
}

TEST_F(AdvisorTest, SoftDoubleOnThreeCardsFallsBackWhenNotAllowed) {
    Deal({kAce, 2, 4}, 3);  // soft 17: "Dh"
    EXPECT_TRUE(CheckPlay(game, "H"));
    EXPECT_EQ(st.round.CorrectPlay, "H");
}

TEST_F(AdvisorTest, AcesThatCannotBeSplitSayYoudNormallySplit) {
    st.bank.TableBalance = 0;  // no money for the second bet
    Deal({kAce, kAce}, 6);
    EXPECT_FALSE(CheckPlay(game, "S"));
    EXPECT_EQ(st.round.CorrectPlay, "H");
    EXPECT_EQ(Advice(), std::vector<std::string>{EventText("You should Hit a Pair of Ace's with a 6 showing.\r\n"
                                                           "You'd normally split this pair of Aces regardless of what "
                                                           "the dealer is showing.\r\n")});
}

}  // namespace
}  // namespace vd::test
