#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/cDeck.h"
#include "engine/core/cHand.h"
#include "engine/core/cHands.h"
#include "engine/table/BetChips.h"
#include "engine/table/SideBets.h"
#include "support/TableAtRest.h"
#include "support/TestGame.h"

namespace vd {
namespace {

using test::TestGame;
using Stacked = cDeck::StackedCard;

constexpr int16_t C = 1, D = 2, H = 3, S = 4;  // suits
constexpr int16_t K = 13, A = 1;

struct SideBetFixture : test::TableAtRest {
    SideBets& sideBets = t.game->sideBets();

    SideBetFixture() : TableAtRest(11, {}) {
        st.table.Sounds = 1;
        st.table.MediumPause = 500;
        st.Shoe = std::make_unique<cDeck>(*t.game);
        st.Shoe->Init(2);
        st.round.PlayerHands = std::make_unique<cHands>(*t.game);
        st.round.PlayerHand = st.round.PlayerHands->Add();
    }

    // Deals the player's first hand these cards from the top of the shoe.
    void DealPlayer(const std::vector<Stacked>& cards) {
        st.Shoe->Stack(cards);
        for (size_t i = 0; i < cards.size(); ++i) st.round.PlayerHand->Add(st.Shoe->Deal(30 + 12 * int32_t(i), 200, 1));
    }
    void HitPlayer(Stacked card) { DealPlayer({card}); }
    void StartHand() {
        st.round.HandInProgress = true;
        view.events.clear();
    }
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

TEST_F(SideBetFixture, SuperSevensPaysEachRowOnceInTotal) {
    struct Case {
        const char* name;
        std::vector<Stacked> dealt;
        Stacked hit;  // faceValue 0: no hit
        int32_t totalCredit;
        const char* caption;
        const char* message;
    };
    const Case cases[] = {
        {"seven and king", {{7, C}, {K, D}}, {0, 0}, 3, "$3", nullptr},
        {"two sevens of one suit", {{7, H}, {7, H}}, {0, 0}, 100, "$100", nullptr},
        {"two sevens of two suits", {{7, H}, {7, S}}, {0, 0}, 50, "$50", nullptr},
        {"three sevens of one suit", {{7, H}, {7, H}}, {7, H}, 5000, "$5000", "$5000 Super Sevens Winner!"},
        {"three sevens of mixed suits", {{7, H}, {7, S}}, {7, C}, 500, "$500", "$500 Super Sevens Winner!"},
        {"two sevens of one suit and a mixed third",
         {{7, C}, {7, C}},
         {7, D},
         500,
         "$500",
         "$500 Super Sevens Winner!"},
        {"seven, king, seven", {{7, C}, {K, D}}, {7, H}, 3, "$3", nullptr},
        {"king first loses", {{K, C}, {7, D}}, {0, 0}, 0, nullptr, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestGame fresh{12};
        GameState& g = fresh.st();
        g.table.Sounds = 1;
        g.GameStarted = true;
        g.options.CurrencySymbol = "$";
        g.rules.sideBet = SideBet::SuperSevens;
        g.bank.TableBalance = 100;
        g.Shoe = std::make_unique<cDeck>(*fresh.game);
        g.Shoe->Init(2);
        g.round.PlayerHands = std::make_unique<cHands>(*fresh.game);
        g.round.PlayerHand = g.round.PlayerHands->Add();
        SideBets& bets = fresh.game->sideBets();
        bets.SideBet_Up();
        ASSERT_EQ(g.bank.TableBalance, 99);

        g.round.HandInProgress = true;
        g.Shoe->Stack(c.dealt);
        g.round.PlayerHand->Add(g.Shoe->Deal(30, 200, 1));
        g.round.PlayerHand->Add(g.Shoe->Deal(42, 212, 1));
        bets.DecideSuperSevensAtDeal();
        if (c.hit.faceValue != 0) {
            g.Shoe->Stack({c.hit});
            g.round.PlayerHand->Add(g.Shoe->Deal(54, 224, 1));
            bets.SuperSevensOnHit();
        }
        // The dealer's play decides a side bet that still stands.
        if (g.round.SideBetAmount != 0) bets.SideBet_Handle();
        bets.ClearSideBets();

        EXPECT_EQ(g.bank.TableBalance, 99 + c.totalCredit);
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
    StartHand();
    DealPlayer({{K, C}, {7, D}});
    sideBets.DecideSuperSevensAtDeal();
    EXPECT_EQ(view.Last("s7: "), "lost");
    EXPECT_EQ(st.round.SideBetAmount, 1);
    EXPECT_EQ(st.bank.TableBalance, 99);
    sideBets.ClearSideBets();
    EXPECT_EQ(st.bank.TableBalance, 99);  // a played side bet is not returned
    EXPECT_EQ(view.Last("s7 bet: "), "$0");
    EXPECT_EQ(view.Last("s7: "), "neutral");
}

TEST_F(SideBetFixture, TwoCardWinIsNotPaidAgainByTheDealersPlay) {
    st.rules.sideBet = SideBet::SuperSevens;
    sideBets.SideBet_Up();
    StartHand();
    DealPlayer({{7, C}, {K, D}});
    sideBets.DecideSuperSevensAtDeal();
    EXPECT_EQ(st.bank.TableBalance, 102);
    EXPECT_EQ(view.CountOf("sound: \\setchips.wav"), 1);
    EXPECT_EQ(st.round.SideBetAmount, 1);  // stays standing for a third seven

    sideBets.SideBet_Handle();  // the dealer's play
    sideBets.SideBet_Handle();
    EXPECT_EQ(st.bank.TableBalance, 102);
    EXPECT_EQ(view.CountOf("sound: \\setchips.wav"), 1);
    EXPECT_EQ(view.Last("s7: "), "won");
    EXPECT_EQ(sideBets.CreditedSoFar(), 3);
}

TEST_F(SideBetFixture, SplitSevensDoNotPayTheFirstHandAgain) {
    st.rules.sideBet = SideBet::SuperSevens;
    sideBets.SideBet_Up();
    StartHand();
    DealPlayer({{7, C}, {7, D}});
    sideBets.DecideSuperSevensAtDeal();
    EXPECT_EQ(st.bank.TableBalance, 99 + 50);
    // After a split the first hand holds a seven and a new card: still the
    // same side bet, already decided on the first two cards.
    st.round.PlayerHand->Remove(2);
    HitPlayer({K, H});
    st.round.PlayerHands->Add();
    sideBets.SideBet_Handle();
    EXPECT_EQ(st.bank.TableBalance, 149);
}

TEST_F(SideBetFixture, HitWithoutASevenShowsTheSideBetLost) {
    st.rules.sideBet = SideBet::SuperSevens;
    sideBets.SideBet_Up();
    StartHand();
    DealPlayer({{7, C}, {K, D}});
    sideBets.DecideSuperSevensAtDeal();
    HitPlayer({5, C});
    view.events.clear();
    sideBets.SuperSevensOnHit();
    EXPECT_EQ(view.Last("s7: "), "lost");
    EXPECT_EQ(st.round.SideBetAmount, 1);
    // Two hands: lost whatever the cards.
    st.round.PlayerHands->Add();
    view.events.clear();
    sideBets.SuperSevensOnHit();
    EXPECT_EQ(view.Last("s7: "), "lost");
}

TEST_F(SideBetFixture, ANewHandDecidesAfreshAfterTheReset) {
    st.rules.sideBet = SideBet::SuperSevens;
    sideBets.SideBet_Up();
    StartHand();
    DealPlayer({{7, C}, {K, D}});
    sideBets.DecideSuperSevensAtDeal();
    sideBets.ClearSideBets();
    st.round.HandInProgress = false;
    EXPECT_EQ(st.bank.TableBalance, 102);

    sideBets.SideBet_Up();
    EXPECT_EQ(st.bank.TableBalance, 101);
    st.round.PlayerHands = std::make_unique<cHands>(*t.game);
    st.round.PlayerHand = st.round.PlayerHands->Add();
    StartHand();
    DealPlayer({{7, S}, {2, D}});
    sideBets.DecideSuperSevensAtDeal();
    EXPECT_EQ(st.bank.TableBalance, 104);
}

// --- Over/Under 13 ------------------------------------------------------------------------

TEST_F(SideBetFixture, OverUnderPaysDoubleOnTheRightSide) {
    struct Case {
        const char* name;
        int16_t tag;
        std::vector<Stacked> cards;
        bool won;
    };
    const Case cases[] = {
        {"over: 10 and 4 make 14", 1, {{10, C}, {4, D}}, true},
        {"over: 13 loses", 1, {{10, C}, {3, D}}, false},
        {"over: ace and king make 11", 1, {{A, C}, {K, D}}, false},
        {"under: ace and king make 11", 2, {{A, C}, {K, D}}, true},
        {"under: 13 loses", 2, {{K, C}, {3, D}}, false},
        {"under: 14 loses", 2, {{10, C}, {4, D}}, false},
        {"under: two aces make 2", 2, {{A, C}, {A, D}}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        st.rules.sideBet = SideBet::OverUnder13;
        st.round.HandInProgress = false;
        st.bank.TableBalance = 100;
        st.round.PlayerHands = std::make_unique<cHands>(*t.game);
        st.round.PlayerHand = st.round.PlayerHands->Add();
        sideBets.ChooseOverUnder(c.tag);
        sideBets.SideBet_Up();
        sideBets.SideBet_Up();
        ASSERT_EQ(st.round.SideBetAmount, 10);
        StartHand();
        DealPlayer(c.cards);
        view.totalPause = 0;
        sideBets.SideBet_Handle();
        EXPECT_EQ(st.bank.TableBalance, c.won ? 110 : 90);
        EXPECT_EQ(view.Last("ou: "), c.won ? "won" : "lost");
        EXPECT_EQ(view.Has("sound: \\setchips.wav"), c.won);
        EXPECT_EQ(st.round.SideBetAmount, 0);
        EXPECT_EQ(view.totalPause, 500);
        EXPECT_EQ(view.Last("bal: "), c.won ? "110" : "90");
        // Decided and cleared: a later call changes nothing.
        sideBets.SideBet_Handle();
        EXPECT_EQ(st.bank.TableBalance, c.won ? 110 : 90);
        sideBets.ClearSideBets();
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
