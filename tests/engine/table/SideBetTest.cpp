#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/cDeck.h"
#include "engine/table/BetChips.h"
#include "engine/table/SideBets.h"
#include "engine/table/Table.h"
#include "support/TestGame.h"

namespace vd {
namespace {

using test::RecordingTableView;
using test::TestGame;
using Stacked = cDeck::StackedCard;

constexpr int16_t C = 1, D = 2, H = 3, S = 4;  // suits
constexpr int16_t K = 13, A = 1;

// The dealer's cards of every dealt hand: a 10 up and an 8 in the hole, 18
// standing. No insurance is offered and no BlackJack turns up.
constexpr Stacked kDealerUp{10, S}, kDealerHole{8, S};

// A started game at rest between hands: a $5 minimum, steps of $5, a bet of
// $10 to lay, $100 on the table and $1000 in the bank. Hands are dealt
// through the table from a stacked shoe of two decks.
struct SideBetTable {
    explicit SideBetTable(uint64_t seed) : t(seed) {
        st.GameStarted = true;
        st.NoDealPause = true;
        st.options.CurrencySymbol = "$";
        st.options.TrainingMode = false;  // the advisor would refuse some plays the cases need
        st.table.Sounds = 1;
        st.table.MediumPause = 500;
        st.table.TableMin = 5;
        st.table.TableMax = 500;
        st.table.BetIncrement = 5;
        st.round.Bet = 10;
        st.bank.TableBalance = 100;
        st.bank.CurrentBalance = 1000;
        st.Shoe = std::make_unique<cDeck>(*t.game);
        st.Shoe->Init(2);
    }

    // Lays the bet of 10 and deals the player's two cards against the
    // dealer's 18; later cards (hits, split hands) follow in order.
    void Deal(Stacked first, Stacked second, const std::vector<Stacked>& later = {}) {
        st.Shoe->Stack({first, kDealerUp, second, kDealerHole});
        st.Shoe->Stack(later);
        t.game->chips().LayBet();
        table.NewHand();
    }

    TestGame t;
    GameState& st = t.st();
    RecordingTableView& view = t.view;
    SideBets& sideBets = t.game->sideBets();
    Table& table = t.game->table();
};

struct SideBetFixture : ::testing::Test, SideBetTable {
    SideBetFixture() : SideBetTable(11) {}
};

// --- placing and taking back ------------------------------------------------------

TEST_F(SideBetFixture, SuperSevensStakeIsAlwaysOneAndComesBack) {
    st.rules.sideBet = SideBet::SuperSevens;
    sideBets.SideBet_Up();
    EXPECT_EQ(st.round.SideBetAmount, 1);
    EXPECT_EQ(st.bank.TableBalance, 99);
    EXPECT_EQ(st.bank.CurrentBalance, 999);  // the stake leaves the bank with the table money
    EXPECT_TRUE(view.Has("sound: \\setchips.wav"));
    EXPECT_EQ(view.Last("s7 bet: "), "$1");
    EXPECT_EQ(view.Last("ou bet: "), "$1");
    EXPECT_EQ(view.Last("bal: "), "99");

    view.events.clear();
    sideBets.SideBet_Up();
    EXPECT_EQ(st.round.SideBetAmount, 1);
    EXPECT_EQ(st.bank.TableBalance, 99);
    EXPECT_FALSE(view.HasPrefix("sound: "));

    sideBets.SideBet_Down();
    EXPECT_EQ(st.round.SideBetAmount, 0);
    EXPECT_EQ(st.bank.TableBalance, 100);
    EXPECT_EQ(st.bank.CurrentBalance, 1000);
    view.events.clear();
    sideBets.SideBet_Down();
    EXPECT_EQ(st.bank.TableBalance, 100);
    EXPECT_TRUE(view.events.empty());
}

TEST_F(SideBetFixture, SideBetWaitsForAStartedGameBetweenHands) {
    st.rules.sideBet = SideBet::SuperSevens;
    st.GameStarted = false;
    sideBets.SideBet_Up();
    EXPECT_EQ(st.round.SideBetAmount, 0);
    st.GameStarted = true;
    st.round.HandInProgress = true;
    sideBets.SideBet_Up();
    EXPECT_EQ(st.round.SideBetAmount, 0);
    st.round.HandInProgress = false;
    st.rules.sideBet = SideBet::Off;  // no side bet offered
    sideBets.SideBet_Up();
    EXPECT_EQ(st.round.SideBetAmount, 0);
    EXPECT_EQ(st.bank.TableBalance, 100);
}

TEST_F(SideBetFixture, SuperSevensNeedsTheMoneyOnTheTable) {
    st.rules.sideBet = SideBet::SuperSevens;
    st.bank.TableBalance = 0;
    sideBets.SideBet_Up();
    EXPECT_EQ(st.round.SideBetAmount, 0);
    EXPECT_EQ(st.bank.TableBalance, 0);
}

TEST_F(SideBetFixture, OverUnderLimitsAndSteps) {
    struct Case {
        const char* name;
        int32_t bet;
        int16_t increment;
        bool betPlaced;
        int32_t sideBefore;
        int32_t balance;
        bool up;
        int32_t sideAfter;
        int16_t incrementAfter;
        int32_t balanceAfter;
        bool refused;
        bool markerShown;
    };
    const Case cases[] = {
        {"add a step", 10, 5, true, 0, 100, true, 5, 5, 95, false, true},
        {"not above the laid bet", 10, 5, true, 10, 90, true, 10, 5, 90, true, true},
        {"a laid bet below the step lowers it", 3, 5, true, 0, 100, true, 3, 3, 97, false, true},
        {"a small bet lowers the step for good", 2, 5, false, 0, 100, true, 2, 2, 98, false, true},
        {"unlaid bet is checked at the deal", 10, 5, false, 10, 90, true, 15, 5, 85, false, true},
        {"short table money adds nothing", 10, 5, false, 0, 3, true, 0, 5, 3, false, true},
        {"take a step back", 10, 5, false, 10, 90, false, 5, 5, 95, false, true},
        {"last step back hides the marker", 10, 5, false, 5, 95, false, 0, 5, 100, false, false},
        {"less than a step comes back whole", 10, 5, false, 3, 97, false, 0, 5, 100, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        st.rules.sideBet = SideBet::OverUnder13;
        st.round.Bet = c.bet;
        st.table.BetIncrement = c.increment;
        st.round.BetPlaced = c.betPlaced;
        st.round.SideBetAmount = c.sideBefore;
        st.bank.TableBalance = c.balance;
        view.events.clear();
        if (c.up)
            sideBets.SideBet_Up();
        else
            sideBets.SideBet_Down();
        EXPECT_EQ(st.round.SideBetAmount, c.sideAfter);
        EXPECT_EQ(st.table.BetIncrement, c.incrementAfter);
        EXPECT_EQ(st.bank.TableBalance, c.balanceAfter);
        EXPECT_EQ(view.Has("message: Your side bet can't be greater than your regular bet."), c.refused);
        EXPECT_EQ(sideBets.MarkerShown(), c.markerShown);
        if (!c.refused) {
            EXPECT_EQ(view.Last("ou bet: "), "$" + std::to_string(c.sideAfter));
        }
    }
}

TEST_F(SideBetFixture, RefusalHidesTheMarkerOnlyWhenNoSideBetStands) {
    st.rules.sideBet = SideBet::OverUnder13;
    st.round.BetPlaced = true;
    st.round.Bet = 10;
    st.round.SideBetAmount = 10;
    sideBets.SideBet_Up();
    EXPECT_TRUE(view.Has("message: Your side bet can't be greater than your regular bet."));
    EXPECT_TRUE(sideBets.MarkerShown());

    // A bet laid from an empty table is 0: every step is too much, and the
    // step is not lowered to nothing.
    view.events.clear();
    st.round.Bet = 0;
    st.round.SideBetAmount = 0;
    sideBets.SideBet_Up();
    EXPECT_TRUE(view.Has("message: Your side bet can't be greater than your regular bet."));
    EXPECT_EQ(st.table.BetIncrement, 5);
    EXPECT_FALSE(sideBets.MarkerShown());
    EXPECT_EQ(view.Last("ou marker: "), "hidden");
    EXPECT_EQ(st.bank.TableBalance, 100);
}

// --- Super Sevens payouts ------------------------------------------------------------

TEST(SideBetRound, SuperSevensPaysEachRowOnceInTotal) {
    struct Case {
        const char* name;
        std::vector<Stacked> dealt;
        Stacked hit;  // faceValue 0: no hit, the player stands
        int32_t totalCredit;
        const char* caption;
        const char* message;
        int32_t betBack;  // what the bet of 10 brings back against the dealer's 18
    };
    const Case cases[] = {
        {"seven and king", {{7, C}, {K, D}}, {0, 0}, 3, "$3", nullptr, 0},
        {"two sevens of one suit", {{7, H}, {7, H}}, {0, 0}, 100, "$100", nullptr, 0},
        {"two sevens of two suits", {{7, H}, {7, S}}, {0, 0}, 50, "$50", nullptr, 0},
        {"three sevens of one suit", {{7, H}, {7, H}}, {7, H}, 5000, "$5000", "$5000 Super Sevens Winner!", 20},
        {"three sevens of mixed suits", {{7, H}, {7, S}}, {7, C}, 500, "$500", "$500 Super Sevens Winner!", 20},
        {"two sevens of one suit and a mixed third",
         {{7, C}, {7, C}},
         {7, D},
         500,
         "$500",
         "$500 Super Sevens Winner!",
         20},
        {"seven, king, seven", {{7, C}, {K, D}}, {7, H}, 3, "$3", nullptr, 0},
        {"king first loses", {{K, C}, {7, D}}, {0, 0}, 0, nullptr, nullptr, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SideBetTable fresh{12};
        fresh.st.rules.sideBet = SideBet::SuperSevens;
        fresh.sideBets.SideBet_Up();
        ASSERT_EQ(fresh.st.bank.TableBalance, 99);

        const bool hits = c.hit.faceValue != 0;
        fresh.Deal(c.dealt[0], c.dealt[1], hits ? std::vector<Stacked>{c.hit} : std::vector<Stacked>{});
        ASSERT_TRUE(fresh.st.round.HandInProgress);
        if (hits)
            fresh.table.DealToPlayer();  // 21 or a bust ends the hand by itself
        else
            fresh.table.Stand();
        ASSERT_FALSE(fresh.st.round.HandInProgress);

        EXPECT_EQ(fresh.st.bank.TableBalance, 89 + c.betBack + c.totalCredit);
        if (c.caption) {
            EXPECT_TRUE(fresh.view.Has(std::string("s7 bet: ") + c.caption));
            EXPECT_TRUE(fresh.view.Has("s7: won"));
        } else {
            EXPECT_FALSE(fresh.view.Has("s7: won"));
        }
        EXPECT_EQ(fresh.view.Has(c.message ? std::string("message: ") + c.message : "-"), c.message != nullptr);
        EXPECT_EQ(fresh.view.Has("sound: \\win.wav"), c.message != nullptr);
    }
}

TEST_F(SideBetFixture, FirstCardNotASevenLosesAtTheDealAndStaysStanding) {
    st.rules.sideBet = SideBet::SuperSevens;
    sideBets.SideBet_Up();
    Deal({K, C}, {7, D});
    EXPECT_EQ(view.Last("s7: "), "lost");
    EXPECT_EQ(st.round.SideBetAmount, 1);
    EXPECT_EQ(st.bank.TableBalance, 89);
    table.Stand();                        // 17 against 18
    EXPECT_EQ(st.bank.TableBalance, 89);  // a played side bet is not returned
    EXPECT_EQ(view.Last("s7 bet: "), "$0");
    EXPECT_EQ(view.Last("s7: "), "neutral");
}

TEST_F(SideBetFixture, TwoCardWinIsNotPaidAgainByTheDealersPlay) {
    st.rules.sideBet = SideBet::SuperSevens;
    sideBets.SideBet_Up();
    view.events.clear();
    Deal({7, C}, {K, D});
    EXPECT_EQ(st.bank.TableBalance, 89 + 3);
    EXPECT_EQ(view.CountOf("s7: won"), 1);
    EXPECT_EQ(view.Last("s7 bet: "), "$3");
    EXPECT_EQ(st.round.SideBetAmount, 1);  // stays standing for a third seven
    EXPECT_EQ(sideBets.CreditedSoFar(), 3);

    table.Stand();  // the dealer's play finds the two cards decided
    EXPECT_FALSE(st.round.HandInProgress);
    EXPECT_EQ(st.bank.TableBalance, 92);  // 17 lost to 18
    EXPECT_EQ(view.CountOf("s7: won"), 1);
}

TEST_F(SideBetFixture, SplitSevensDoNotPayTheFirstHandAgain) {
    st.rules.sideBet = SideBet::SuperSevens;
    sideBets.SideBet_Up();
    // The split hands take a king and a nine.
    Deal({7, C}, {7, D}, {{K, H}, {9, C}});
    EXPECT_EQ(st.bank.TableBalance, 89 + 50);
    // After the split the first hand holds a seven and a new card: still the
    // same side bet, already decided on the first two cards.
    table.Split();
    EXPECT_EQ(st.bank.TableBalance, 139 - 10);
    table.Stand();
    table.Stand();  // 17 and 16 lose to 18
    EXPECT_FALSE(st.round.HandInProgress);
    EXPECT_EQ(st.bank.TableBalance, 129);
    EXPECT_EQ(view.CountOf("s7: won"), 1);
}

TEST_F(SideBetFixture, HitWithoutASevenShowsTheSideBetLost) {
    st.rules.sideBet = SideBet::SuperSevens;
    sideBets.SideBet_Up();
    Deal({7, C}, {2, D}, {{5, C}});
    view.events.clear();
    table.DealToPlayer();  // 14
    EXPECT_EQ(view.Last("s7: "), "lost");
    EXPECT_EQ(st.round.SideBetAmount, 1);
    table.Stand();

    // Two hands: lost whatever the cards, even a third seven on the first.
    sideBets.SideBet_Up();
    Deal({7, C}, {7, D}, {{7, H}, {7, S}, {2, H}});
    table.Split();  // the first hand takes the seven of hearts, the second hand later a 2
    view.events.clear();
    table.DealToPlayer();  // a third seven on the first hand
    EXPECT_EQ(view.Last("s7: "), "lost");
    EXPECT_FALSE(view.HasPrefix("message: $"));
    EXPECT_FALSE(view.Has("s7: won"));
}

TEST_F(SideBetFixture, ANewHandDecidesAfreshAfterTheReset) {
    st.rules.sideBet = SideBet::SuperSevens;
    sideBets.SideBet_Up();
    Deal({7, C}, {K, D});
    table.Stand();  // 17 lost to 18
    EXPECT_EQ(st.bank.TableBalance, 92);

    sideBets.SideBet_Up();
    EXPECT_EQ(st.bank.TableBalance, 91);
    Deal({7, S}, {2, D});
    EXPECT_EQ(st.bank.TableBalance, 81 + 3);
    EXPECT_EQ(sideBets.CreditedSoFar(), 3);
}

// --- Over/Under 13 ------------------------------------------------------------------------

TEST_F(SideBetFixture, OverUnderPaysDoubleOnTheRightSide) {
    struct Case {
        const char* name;
        int16_t tag;
        Stacked first, second;
        bool won;
        int32_t betBack;  // what the bet of 10 brings back against the dealer's 18
    };
    const Case cases[] = {
        {"over: 10 and 4 make 14", 1, {10, C}, {4, D}, true, 0},
        {"over: 13 loses", 1, {10, C}, {3, D}, false, 0},
        {"over: ace and king make 11", 1, {A, C}, {K, D}, false, 25},
        {"under: ace and king make 11", 2, {A, C}, {K, D}, true, 25},
        {"under: 13 loses", 2, {K, C}, {3, D}, false, 0},
        {"under: 14 loses", 2, {10, C}, {4, D}, false, 0},
        {"under: two aces make 2", 2, {A, C}, {A, D}, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        st.rules.sideBet = SideBet::OverUnder13;
        st.bank.TableBalance = 100;
        sideBets.ChooseOverUnder(c.tag);
        sideBets.SideBet_Up();
        sideBets.SideBet_Up();
        ASSERT_EQ(st.round.SideBetAmount, 10);
        view.events.clear();
        Deal(c.first, c.second);
        if (st.round.HandInProgress) table.Stand();
        ASSERT_FALSE(st.round.HandInProgress);
        EXPECT_EQ(st.bank.TableBalance, 80 + c.betBack + (c.won ? 20 : 0));
        EXPECT_EQ(view.CountOf("ou: won"), c.won ? 1 : 0);
        EXPECT_EQ(view.CountOf("ou: lost"), c.won ? 0 : 1);
        EXPECT_EQ(st.round.SideBetAmount, 0);

        // Settled once the hole card shows: the win sounds its chips (as a
        // BlackJack's payout does before it), the balance shows the side bet
        // paid and the result stays a moment.
        const auto& events = view.events;
        const auto settled = std::find(events.begin(), events.end(), c.won ? "ou: won" : "ou: lost");
        ASSERT_GE(std::distance(settled, events.end()), 3);
        const auto holeCard = std::find(events.begin(), settled, "flip: 8S");
        EXPECT_EQ(std::count(holeCard, settled, "sound: \\setchips.wav"), (c.won ? 1 : 0) + (c.betBack > 0 ? 1 : 0));
        EXPECT_EQ(settled[1], "bal: " + std::to_string(c.won ? 100 : 80));
        EXPECT_EQ(settled[2], "pause: 500");
    }
}

// --- the mouse and the reset ---------------------------------------------------------------

TEST_F(SideBetFixture, UnderBoxWithMarkerOnOverOnlyMovesTheMarker) {
    st.rules.sideBet = SideBet::OverUnder13;
    sideBets.OverUnderMouseUp(90, 30, MouseButton::Left);  // over box, marker hidden: adds
    EXPECT_EQ(sideBets.OverUnderTag(), 1);
    EXPECT_EQ(st.round.SideBetAmount, 5);
    EXPECT_EQ(view.Last("ou marker: "), "83 18");

    sideBets.OverUnderMouseUp(90, 80, MouseButton::Left);  // under box: switch sides only
    EXPECT_EQ(sideBets.OverUnderTag(), 2);
    EXPECT_EQ(st.round.SideBetAmount, 5);
    EXPECT_EQ(view.Last("ou marker: "), "83 65");

    sideBets.OverUnderMouseUp(90, 80, MouseButton::Left);  // under again: adds
    EXPECT_EQ(st.round.SideBetAmount, 10);
    sideBets.OverUnderMouseUp(111, 97, MouseButton::Right);  // the box's far corner takes away
    EXPECT_EQ(st.round.SideBetAmount, 5);
    sideBets.OverUnderMouseUp(90, 54, MouseButton::Left);  // between the boxes
    sideBets.OverUnderMouseUp(70, 30, MouseButton::Left);
    EXPECT_EQ(st.round.SideBetAmount, 5);
    EXPECT_EQ(st.bank.TableBalance, 95);
}

TEST_F(SideBetFixture, SuperSevensSquareClicksAndPointer) {
    st.rules.sideBet = SideBet::SuperSevens;
    struct Case {
        int32_t x, y;
        MouseButton button;
        int32_t sideAfter;
    };
    const Case cases[] = {
        {49, 50, MouseButton::Left, 0},  {50, 25, MouseButton::Left, 1}, {110, 75, MouseButton::Right, 0},
        {111, 75, MouseButton::Left, 0}, {80, 76, MouseButton::Left, 0}, {80, 50, MouseButton::Middle, 0},
    };
    for (const Case& c : cases) {
        sideBets.SuperSevensMouseUp(c.x, c.y, c.button);
        EXPECT_EQ(st.round.SideBetAmount, c.sideAfter) << c.x << "," << c.y;
    }
    sideBets.SuperSevensMouseMove(50, 25);
    EXPECT_EQ(view.events.back(), "cursor: s7 hand");
    sideBets.SuperSevensMouseMove(49, 25);
    EXPECT_EQ(view.events.back(), "cursor: s7 arrow");
    sideBets.OverUnderMouseMove(71, 57);
    EXPECT_EQ(view.events.back(), "cursor: ou hand");
    sideBets.OverUnderMouseMove(71, 53);
    EXPECT_EQ(view.events.back(), "cursor: ou arrow");

    st.round.HandInProgress = true;
    sideBets.SuperSevensMouseUp(80, 50, MouseButton::Left);
    sideBets.AmountLabelMouseUp(MouseButton::Left);
    EXPECT_EQ(st.round.SideBetAmount, 0);
    st.round.HandInProgress = false;
    sideBets.AmountLabelMouseUp(MouseButton::Left);
    EXPECT_EQ(st.round.SideBetAmount, 1);
    sideBets.AmountLabelMouseUp(MouseButton::Right);
    EXPECT_EQ(st.round.SideBetAmount, 0);
}

TEST_F(SideBetFixture, ResetClearsBothAreasAndKeepsTheChoice) {
    st.rules.sideBet = SideBet::OverUnder13;
    sideBets.ChooseOverUnder(1);
    sideBets.SideBet_Up();
    view.events.clear();
    sideBets.ClearSideBets();
    EXPECT_EQ(st.round.SideBetAmount, 0);
    EXPECT_EQ(st.bank.TableBalance, 95);
    EXPECT_TRUE(view.Has("ou marker: hidden"));
    EXPECT_TRUE(view.Has("s7 bet: $0"));
    EXPECT_TRUE(view.Has("ou bet: $0"));
    EXPECT_TRUE(view.Has("s7: neutral"));
    EXPECT_TRUE(view.Has("ou: neutral"));
    EXPECT_EQ(sideBets.OverUnderTag(), 1);
}

}  // namespace
}  // namespace vd
