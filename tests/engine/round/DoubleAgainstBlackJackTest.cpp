// A double that meets a dealer BlackJack only after the player has doubled:
// with a hole card the dealer did not peek at, the stake laid before the
// double is lost and the double's extra comes back; without a hole card the
// whole stake is lost. Doubles for less than the bet (and for nothing) must
// lose exactly that, at the table and in the round engine alike.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/round/Round.h"
#include "engine/table/BetChips.h"
#include "support/TableScenario.h"

namespace vd::test {
namespace {

enum class Dealer {
    HoleCardNoPeek,       // Ace up, ten in the hole, the dealer never peeks
    HoleCardUnpeekedTen,  // ten up, Ace in the hole, the dealer peeks under an Ace only
    NoHoleCard,           // Ace up, the ten comes after the player's turn
};

struct DoubleCase {
    const char* name;
    Dealer dealer;
    bool bust;      // the double's card busts the hand (the hand waits for the hole card)
    int32_t bet;    // laid from the table money
    int32_t spare;  // what the table holds after the bet: the double is for min(bet, spare)
    int32_t after;  // the table money once the round is over and the chips are back
};

void PrintTo(const DoubleCase& c, std::ostream* out) { *out << c.name; }

HouseRules RulesFor(Dealer dealer) {
    HouseRules rules;
    rules.insurance = false;
    rules.surrender = false;
    rules.doubleOn = DoubleOn::AnyTwoCards;
    rules.noHoleCard = dealer == Dealer::NoHoleCard;
    rules.peek = dealer == Dealer::HoleCardUnpeekedTen ? Peek::UnderAce : Peek::Never;
    return rules;
}

// Player, dealer up, player, hole card (none without one), the double's
// card, then the dealer's second card when there is no hole card.
std::vector<std::string> CardsFor(const DoubleCase& c) {
    const std::string first = c.bust ? "8S" : "5S", second = c.bust ? "6C" : "6D", doubled = c.bust ? "KH" : "8H";
    switch (c.dealer) {
        case Dealer::HoleCardNoPeek:
            return {first, "AH", second, "KD", doubled};
        case Dealer::HoleCardUnpeekedTen:
            return {first, "KD", second, "AH", doubled};
        case Dealer::NoHoleCard:
            break;
    }
    return {first, "AH", second, doubled, "KD"};
}

class DoubleAgainstBlackJack : public ::testing::TestWithParam<DoubleCase> {};

TEST_P(DoubleAgainstBlackJack, TheTableTakesWhatTheRuleSays) {
    const DoubleCase& c = GetParam();
    TableScenario t;
    t.st.rules = RulesFor(c.dealer);
    t.StartGame();
    t.st.bank.TableBalance = c.bet + c.spare;
    t.Deal(c.bet, CardsFor(c));
    ASSERT_TRUE(t.st.round.HandInProgress);
    ASSERT_EQ(t.st.bank.TableBalance, c.spare);
    t.table.DoubleDown();
    ASSERT_FALSE(t.st.round.HandInProgress);
    EXPECT_TRUE(t.st.round.DealerHasBlackJack);
    t.game.chips().RemoveBetPlayed();
    EXPECT_EQ(t.st.bank.TableBalance, c.after);
}

TEST_P(DoubleAgainstBlackJack, TheRoundEngineTakesTheSame) {
    const DoubleCase& c = GetParam();
    round::Shoe shoe(1, 7);
    for (const std::string& name : CardsFor(c)) {
        static const std::string ranks = "A23456789TJQK", suits = "CDHS";
        const round::Card card =
            round::MakeCard(static_cast<int>(ranks.find(name[0])) + 1, static_cast<int>(suits.find(name[1])) + 1);
        shoe.Stack(&card, 1);
    }
    round::Round r(RulesFor(c.dealer), round::TableOptions{5, 500, false}, shoe, c.bet + c.spare);
    r.Apply(round::Action::Deal(c.bet));
    ASSERT_EQ(r.phase(), round::Phase::PlayerHands);
    ASSERT_EQ(r.tableMoney(), c.spare);
    r.Apply(round::Action::Of(round::Play::Double));
    ASSERT_EQ(r.phase(), round::Phase::Settled);
    EXPECT_EQ(r.tableMoney(), c.after);
    EXPECT_EQ(r.circle(), 0);
}

// Figures by hand: with a hole card the loss is the bet laid before the
// double, whatever the double added; without one it is everything staked.
INSTANTIATE_TEST_SUITE_P(
    Cases, DoubleAgainstBlackJack,
    ::testing::Values(DoubleCase{"FullDoubleLosesTheBet", Dealer::HoleCardNoPeek, false, 10, 50, 50},
                      DoubleCase{"FullDoubleOfAnOddBetLosesTheBet", Dealer::HoleCardNoPeek, false, 15, 15, 15},
                      DoubleCase{"DoubleForLessLosesTheBetAndGetsTheExtraBack", Dealer::HoleCardNoPeek, false, 20, 5,
                                 5},
                      DoubleCase{"DoubleForLessOfAnOddTotal", Dealer::HoleCardNoPeek, false, 15, 7, 7},
                      DoubleCase{"DoubleForNothingLosesTheBet", Dealer::HoleCardNoPeek, false, 20, 0, 0},
                      DoubleCase{"UnpeekedTenUpDoubleForLess", Dealer::HoleCardUnpeekedTen, false, 25, 10, 10},
                      DoubleCase{"BustedDoubleForLessWaitsAndLosesTheBet", Dealer::HoleCardNoPeek, true, 20, 5, 5},
                      DoubleCase{"NoHoleCardFullDoubleLosesAll", Dealer::NoHoleCard, false, 10, 50, 40},
                      DoubleCase{"NoHoleCardDoubleForLessLosesAll", Dealer::NoHoleCard, false, 20, 5, 0},
                      DoubleCase{"NoHoleCardDoubleForNothingLosesTheBet", Dealer::NoHoleCard, false, 20, 0, 0}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

}  // namespace
}  // namespace vd::test
