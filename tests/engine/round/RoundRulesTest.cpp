// Rounds dealt from stacked cards, one or two for each house rule, with the
// money each must leave the player (worked out by hand from the rule), and
// the refusals the rules give.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iterator>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "engine/round/PlayRound.h"

namespace vd::round {
namespace {

Card Parse(const std::string& name) {
    static const std::string ranks = "A23456789TJQK", suits = "CDHS";
    return MakeCard(static_cast<int>(ranks.find(name[0])) + 1, static_cast<int>(suits.find(name[1])) + 1);
}

struct Dealt {
    Shoe shoe{1, 7};
    Round round;
    std::vector<Event> events;  // every event of the round

    Dealt(const HouseRules& rules, const std::vector<std::string>& cards, TableOptions options = {})
        : round(rules, options, shoe, 1000) {
        for (const auto& name : cards) {
            const Card card = Parse(name);
            shoe.Stack(&card, 1);
        }
    }
    Round::Events Do(const Action& action) {
        const Round::Events done = round.Apply(action);
        events.insert(events.end(), done.begin(), done.end());
        return done;
    }
    bool Saw(EventKind kind, Text text) const {
        for (const Event& e : events)
            if (e.kind == kind && e.text == text) return true;
        return false;
    }
};

struct RuleCase {
    const char* name;
    std::function<void(HouseRules&)> rules;
    std::vector<std::string> cards;  // player, dealer up, player, hole card (none without one), then the rest
    std::vector<Play> plays;         // after the deal, until the round is settled
    Money bet;
    Money net;  // what the player's money gained in the round
};

void PrintTo(const RuleCase& c, std::ostream* out) { *out << c.name; }

class RoundRules : public ::testing::TestWithParam<RuleCase> {};

TEST_P(RoundRules, LeavesThePlayerTheMoneyTheRuleGives) {
    const RuleCase& c = GetParam();
    HouseRules rules;
    rules.insurance = false;  // asked only where a case plays it
    rules.peek = Peek::UnderAce;
    if (c.rules) c.rules(rules);
    Dealt d(rules, c.cards);
    const Money before = d.round.wealth();
    d.Do(Action::Deal(c.bet));
    for (Play play : c.plays) {
        if (d.round.phase() == Phase::Settled) break;
        const auto done = d.Do(Action::Of(play));
        ASSERT_FALSE(done.size() == 1 && done.begin()->kind == EventKind::Refused)
            << "refused: " << TextOf(done.begin()->text);
    }
    ASSERT_EQ(d.round.phase(), Phase::Settled);
    EXPECT_EQ(d.round.wealth() - before, c.net);
    EXPECT_EQ(d.events.back().kind, EventKind::RoundOver);
    EXPECT_EQ(d.events.back().amount, c.net);
}

using P = Play;
const RuleCase kRuleCases[] = {
    {"TwentyBeatsEighteen", nullptr, {"TS", "9H", "QS", "9C"}, {P::Stand}, 10, 10},
    {"BlackJackPaysThreeToTwoRoundedUp", nullptr, {"AS", "9H", "KS", "7C"}, {}, 5, 8},
    {"BlackJackPaysSixToFive",
     [](HouseRules& r) { r.blackjackPays = BlackJackPayout::SixToFive; },
     {"AS", "9H", "KS", "7C"},
     {},
     10,
     12},
    {"BlackJackPaysEvenMoney",
     [](HouseRules& r) { r.blackjackPays = BlackJackPayout::EvenMoney; },
     {"AS", "9H", "KS", "7C"},
     {},
     10,
     10},
    {"BlackJackAgainstBlackJackPushes", nullptr, {"AS", "AH", "KS", "KD"}, {}, 10, 0},
    {"BlackJackAlwaysWins", [](HouseRules& r) { r.blackjackAlwaysWins = true; }, {"AS", "AH", "KS", "KD"}, {}, 10, 15},
    {"DealerStandsOnSoft17", nullptr, {"TS", "AH", "8S", "6C", "4D"}, {P::Stand}, 10, 10},
    {"DealerHitsSoft17",
     [](HouseRules& r) { r.hitSoft17 = true; },
     {"TS", "AH", "8S", "6C", "4D"},
     {P::Stand},
     10,
     -10},
    {"TiesPush", nullptr, {"TS", "9H", "8S", "9C"}, {P::Stand}, 10, 0},
    {"PlayerLosesTies", [](HouseRules& r) { r.playerLosesTies = true; }, {"TS", "9H", "8S", "9C"}, {P::Stand}, 10, -10},
    {"SixCardsLoseWithoutTheRule",
     nullptr,
     {"2S", "9H", "3S", "TC", "2D", "3D", "2C", "AC"},
     {P::Hit, P::Hit, P::Hit, P::Hit, P::Stand},
     10,
     -10},
    {"SixCardsWinWithTheRule",
     [](HouseRules& r) { r.sixCardWin = true; },
     {"2S", "9H", "3S", "TC", "2D", "3D", "2C", "AC"},
     {P::Hit, P::Hit, P::Hit, P::Hit},
     10,
     10},
    {"SurrenderGivesUpHalfRoundedToEven",
     [](HouseRules& r) { r.surrender = true; },
     {"TS", "9H", "5S", "7C"},
     {P::Surrender},
     25,
     -13},
    {"SurrenderAgainstAnUnpeekedBlackJackLosesAll",
     [](HouseRules& r) { r.surrender = true; },
     {"TS", "TH", "6S", "AC"},
     {P::Surrender},
     10,
     -10},
    {"DoubleWinsTwice", nullptr, {"5S", "9H", "6S", "7C", "TD", "TC"}, {P::Double}, 10, 20},
    {"DoubleAgainstAnUnpeekedBlackJackLosesTheFirstStakeOnly",
     [](HouseRules& r) { r.peek = Peek::Never; },
     {"5S", "TH", "6S", "AC", "9D"},
     {P::Double},
     10,
     -10},
    {"SplitHandAgainstAnUnpeekedBlackJackKeepsItsStake",
     [](HouseRules& r) { r.peek = Peek::Never; },
     {"8S", "TH", "8D", "AC", "3C", "9C"},
     {P::Split, P::Stand, P::Stand},
     10,
     -10},
    {"WithoutAHoleCardEverySplitHandLosesToBlackJack",
     [](HouseRules& r) { r.noHoleCard = true; },
     {"8S", "TH", "8D", "3C", "9C", "AS"},
     {P::Split, P::Stand, P::Stand},
     10,
     -20},
    {"SplitAcesTakeOneCardEachAndTheDealerPlays",
     nullptr,
     {"AS", "9H", "AD", "7C", "5C", "KD", "TC"},
     {P::Split},
     10,
     20},
    {"SplitAcesDrawWithTheRule",
     [](HouseRules& r) { r.drawToSplitAces = true; },
     {"AS", "9H", "AD", "7C", "5C", "KD", "5H", "TC"},
     {P::Split, P::Hit, P::Stand, P::Stand},
     10,
     20},
    {"SplitTensByValue",
     [](HouseRules& r) { r.splitByValue = true; },
     {"KS", "6H", "QD", "TC", "9C", "8C", "7D"},
     {P::Split, P::Stand, P::Stand},
     10,
     20},
    {"InsuranceAgainstBlackJackBreaksEven",
     [](HouseRules& r) { r.insurance = true; },
     {"TS", "AH", "9S", "KC"},
     {P::TakeInsurance},
     10,
     0},
    {"InsuranceLostAndTheHandWon",
     [](HouseRules& r) { r.insurance = true; },
     {"TS", "AH", "9S", "7C"},
     {P::TakeInsurance, P::Stand},
     10,
     5},
    {"InsuranceWithoutAHoleCardWaitsForTheSecondCard",
     [](HouseRules& r) {
         r.insurance = true;
         r.noHoleCard = true;
     },
     {"TS", "AH", "9S", "KC"},
     {P::TakeInsurance, P::Stand},
     10,
     0},
};

INSTANTIATE_TEST_SUITE_P(EachRule, RoundRules, ::testing::ValuesIn(kRuleCases),
                         [](const ::testing::TestParamInfo<RuleCase>& testCase) {
                             return std::string(testCase.param.name);
                         });

struct RefusalCase {
    const char* name;
    std::function<void(HouseRules&)> rules;
    std::vector<std::string> cards;
    std::vector<Play> before;  // legal plays first
    Play refused;
    Text text;
};

void PrintTo(const RefusalCase& c, std::ostream* out) { *out << c.name; }

class RoundRefusals : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(RoundRefusals, RefuseWithTheRulesWordsAndChangeNothing) {
    const RefusalCase& c = GetParam();
    HouseRules rules;
    rules.insurance = false;
    if (c.rules) c.rules(rules);
    Dealt d(rules, c.cards);
    d.Do(Action::Deal(10));
    for (Play play : c.before) d.Do(Action::Of(play));
    ASSERT_EQ(d.round.phase(), Phase::PlayerHands);
    EXPECT_FALSE(Has(d.round.LegalPlays(), c.refused));
    const Money wealth = d.round.wealth();
    const int hands = d.round.handCount(), cards = d.round.CurrentHandCards().count;
    const auto done = d.Do(Action::Of(c.refused));
    ASSERT_EQ(done.size(), 1);
    EXPECT_EQ(done.begin()->kind, EventKind::Refused);
    EXPECT_EQ(done.begin()->text, c.text);
    EXPECT_EQ(d.round.wealth(), wealth);
    EXPECT_EQ(d.round.handCount(), hands);
    EXPECT_EQ(d.round.CurrentHandCards().count, cards);
}

const RefusalCase kRefusalCases[] = {
    {"DoubleOnlyOnNineToEleven",
     [](HouseRules& r) { r.doubleOn = DoubleOn::NineToEleven; },
     {"5S", "9H", "3S", "7C"},
     {},
     P::Double,
     Text::DoubleOnNineToEleven},
    {"DoubleOnlyOnTenOrEleven",
     [](HouseRules& r) { r.doubleOn = DoubleOn::TenOrEleven; },
     {"5S", "9H", "4S", "7C"},
     {},
     P::Double,
     Text::DoubleOnTenOrEleven},
    // An ace and an 8 pass the total rule (hard 9) and meet the soft-hand rule.
    {"SoftHandRuleBeforeTotal",
     [](HouseRules& r) {
         r.doubleOn = DoubleOn::NineToEleven;
         r.doubleSoft = false;
     },
     {"AS", "9H", "8S", "7C"},
     {},
     P::Double,
     Text::DoubleOnSoft},
    {"DoubleOnlyOnTwoCards", nullptr, {"2S", "9H", "3S", "7C", "2D"}, {P::Hit}, P::Double, Text::DoubleOnFirstTwo},
    {"NoDoubleAfterSplit",
     [](HouseRules& r) { r.doubleAfterSplit = false; },
     {"8S", "9H", "8D", "7C", "3C"},
     {P::Split},
     P::Double,
     Text::DoubleAfterSplit},
    {"SplitOnce",
     [](HouseRules& r) { r.maxSplits = 1; },
     {"8S", "9H", "8D", "7C", "8C"},
     {P::Split},
     P::Split,
     Text::SplitLimit},
    {"SplitAfterACard", nullptr, {"8S", "9H", "8D", "7C", "2C"}, {P::Hit}, P::Split, Text::SplitAfterCard},
    {"SplitPairsOnly", nullptr, {"KS", "9H", "QD", "7C"}, {}, P::Split, Text::SplitPairsOnly},
    {"NoResplitOfAces",
     [](HouseRules& r) {
         r.resplitAces = false;
         r.drawToSplitAces = true;
     },
     {"AS", "9H", "AD", "7C", "AC"},
     {P::Split},
     P::Split,
     Text::ResplitAces},
    {"NoDrawToSplitAces",
     [](HouseRules& r) { r.resplitAces = true; },
     {"AS", "9H", "AD", "7C", "AC"},
     {P::Split},
     P::Hit,
     Text::DrawToSplitAce},
    {"NoSurrender", nullptr, {"TS", "9H", "6S", "7C"}, {}, P::Surrender, Text::SurrenderNever},
    {"SurrenderOnTheFirstTwoOnly",
     [](HouseRules& r) { r.surrender = true; },
     {"2S", "9H", "3S", "7C", "4D"},
     {P::Hit},
     P::Surrender,
     Text::SurrenderFirstTwo},
};

INSTANTIATE_TEST_SUITE_P(EachRule, RoundRefusals, ::testing::ValuesIn(kRefusalCases),
                         [](const ::testing::TestParamInfo<RefusalCase>& testCase) {
                             return std::string(testCase.param.name);
                         });

TEST(RoundSideBets, SuperSevensPayByTheirTable) {
    struct Sevens {
        std::vector<std::string> cards;
        Money credit;
    } cases[] = {
        {{"7S", "9H", "KS", "7C", "TD"}, 3},    // a 7 and a King
        {{"7H", "9H", "7H", "7C", "TD"}, 100},  // two sevens of one suit
        {{"7H", "9H", "7S", "7C", "TD"}, 50},
        {{"2H", "9H", "7S", "7C", "TD"}, 0},  // the first card decides a loss at once
    };
    for (const auto& c : cases) {
        HouseRules rules;
        rules.sideBet = SideBet::SuperSevens;
        Dealt d(rules, c.cards);
        d.Do(Action::SideBet(1));
        d.Do(Action::Deal(10));
        d.Do(Action::Of(Play::Stand));
        const Statistics& s = d.round.statistics();
        EXPECT_EQ(s.superSevensWon, c.credit) << c.cards[0] << c.cards[2];
        EXPECT_EQ(s.superSevensWins + s.superSevensLosses, 1);
        EXPECT_EQ(d.round.sideBetStake(), 0);
    }
}

TEST(RoundSideBets, ThreeSevensOfOneSuitTopUpToFiveThousand) {
    HouseRules rules;
    rules.sideBet = SideBet::SuperSevens;
    Dealt d(rules, {"7H", "9H", "7H", "TC", "7H"});
    d.Do(Action::SideBet(1));
    d.Do(Action::Deal(10));
    d.Do(Action::Of(Play::Hit));
    EXPECT_EQ(d.round.statistics().superSevensWon, 5000);
    EXPECT_TRUE(d.Saw(EventKind::Message, Text::SuperSevens5000));
}

TEST(RoundSideBets, OverUnderThirteenWinsEvenMoneyAndLosesOnThirteen) {
    struct OverUnderCase {
        OverUnder side;
        std::vector<std::string> cards;
        Money back;  // what the side bet returns on a stake of 5
    } cases[] = {
        {OverUnder::Over, {"TS", "9H", "4S", "9C"}, 10},
        {OverUnder::Over, {"TS", "9H", "3S", "9C"}, 0},  // 13 loses both ways
        {OverUnder::Under, {"TS", "9H", "3S", "9C"}, 0},
        {OverUnder::Under, {"AS", "9H", "KS", "9C"}, 10},  // an ace counts 1: 11
    };
    for (const auto& c : cases) {
        HouseRules rules;
        rules.sideBet = SideBet::OverUnder13;
        Dealt d(rules, c.cards);
        d.Do(Action::SideBet(5, c.side));
        d.Do(Action::Deal(10));
        d.Do(Action::Of(Play::Stand));
        Money back = 0;
        for (const Event& e : d.events)
            if (e.kind == EventKind::SideBetSettled) back += e.amount;
        EXPECT_EQ(back, c.back) << c.cards[0] << c.cards[2];
    }
}

TEST(RoundOptions, LetItRideKeepsTheWinningsInTheCircleAsTheNextBet) {
    Dealt d(HouseRules{}, {"TS", "9H", "QS", "9C", "TS", "9H", "QS", "9C"}, TableOptions{5, 500, true});
    d.Do(Action::Deal(10));
    d.Do(Action::Of(Play::Stand));
    EXPECT_EQ(d.round.circle(), 20);
    EXPECT_EQ(d.round.tableMoney(), 990);
    d.Do(Action::Deal(10));  // the circle is the bet
    EXPECT_EQ(d.round.hand(1).stake, 20);
    d.Do(Action::Of(Play::Stand));
    EXPECT_EQ(d.round.circle(), 40);
}

TEST(RoundOptions, APushedSingleHandLeavesItsBetInTheCircle) {
    Dealt d(HouseRules{}, {"TS", "9H", "8S", "9C"});
    d.Do(Action::Deal(10));
    d.Do(Action::Of(Play::Stand));
    EXPECT_EQ(d.round.circle(), 10);
    EXPECT_EQ(d.Do(Action::Of(Play::TakeBackBet)).size(), 1);
    EXPECT_EQ(d.round.tableMoney(), 1000);
}

// With the table's option to hide them, the three BlackJack notices of the
// message window are left out, and nothing else of the round changes.
TEST(RoundOptions, HiddenBlackJackMessagesLeaveOutOnlyTheNotices) {
    struct NoticeCase {
        const char* name;
        std::vector<std::string> cards;
        bool insure;  // asked when the dealer shows an ace
        Text notice;
    };
    const NoticeCase cases[] = {
        {"the player's BlackJack", {"AS", "9D", "KH", "7C"}, false, Text::PlayerHasBlackJack},
        {"the dealer's BlackJack seen by the peek", {"9S", "AD", "8H", "KC"}, false, Text::DealerHasBlackJack},
        {"no dealer BlackJack, insured", {"9S", "AD", "8H", "7C", "5D"}, true, Text::DealerHasNoBlackJack},
    };
    auto isNotice = [](const Event& e) {
        return e.kind == EventKind::Message &&
               (e.text == Text::PlayerHasBlackJack || e.text == Text::DealerHasBlackJack ||
                e.text == Text::DealerHasNoBlackJack);
    };
    auto play = [](const NoticeCase& c, bool hide) {
        HouseRules rules;
        rules.peek = Peek::UnderAce;
        TableOptions options;
        options.hideBlackJackMessages = hide;
        auto d = std::make_unique<Dealt>(rules, c.cards, options);
        d->Do(Action::Deal(10));
        if (d->round.phase() == Phase::Insurance)
            d->Do(Action::Of(c.insure ? Play::TakeInsurance : Play::DeclineInsurance));
        while (d->round.phase() == Phase::PlayerHands) d->Do(Action::Of(Play::Stand));
        return d;
    };
    for (const NoticeCase& c : cases) {
        SCOPED_TRACE(c.name);
        const auto shown = play(c, false);
        const auto hidden = play(c, true);
        EXPECT_TRUE(shown->Saw(EventKind::Message, c.notice));
        EXPECT_EQ(std::count_if(hidden->events.begin(), hidden->events.end(), isNotice), 0);
        EXPECT_EQ(hidden->round.wealth(), shown->round.wealth());
        std::vector<Event> rest;
        std::copy_if(shown->events.begin(), shown->events.end(), std::back_inserter(rest),
                     [&](const Event& e) { return !isNotice(e); });
        ASSERT_EQ(rest.size(), hidden->events.size());
        for (size_t i = 0; i < rest.size(); ++i) {
            EXPECT_EQ(rest[i].kind, hidden->events[i].kind) << i;
            EXPECT_EQ(rest[i].text, hidden->events[i].text) << i;
            EXPECT_EQ(rest[i].amount, hidden->events[i].amount) << i;
        }
    }
}

TEST(RoundEngineDeal, BetsOutsideTheLimitsAreRefusedAndAShortPurseBetsWhatItHolds) {
    Dealt d(HouseRules{}, {"TS", "9H", "QS", "9C"});
    EXPECT_EQ(d.round.Apply(Action::Deal(501)).begin()->text, Text::BetAboveMaximum);
    EXPECT_EQ(d.round.Apply(Action::Deal(4)).begin()->text, Text::BetBelowMinimum);
    d.round.SetTableMoney(7);
    d.Do(Action::Deal(10));
    EXPECT_EQ(d.round.hand(1).stake, 7);
    EXPECT_EQ(TextOf(Text::BetAboveMaximum, 500), "The maximum bet at this table is $500. Please decrease your bet.");
    EXPECT_EQ(RefusalText(Text::SplitLimit, 3, "Vegas"), "House Rules for Vegas only allow you to split 3 times.");
}

}  // namespace
}  // namespace vd::round
