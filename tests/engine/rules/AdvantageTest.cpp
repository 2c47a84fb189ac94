#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/analysis/ExactAnalyzer.h"
#include "engine/core/RuleCodes.h"
#include "engine/rules/Advantage.h"
#include "engine/rules/HouseRulesEditor.h"
#include "support/ScriptedFileChooser.h"
#include "support/TestGame.h"

namespace vd {
namespace {

using test::TestGame;

// A game with every rule at its default, as a missing rules file gives them.
struct DefaultRules {
    TestGame t;
    GameState& st = t.st();
    DefaultRules() {
        test::ScriptedFileChooser chooser(*t.game);
        HouseRulesEditor(*t.game, chooser).Load();
        st.table.NumDecks = 1;
    }
};

TEST(Advantage, EstimatesStepByStepFromTheBaseOfTheDecks) {
    struct Case {
        const char* what;
        int16_t decks;
        std::function<void(GameState&)> rules;
        std::string caption;
    };
    const Case cases[] = {
        {"defaults, one deck", 1, [](GameState&) {}, "Advantage: +00.18 (1 Deck)"},
        {"defaults, six decks", 6, [](GameState&) {}, "Advantage: -00.35 (6 Decks)"},
        {"defaults, ten decks: no deck amounts", 10, [](GameState&) {}, "Advantage: +00.15 (10 Decks)"},
        {"all on/off rules off, peek never", 6,
         [](GameState& s) {
             s.rules.doubleAfterSplit = false;
             s.rules.doubleSoft = false;
             s.rules.resplitAces = false;
             s.rules.insurance = false;
             s.rules.peek = Peek::Never;
         },
         "Advantage: -00.69 (6 Decks)"},
        {"hit soft 17 and player loses ties", 6,
         [](GameState& s) {
             s.rules.hitSoft17 = true;
             s.rules.playerLosesTies = true;
         },
         "Advantage: -08.72 (6 Decks)"},
        {"no soft doubling", 1, [](GameState& s) { s.rules.doubleSoft = false; }, "Advantage: +00.04 (1 Deck)"},
        {"blackjack always wins", 1, [](GameState& s) { s.rules.blackjackAlwaysWins = true; },
         "Advantage: +00.45 (1 Deck)"},
        {"6 to 5", 1, [](GameState& s) { s.rules.blackjackPays = BlackJackPayout::SixToFive; },
         "Advantage: -01.21 (1 Deck)"},
        {"6 to 5, blackjack always wins", 1,
         [](GameState& s) {
             s.rules.blackjackPays = BlackJackPayout::SixToFive;
             s.rules.blackjackAlwaysWins = true;
         },
         "Advantage: -01.00 (1 Deck)"},
        {"1 to 1", 1, [](GameState& s) { s.rules.blackjackPays = BlackJackPayout::EvenMoney; },
         "Advantage: -02.14 (1 Deck)"},
        {"one split, 9-11, late surrender", 2,
         [](GameState& s) {
             s.rules.maxSplits = 1;
             s.rules.doubleOn = DoubleOn::NineToEleven;
             s.rules.surrender = true;
         },
         "Advantage: -00.25 (2 Decks)"},
    };
    for (const auto& c : cases) {
        DefaultRules fresh;
        fresh.st.table.NumDecks = c.decks;
        c.rules(fresh.st);
        EXPECT_EQ(AdvantageCaption(fresh.st), c.caption) << c.what;
    }
}

TEST(AdvantageFormat, HasTwoWholeDigitsAndTwoDecimals) {
    EXPECT_EQ(FormatAdvantage(0.32), "00.32");
    EXPECT_EQ(FormatAdvantage(-0.55), "-00.55");
    EXPECT_EQ(FormatAdvantage(-8.7241), "-08.72");
    EXPECT_EQ(FormatAdvantage(12.345), "12.35");
    EXPECT_EQ(FormatAdvantage(-0.001), "00.00");
    // Signed: the sign always shows whose edge it is; zero has none.
    EXPECT_EQ(FormatSignedAdvantage(0.02), "+00.02");
    EXPECT_EQ(FormatSignedAdvantage(-0.02), "-00.02");
    EXPECT_EQ(FormatSignedAdvantage(0.004), "00.00");
    EXPECT_EQ(FormatSignedAdvantage(-0.004), "00.00");
}

// What a rule is worth at the defaults (one deck), by the exact analysis.
double Worth(
    const std::function<void(analysis::Rules&)>& change,
    const std::function<void(analysis::Rules&)>& base = [](analysis::Rules&) {}) {
    analysis::Rules without;
    base(without);
    analysis::Rules with = without;
    change(with);
    auto value = [](const analysis::Rules& rules) {
        analysis::ExactAnalyzer analyzer(rules, analysis::Shoe::Decks(1), 2);
        return analyzer.Analyze()->expectedValue * 100.0;
    };
    return value(with) - value(without);
}

TEST(RuleWorth, IsWhatTheExactAnalysisGivesAtTheDefaults) {
    auto pays = [](BlackJackPayout payout) { return [payout](analysis::Rules& r) { r.blackjackPays = payout; }; };
    auto alwaysWins = [](analysis::Rules& r) { r.blackjackAlwaysWins = true; };
    EXPECT_NEAR(RuleWorth::kPlayerLosesTies, Worth([](analysis::Rules& r) { r.playerLosesTies = true; }), 0.005);
    EXPECT_NEAR(RuleWorth::kNoSoftDoubling, Worth([](analysis::Rules& r) { r.doubleSoft = false; }), 0.005);
    EXPECT_NEAR(RuleWorth::kBlackJackAlwaysWins3To2, Worth(alwaysWins), 0.005);
    EXPECT_NEAR(RuleWorth::kBlackJackAlwaysWins6To5, Worth(alwaysWins, pays(BlackJackPayout::SixToFive)), 0.005);
    EXPECT_NEAR(RuleWorth::kBlackJackAlwaysWins1To1, Worth(alwaysWins, pays(BlackJackPayout::EvenMoney)), 0.005);
    EXPECT_NEAR(RuleWorth::kBlackJackPays6To5, Worth(pays(BlackJackPayout::SixToFive)), 0.005);
    EXPECT_NEAR(RuleWorth::kBlackJackPays1To1, Worth(pays(BlackJackPayout::EvenMoney)), 0.005);
}

}  // namespace
}  // namespace vd
