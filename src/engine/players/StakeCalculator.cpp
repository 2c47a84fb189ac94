#include "engine/players/StakeCalculator.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>

#include "engine/core/Game.h"

namespace vd {

namespace {

const char* const kAttention = "Attention";

// A box's text read as a number from its start; the locale's decimal
// separator counts as the point.
double ReadBox(const std::string& text, const std::string& decimalSeparator) {
    const std::string separator = decimalSeparator.empty() ? std::string(".") : decimalSeparator;
    return LeadingNumber(separator == "." ? text : ReplaceText(text, separator, "."));
}

int64_t WholeBox(const std::string& text, const std::string& decimalSeparator) {
    const double value = std::nearbyint(ReadBox(text, decimalSeparator));
    return std::fabs(value) < 9.0e15 ? static_cast<int64_t>(value) : 0;
}

TripValidation Refusal(const std::string& text, TripBox box, bool cleared) {
    TripValidation refused;
    refused.notice = {kAttention, text, MessageIcon::Information};
    refused.focused = box;
    refused.cleared = cleared;
    return refused;
}

}  // namespace

// --- the figures ---------------------------------------------------------------

int64_t TripHands(const TripPlan& plan) {
    const double hands = static_cast<double>(plan.hours) * static_cast<double>(plan.days) * plan.maxBetPercentage;
    return static_cast<int64_t>(std::nearbyint(hands));
}

int64_t TripStake(double expectation, int64_t hands, int64_t maxBet) {
    const double n = static_cast<double>(hands);
    const double lossInBets = std::max(0.0, 2.0 * kHandDeviation * std::sqrt(n) - expectation * n);
    return static_cast<int64_t>(std::floor(lossInBets * static_cast<double>(maxBet) + 0.5));
}

double RuinChance(double expectation, double stakeInBets) {
    if (expectation <= 0 || stakeInBets <= 0) return 1.0;
    const double edge = expectation / kHandDeviation;
    // ln((1 - x) / (1 + x)), exact for small x too.
    const double logRatio = std::log1p(-edge) - std::log1p(edge);
    return std::exp(logRatio * stakeInBets / kHandDeviation);
}

double NormalCdf(double z) { return 0.5 * std::erfc(-z / std::sqrt(2.0)); }

double LogNormalCdf(double z) {
    if (z > -30.0) return std::log(NormalCdf(z));
    // The lower tail: phi(z) / -z x (1 - 1/z^2 + 3/z^4 - 15/z^6).
    const double z2 = z * z;
    const double series = 1.0 - 1.0 / z2 + 3.0 / (z2 * z2) - 15.0 / (z2 * z2 * z2);
    return -0.5 * z2 - 0.5 * std::log(2.0 * std::numbers::pi) - std::log(-z) + std::log(series);
}

double TripRuinChance(double expectation, double stakeInBets, int64_t hands) {
    if (stakeInBets <= 0) return 1.0;
    if (hands <= 0) return 0.0;
    const double n = static_cast<double>(hands);
    const double spread = kHandDeviation * std::sqrt(n);
    const double drift = expectation * n;
    const double belowAtEnd = NormalCdf((-stakeInBets - drift) / spread);
    // exp(-2 E a / sd^2) x Phi(...), worked in logarithms: either factor
    // alone may be far beyond the range of a double.
    const double logCrossedBack = -2.0 * expectation * stakeInBets / (kHandDeviation * kHandDeviation) +
                                  LogNormalCdf((-stakeInBets + drift) / spread);
    const double chance = belowAtEnd + std::exp(logCrossedBack);
    return std::clamp(std::min(chance, RuinChance(expectation, stakeInBets)), 0.0, 1.0);
}

// --- the dialog ------------------------------------------------------------------

StakeCalculator::StakeCalculator(Game& game, CurrencyStyle style, double startingExpectationPercent)
    : game_(game), style_(std::move(style)), startingExpectationPercent_(startingExpectationPercent) {}

std::string StakeCalculator::Header() {
    return "Calculate your Trip Stake.  For a detailed explanation see \"Trip Stake Calculator\" in Help.";
}

std::string StakeCalculator::HelpText() {
    return "Want to know how much money to take on that weekend trip to Vegas? "
           "The Trip Stake Calculator can tell you. "
           "For a detailed description see 'Stake Calculator' in Help.";
}

std::string StakeCalculator::StartingExpectationText() const {
    const std::string separator =
        game_.st.options.DecimalSeparator.empty() ? std::string(".") : game_.st.options.DecimalSeparator;
    for (int decimals = 2; decimals >= 0; --decimals) {
        char text[64];
        std::snprintf(text, sizeof text, "%.*f", decimals, startingExpectationPercent_);
        const std::string shown = ReplaceText(text, ".", separator);
        if (shown.size() <= 5) return shown;
    }
    return "0";
}

TripValidation StakeCalculator::ValidateInputs(const TripBoxes& boxes) const {
    const std::string& separator = game_.st.options.DecimalSeparator;
    TripPlan plan;
    plan.hours = WholeBox(boxes.hours, separator);
    if (plan.hours < 1) return Refusal("You must enter a Value for Hours Per Day.", TripBox::Hours, plan.hours < 0);
    if (plan.hours > kMostHoursPerDay)
        return Refusal("You can't play more than 24 Hours Per Day.\r\nPlease enter between 1 and 24 Hours.",
                       TripBox::Hours, true);
    plan.days = WholeBox(boxes.days, separator);
    if (plan.days < 1) return Refusal("You must enter a Value for Number of Days.", TripBox::Days, plan.days < 0);
    if (plan.days > kMostDays)
        return Refusal("Please enter a value less than 365.\r\nA trip lasts between 1 and 365 Days.", TripBox::Days,
                       true);
    plan.maxBetPercentage = ReadBox(boxes.maxBetPercentage, separator);
    if (plan.maxBetPercentage < 0)
        return Refusal("Please enter your Percentage of Max Bets as follows...\r\ne.g. 40 not .40",
                       TripBox::MaxBetPercentage, true);
    if (!(plan.maxBetPercentage > 0) || plan.maxBetPercentage > 100)
        return Refusal("Please enter a Percentage between 1 and 100.\r\n", TripBox::MaxBetPercentage, true);
    const double expectationPercent = ReadBox(boxes.expectation, separator);
    if (expectationPercent < kLowestExpectationPercent || expectationPercent > kHighestExpectationPercent)
        return Refusal(
            "Please enter an Expectation between -15% and 5%.\r\n"
            "No blackjack game gives a player more or less than that.",
            TripBox::Expectation, true);
    plan.expectation = expectationPercent / 100.0;
    plan.maxBet = WholeBox(boxes.maxBet, separator);
    if (plan.maxBet < 1) return Refusal("You must enter a Maximum Bet.", TripBox::MaxBet, plan.maxBet < 0);
    if (TripHands(plan) < 1)
        return Refusal(
            "Your trip has no hands at the Maximum Bet.\r\n"
            "Please enter more Hours, more Days or a higher Percentage.",
            TripBox::MaxBetPercentage, false);
    TripValidation valid;
    valid.valid = true;
    valid.plan = plan;
    return valid;
}

TripResult StakeCalculator::Compute(const TripPlan& plan) {
    TripResult result;
    result.hands = TripHands(plan);
    result.stake = TripStake(plan.expectation, result.hands, plan.maxBet);
    const double stakeInBets = static_cast<double>(result.stake) / static_cast<double>(plan.maxBet);
    result.ruin = RuinChance(plan.expectation, stakeInBets);
    result.tripRuin = TripRuinChance(plan.expectation, stakeInBets, result.hands);
    return result;
}

TripOutcome StakeCalculator::Calculate(const TripBoxes& boxes) const {
    TripOutcome outcome;
    if (game_.st.round.DealerPlaying) return outcome;
    try {
        outcome.validation = ValidateInputs(boxes);
        if (!outcome.validation.valid) return outcome;
        outcome.result = Compute(outcome.validation.plan);
        outcome.stakeText = FormatCurrency(outcome.result.stake, style_);
        outcome.ruinText = FormatRuinChance(outcome.result.ruin);
        outcome.tripRuinText = FormatRuinChance(outcome.result.tripRuin);
        outcome.calculated = true;
    } catch (...) {
        game_.ReportCurrentException("frmStakeCalculator.Calculate");
        outcome = TripOutcome{};
        outcome.validation.valid = true;  // no refusal to show: the report was the message
    }
    return outcome;
}

}  // namespace vd
