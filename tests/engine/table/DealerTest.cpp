// The dealer's play and the settlement of each hand.
#include <functional>

#include <gtest/gtest.h>

#include <ostream>

#include "engine/core/cDeck.h"
#include "engine/core/cHand.h"
#include "engine/core/cHands.h"
#include "engine/table/BetChips.h"
#include "support/TableScenario.h"

namespace vd::test {
namespace {

// One row of the settlement table: rules laid over the defaults, the stacked cards, how many hits
// the player takes, and the status, balance and dealer card count expected once the round is over.
struct SettlementCase {
    const char* name;
    std::function<void(GameState&)> rules;
    std::vector<std::string> cards;  // player, dealer, player, hole, then hits and the dealer's draws
    // Number of DealToPlayer calls made before standing. A hit that busts the hand ends the round
    // by itself, which is why the test stands only while a hand is still in progress.
    int hits;
    const char* status;
    int32_t balance;  // from 100, bet 10, after taking back any chips left in the circle
    // Cards in the dealer's hand after settlement. For example, 2 when the dealer stands on the
    // first two cards or the player busts, and 4 when the dealer hits a soft 17 twice.
    int dealerCards;
};

// Cases print as their names in test listings.
void PrintTo(const SettlementCase& c, std::ostream* out) { *out << c.name; }

class Settlement : public ::testing::TestWithParam<SettlementCase> {};

TEST_P(Settlement, FollowsTheFirstMatchingRow) {
    const SettlementCase& c = GetParam();
    TableScenario t;
    // With insurance off, an ace showing asks no question before play goes on.
    t.st.rules.insurance = false;
    t.st.table.LeaveCardsOnTable = 1;
    c.rules(t.st);
    t.Deal(10, c.cards);
    for (int i = 0; i < c.hits; ++i) t.table.DealToPlayer();
    // Standing after a hand that already ended would act on no hand, so this call is skipped when
    // a hit busted it.
    if (t.st.round.HandInProgress) t.table.Stand();
    EXPECT_FALSE(t.st.round.HandInProgress);
    EXPECT_FALSE(t.st.round.DealerPlaying);
    EXPECT_EQ(t.LastStatus(), c.status) << c.name;
    EXPECT_EQ(t.st.round.DealerHand->Count(), c.dealerCards) << c.name;
    // A push leaves the stake in the circle (see DealerPush), so the chips are taken back first.
    // For example, a push reads 90 before this call and 100 after.
    t.game.chips().RemoveBetPlayed();
    EXPECT_EQ(t.st.bank.TableBalance, c.balance) << c.name;
}

// Turns each lambda into the std::function held by the row, so that every case gives the field the
// same type.
auto Rules(std::function<void(GameState&)> f) { return f; }
auto Plain() {
    return Rules([](GameState&) {});
}

// Soft17Hits traced: the player holds TS 6C, 16, and stands. The dealer holds AH 6D, a soft 17,
// and with hitSoft17 draws 5H to make a hard 12, then KS to make 22. That is a bust with 4 dealer
// cards, and the table ends at 110.
INSTANTIATE_TEST_SUITE_P(
    Dealer, Settlement,
    ::testing::Values(
        SettlementCase{"DealerBusts", Plain(), {"TS", "TH", "8C", "6D", "KD"}, 0, "Dealer Busts", 110, 3},
        SettlementCase{"DealerWins", Plain(), {"TS", "TH", "7C", "8D"}, 0, "Dealer Wins", 90, 2},
        SettlementCase{"PushOnEqual", Plain(), {"TS", "TH", "8C", "8D"}, 0, "Push", 100, 2},
        SettlementCase{"PlayerLosesTie",
                       Rules([](GameState& s) { s.rules.playerLosesTies = true; }),
                       {"TS", "TH", "8C", "8D"},
                       0,
                       "Dealer Wins",
                       90,
                       2},
        SettlementCase{"PlayerWins", Plain(), {"TS", "TH", "KC", "9D"}, 0, "Player Wins", 110, 2},
        SettlementCase{"ThreeCard21s", Plain(), {"TS", "TH", "5C", "5D", "6C", "6H"}, 1, "Push", 100, 3},
        SettlementCase{"ThreeCard21Wins", Plain(), {"TS", "TH", "5C", "KD", "6C"}, 1, "Player Wins", 110, 2},
        SettlementCase{"Soft17Stands", Plain(), {"TS", "AH", "6C", "6D", "5H"}, 0, "Dealer Wins", 90, 2},
        SettlementCase{"Soft17Hits",
                       Rules([](GameState& s) { s.rules.hitSoft17 = true; }),
                       {"TS", "AH", "6C", "6D", "5H", "KS"},
                       0,
                       "Dealer Busts",
                       110,
                       4},
        SettlementCase{"AceSixTenIsHard17",
                       Rules([](GameState& s) { s.rules.hitSoft17 = true; }),
                       {"TS", "AH", "8C", "6D", "TH", "5S"},
                       0,
                       "Player Wins",
                       110,
                       3},
        SettlementCase{"AceFiveAceIsSoft17", Plain(), {"TS", "AH", "8C", "5D", "AC", "5S"}, 0, "Player Wins", 110, 3},
        SettlementCase{"Hard17StandsWithHitSoft17",
                       Rules([](GameState& s) { s.rules.hitSoft17 = true; }),
                       {"TS", "TH", "8C", "7D", "5S"},
                       0,
                       "Player Wins",
                       110,
                       2},
        SettlementCase{"SixteenDraws", Plain(), {"TS", "TH", "8C", "6D", "2S"}, 0, "Push", 100, 3},
        // A busted hand: the dealer shows the hole card and draws nothing.
        SettlementCase{"BustShowsHoleCardOnly", Plain(), {"TS", "TH", "6C", "5D", "KS"}, 1, "Player Busts", 90, 2}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

// Each split hand stakes 10, so 20 in all. With no peek, the dealer's A K shows only after both
// hands stand. The table ends at 90: just the first 10 is lost, yet both hands count as lost.
TEST(DealerBlackJack, SplitHandsWithAHoleCardLoseTheFirstStakeOnly) {
    TableScenario t;
    t.st.rules.insurance = false;
    t.st.rules.peek = Peek::Never;
    // 8 8 split; hand 1: 8 2 stands; hand 2: 8 3 stands; dealer A K.
    t.Deal(10, {"8S", "AH", "8C", "KD", "2H", "3S"});
    t.table.Split();
    t.table.Stand();
    t.table.Stand();
    EXPECT_FALSE(t.st.round.HandInProgress);
    t.game.chips().RemoveBetPlayed();
    EXPECT_EQ(t.st.bank.TableBalance, 90);
    EXPECT_EQ(t.st.bank.HandsLost, 2);
}

// 5 6 doubled takes 8H for 19 against A K. Only the first 10 is lost and the doubled 10 comes
// back, leaving 90.
TEST(DealerBlackJack, DoubledFirstHandLosesItsBet) {
    TableScenario t;
    t.st.rules.insurance = false;
    t.st.rules.peek = Peek::Never;
    t.Deal(10, {"5S", "AH", "6C", "KD", "8H"});
    t.table.DoubleDown();
    EXPECT_FALSE(t.st.round.HandInProgress);
    t.game.chips().RemoveBetPlayed();
    EXPECT_EQ(t.st.bank.TableBalance, 90);
}

// With no hole card the dealer's K is drawn only after both split hands stand, and both stakes of
// 10 are lost, leaving 80.
TEST(DealerBlackJack, WithoutAHoleCardEverySplitHandLoses) {
    TableScenario t;
    t.st.rules.insurance = false;
    t.st.rules.noHoleCard = true;
    // 8 8 split; hand 1: 8 2; hand 2: 8 3; dealer A then K.
    t.Deal(10, {"8S", "AH", "8C", "2H", "3S", "KD"});
    t.table.Split();
    t.table.Stand();
    t.table.Stand();
    EXPECT_FALSE(t.st.round.HandInProgress);
    t.game.chips().RemoveBetPlayed();
    EXPECT_EQ(t.st.bank.TableBalance, 80);
}

// A single push keeps its 10 on the felt, so the bet stays placed. A doubled push, 5 4 plus T for
// 19 against T 9, puts all 20 back on the table.
TEST(DealerPush, SinglePushKeepsTheBetButADoubledPushHandsItBack) {
    TableScenario t;
    t.Deal(10, {"TS", "TH", "8C", "8D"});
    t.table.Stand();
    EXPECT_TRUE(t.st.round.BetPlaced);
    EXPECT_TRUE(t.st.round.ChipsLeftOnFelt);
    EXPECT_EQ(t.st.bank.TableBalance, 90);

    TableScenario d;
    d.Deal(10, {"5S", "TH", "4C", "9D", "TC"});
    d.table.DoubleDown();
    EXPECT_EQ(d.LastStatus(), "Push");
    EXPECT_FALSE(d.st.round.BetPlaced);
    EXPECT_EQ(d.st.bank.TableBalance, 100);
}

TEST(DealerPlay, SeveralHandsAreSettledWithAPauseBetween) {
    TableScenario t;
    t.st.table.LongPause = 500;
    t.st.table.MediumPause = 250;
    t.Deal(10, {"8S", "TH", "8C", "9D", "2H", "3S"});
    t.table.Split();
    t.table.Stand();
    // The events are cleared after the first hand stands, so only the pauses from the final Stand,
    // which settles both hands, are counted.
    t.view.events.clear();
    t.table.Stand();
    EXPECT_EQ(t.view.CountOf("pause: 1500"), 1);
    EXPECT_FALSE(t.st.round.DealerPlaying);
}

}  // namespace
}  // namespace vd::test
