#include <gtest/gtest.h>

#include <cmath>

#include "engine/players/StakeCalculator.h"
#include "support/TestGame.h"

namespace vd {
namespace {

using test::TestGame;

struct CalculatorFixture : ::testing::Test {
    TestGame t;
    StakeCalculator calculator{*t.game, CurrencyStyle{}};
    CalculatorFixture() { t.st().options.DecimalSeparator = "."; }
};

// The figures were worked out apart from this program:
//  - N, S and the chance of ruin by hand and with Python 3's float
//    arithmetic straight from the formulas: N = 4 x 3 x 40 = 480;
//    2 x 1.1 x sqrt(480) = 48.19959, less 0.0167 x 480 = 8.016, is 40.18359
//    bets, x $25 = $1,004.59, so $1,005; R = ((1 - 0.0167/1.1) / (1 +
//    0.0167/1.1)) ** ((1005/25) / 1.1) = 0.3296452647.
//  - The chance of losing the stake within the trip, by counting paths: a
//    Python program walked 64 steps per hand of +-1.1/8 bets (up with
//    probability (1 + (0.0167/1.1)/8) / 2, so drift 0.0167 and deviation 1.1
//    a hand) for 480 hands from 40.2 bets above the barrier and summed the
//    probability of every path that reached it: 0.0522061. The walk on a
//    lattice reaches a barrier a little later than the continuous one (it
//    gave 0.0500128 with 1 step a hand and 0.0514840 with 16), so the exact
//    value lies a little above: the formula gives 0.0526692.
//  - Without an edge, by the reflection principle: 2 x Phi(-a / (1.1
//    sqrt(N))) with a = 1205/25 = 48.2 bets: 2 x Phi(-2.00006) = 0.0454984
//    (Python, math.erfc).
TEST_F(CalculatorFixture, TheWorkedExampleOfAWeekendTrip) {
    const TripOutcome outcome = calculator.Calculate({"4", "3", "25", "40", "1.67"});
    ASSERT_TRUE(outcome.calculated);
    EXPECT_EQ(outcome.result.hands, 480);
    EXPECT_EQ(outcome.result.stake, 1005);
    EXPECT_EQ(outcome.stakeText, "$1,005.00");
    EXPECT_NEAR(outcome.result.ruin, 0.3296452647, 1e-9);
    EXPECT_EQ(outcome.ruinText, "32.96%");
    EXPECT_GT(outcome.result.tripRuin, 0.0522061);
    EXPECT_NEAR(outcome.result.tripRuin, 0.0526692, 1e-6);
    EXPECT_EQ(outcome.tripRuinText, "5.27%");
}

TEST_F(CalculatorFixture, WithoutAnEdge) {
    TripOutcome outcome = calculator.Calculate({"4", "3", "25", "40", "0"});
    ASSERT_TRUE(outcome.calculated);
    EXPECT_EQ(outcome.result.stake, 1205);
    EXPECT_EQ(outcome.ruinText, "100.00%");
    EXPECT_NEAR(outcome.result.tripRuin, 0.0454984, 1e-6);

    // A negative expectation: the house's edge makes the stake larger and
    // losing it for good certain. (Python 3, as above: S = (48.19959 + 2.4)
    // x 25 = $1,265; the trip's chance 0.0439150.)
    outcome = calculator.Calculate({"4", "3", "25", "40", "-0.5"});
    ASSERT_TRUE(outcome.calculated);
    EXPECT_EQ(outcome.result.stake, 1265);
    EXPECT_EQ(outcome.ruinText, "100.00%");
    EXPECT_NEAR(outcome.result.tripRuin, 0.0439150, 1e-6);
}

TEST_F(CalculatorFixture, AWinTwoDeviationsDownNeedsNoStake) {
    // 24 hours a day for a year at 1 %: 876,000 hands; the expected win of
    // 8,760 bets is far beyond two deviations (2 x 1.1 x 936 = 2,059 bets).
    const TripOutcome outcome = calculator.Calculate({"24", "365", "99999", "100", "1"});
    ASSERT_TRUE(outcome.calculated);
    EXPECT_EQ(outcome.result.hands, 876000);
    EXPECT_EQ(outcome.result.stake, 0);
    EXPECT_EQ(outcome.stakeText, "$0.00");
}

TEST_F(CalculatorFixture, LargeTripsKeepTheirFigures) {
    // N x B = 876,000 x 99,999 is far beyond 32 bits; the stake (Python 3:
    // (2 x 1.1 x sqrt(876000) + 0.02 x 876000) x 99999, rounded) is $1,957,889,139.
    const TripOutcome outcome = calculator.Calculate({"24", "365", "99999", "100", "-2"});
    ASSERT_TRUE(outcome.calculated);
    EXPECT_EQ(outcome.result.stake, 1957889139);
    EXPECT_EQ(outcome.stakeText, "$1,957,889,139.00");
    EXPECT_NEAR(outcome.result.tripRuin, 0.0242473, 1e-6);
}

TEST(TripRuin, ApproachesTheChanceForGoodAndNeverPassesIt) {
    // 40.2 bets at 1.67 %: the chance for good is 0.3296453.
    double previous = 0;
    for (int64_t hands : {100, 1000, 10000, 100000, 1000000}) {
        const double trip = TripRuinChance(0.0167, 40.2, hands);
        EXPECT_GE(trip, previous) << hands;
        EXPECT_LE(trip, RuinChance(0.0167, 40.2)) << hands;
        previous = trip;
    }
    EXPECT_NEAR(previous, RuinChance(0.0167, 40.2), 1e-4);
    // A losing game far into the tail, where the two factors alone leave the
    // range of a double: the chance stays a probability.
    const double tail = TripRuinChance(-1.0, 878000.0, 876000);
    EXPECT_GE(tail, 0.0);
    EXPECT_LE(tail, 1.0);
    // The tail series against erfc where erfc still has the range.
    EXPECT_NEAR(LogNormalCdf(-35.0), std::log(0.5 * std::erfc(35.0 / std::sqrt(2.0))), 1e-9);
}

TEST_F(CalculatorFixture, EachRefusalInTheOrderOfTheChecks) {
    const char* const kHoursRange =
        "You can't play more than 24 Hours Per Day.\r\nPlease enter between 1 and 24 Hours.";
    const char* const kExpectationRange =
        "Please enter an Expectation between -15% and 5%.\r\nNo blackjack game gives a player more or less than that.";
    struct Case {
        TripBoxes boxes;
        const char* message;
        TripBox focused;
        bool cleared;
    };
    const Case cases[] = {
        {{"", "3", "25", "40", "1.67"}, "You must enter a Value for Hours Per Day.", TripBox::Hours, false},
        {{"-4", "3", "25", "40", "1.67"}, "You must enter a Value for Hours Per Day.", TripBox::Hours, true},
        {{"25", "3", "25", "40", "1.67"}, kHoursRange, TripBox::Hours, true},
        {{"99", "3", "25", "40", "1.67"}, kHoursRange, TripBox::Hours, true},
        {{"4", "0", "25", "40", "1.67"}, "You must enter a Value for Number of Days.", TripBox::Days, false},
        {{"4", "-3", "25", "40", "1.67"}, "You must enter a Value for Number of Days.", TripBox::Days, true},
        {{"4", "366", "25", "40", "1.67"},
         "Please enter a value less than 365.\r\nA trip lasts between 1 and 365 Days.",
         TripBox::Days,
         true},
        {{"4", "3", "25", "-40", "1.67"},
         "Please enter your Percentage of Max Bets as follows...\r\ne.g. 40 not .40",
         TripBox::MaxBetPercentage,
         true},
        {{"4", "3", "25", "0", "1.67"},
         "Please enter a Percentage between 1 and 100.\r\n",
         TripBox::MaxBetPercentage,
         true},
        {{"4", "3", "25", "101", "1.67"},
         "Please enter a Percentage between 1 and 100.\r\n",
         TripBox::MaxBetPercentage,
         true},
        // No blackjack game gives 6 %, nor costs 16 %.
        {{"4", "3", "25", "40", "6"}, kExpectationRange, TripBox::Expectation, true},
        {{"4", "3", "25", "40", "5.01"}, kExpectationRange, TripBox::Expectation, true},
        {{"4", "3", "25", "40", "-16"}, kExpectationRange, TripBox::Expectation, true},
        {{"4", "3", "", "40", "1.67"}, "You must enter a Maximum Bet.", TripBox::MaxBet, false},
        {{"4", "3", "-25", "40", "1.67"}, "You must enter a Maximum Bet.", TripBox::MaxBet, true},
        // 1 x 1 x 0.4 rounds to no hand at all.
        {{"1", "1", "25", "0.4", "1.67"},
         "Your trip has no hands at the Maximum Bet.\r\nPlease enter more Hours, more Days or a higher Percentage.",
         TripBox::MaxBetPercentage,
         false},
    };
    for (const Case& c : cases) {
        const TripValidation v = calculator.ValidateInputs(c.boxes);
        EXPECT_FALSE(v.valid) << c.message;
        EXPECT_EQ(v.notice.title, "Attention");
        EXPECT_EQ(v.notice.text, c.message);
        EXPECT_EQ(v.focused, c.focused) << c.message;
        EXPECT_EQ(v.cleared, c.cleared) << c.message;
    }
    EXPECT_TRUE(calculator.ValidateInputs({"4", "365", "25", "40", "1.67"}).valid);
    EXPECT_TRUE(calculator.ValidateInputs({"2", "1", "25", "0.5", "1.67"}).valid);
    EXPECT_TRUE(calculator.ValidateInputs({"4", "3", "32768", "40", "5"}).valid);
    EXPECT_TRUE(calculator.ValidateInputs({"24", "3", "25", "40", "-15"}).valid);
}

TEST_F(CalculatorFixture, DecimalsInTheLocalesWay) {
    t.st().options.DecimalSeparator = ",";
    StakeCalculator local(*t.game, CurrencyStyle{});
    const TripOutcome outcome = local.Calculate({"4", "3", "25", "40", "1,67"});
    ASSERT_TRUE(outcome.calculated);
    EXPECT_EQ(outcome.result.stake, 1005);
    EXPECT_EQ(local.StartingExpectationText(), "1,67");
}

TEST_F(CalculatorFixture, StartingExpectation) {
    EXPECT_EQ(calculator.StartingExpectationText(), "1.67");
    EXPECT_EQ(StakeCalculator(*t.game, CurrencyStyle{}, -0.4512).StartingExpectationText(), "-0.45");
    EXPECT_EQ(StakeCalculator(*t.game, CurrencyStyle{}, -12.345).StartingExpectationText(), "-12.3");
}

TEST_F(CalculatorFixture, NothingWhileTheDealerPlays) {
    t.st().round.DealerPlaying = true;
    const TripOutcome outcome = calculator.Calculate({"4", "3", "25", "40", "1.67"});
    EXPECT_FALSE(outcome.calculated);
    EXPECT_TRUE(outcome.validation.notice.text.empty());
}

TEST(StakeCalculatorTexts, HeaderAndHelp) {
    EXPECT_EQ(StakeCalculator::Header(),
              "Calculate your Trip Stake.  For a detailed explanation see \"Trip Stake Calculator\" in Help.");
    EXPECT_EQ(StakeCalculator::HelpText(),
              "Want to know how much money to take on that weekend trip to Vegas? The Trip Stake Calculator can tell "
              "you. For a detailed description see 'Stake Calculator' in Help.");
}

}  // namespace
}  // namespace vd
