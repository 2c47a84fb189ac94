#include "engine/rules/Advantage.h"

#include <cmath>
#include <cstdio>

#include "engine/core/GameState.h"

namespace vd {

namespace {

// A rule worth the same at every number of decks.
constexpr AdvantageStep Flat(const char* rule, bool (*applies)(const HouseRules&), float worth) {
    return {rule, applies, worth, worth, worth, worth, worth, worth};
}

}  // namespace

float AdvantageStep::Worth(int16_t decks) const {
    switch (decks) {
        case 1:
            return one;
        case 2:
            return two;
        case 4:
            return four;
        case 6:
            return six;
        case 8:
            return eight;
        default:
            return otherDecks;
    }
}

const AdvantageStep& AdvantageDeckStep() {
    static const AdvantageStep step{
        "Base", [](const HouseRules&) { return true; }, 0.0f, -0.35f, -0.51f, -0.56f, -0.58f, 0.0f};
    return step;
}

const std::vector<AdvantageStep>& AdvantageSteps() {
    using R = HouseRules;
    using Pays = BlackJackPayout;
    static const std::vector<AdvantageStep> steps = {
        {"Only one split", [](const R& r) { return r.maxSplits == 1; }, -0.02f, -0.04f, -0.05f, -0.06f, -0.06f, 0.0f},
        Flat(
            "Double down on 9, 10 or 11 only", [](const R& r) { return r.doubleOn == DoubleOn::NineToEleven; }, -0.14f),
        Flat(
            "Double down on 10 or 11 only", [](const R& r) { return r.doubleOn == DoubleOn::TenOrEleven; }, -0.28f),
        {"Late surrender", [](const R& r) { return r.surrender; }, 0.02f, 0.09f, 0.09f, 0.09f, 0.09f, 0.09f},
        Flat(
            "Double down after splitting", [](const R& r) { return r.doubleAfterSplit; }, 0.14f),
        Flat(
            "Dealer hits soft 17", [](const R& r) { return r.hitSoft17; }, -0.20f),
        {"Resplitting of Aces", [](const R& r) { return r.resplitAces; }, 0.03f, 0.04f, 0.05f, 0.06f, 0.06f, 0.0f},
        Flat(
            "Drawing to split Aces", [](const R& r) { return r.drawToSplitAces; }, 0.14f),
        Flat(
            "Six cards automatic win", [](const R& r) { return r.sixCardWin; }, 0.17f),
        Flat(
            "Double down on any number of cards", [](const R& r) { return r.doubleAnyNumber; }, 0.22f),
        Flat(
            "No doubling on soft hands", [](const R& r) { return !r.doubleSoft; }, RuleWorth::kNoSoftDoubling),
        Flat(
            "BlackJack pays 6 to 5", [](const R& r) { return r.blackjackPays == Pays::SixToFive; },
            RuleWorth::kBlackJackPays6To5),
        Flat(
            "BlackJack pays 1 to 1", [](const R& r) { return r.blackjackPays == Pays::EvenMoney; },
            RuleWorth::kBlackJackPays1To1),
        Flat(
            "Player automatically wins on BlackJack (paid 3 to 2)",
            [](const R& r) { return r.blackjackAlwaysWins && r.blackjackPays == Pays::ThreeToTwo; },
            RuleWorth::kBlackJackAlwaysWins3To2),
        Flat(
            "Player automatically wins on BlackJack (paid 6 to 5)",
            [](const R& r) { return r.blackjackAlwaysWins && r.blackjackPays == Pays::SixToFive; },
            RuleWorth::kBlackJackAlwaysWins6To5),
        Flat(
            "Player automatically wins on BlackJack (paid 1 to 1)",
            [](const R& r) { return r.blackjackAlwaysWins && r.blackjackPays == Pays::EvenMoney; },
            RuleWorth::kBlackJackAlwaysWins1To1),
        Flat(
            "Player loses ties", [](const R& r) { return r.playerLosesTies; }, RuleWorth::kPlayerLosesTies),
    };
    return steps;
}

float CalculateAdvantage(const HouseRules& rules, int16_t decks) {
    // Each step is computed from the running value and stored back.
    float a = kAdvantageBase;
    a += AdvantageDeckStep().Worth(decks);
    for (const AdvantageStep& step : AdvantageSteps())
        if (step.applies(rules)) a += step.Worth(decks);
    return a;
}

float CalculateAdvantage(const GameState& st) { return CalculateAdvantage(st.rules, st.table.NumDecks); }

std::string FormatAdvantage(double percent) {
    const double rounded = std::round(std::fabs(percent) * 100.0) / 100.0;
    char text[32];
    std::snprintf(text, sizeof text, "%05.2f", rounded);
    return (percent < 0 && rounded > 0 ? "-" : "") + std::string(text);
}

std::string FormatSignedAdvantage(double percent) {
    const std::string text = FormatAdvantage(percent);
    return text[0] != '-' && std::round(percent * 100.0) > 0 ? "+" + text : text;
}

std::string AdvantageCaption(const GameState& st) {
    const int16_t decks = st.table.NumDecks;
    return "Advantage: " + FormatSignedAdvantage(CalculateAdvantage(st)) + " (" + std::to_string(decks) +
           (decks == 1 ? " Deck)" : " Decks)");
}

}  // namespace vd
