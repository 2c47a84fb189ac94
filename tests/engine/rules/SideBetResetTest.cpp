// Closing the house rules or play sets dialog re-lays the side-bet areas; the
// money of a side bet never disappears with it.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/cDeck.h"
#include "engine/core/cHand.h"
#include "engine/core/cHands.h"
#include "engine/table/BetChips.h"
#include "engine/table/SideBets.h"
#include "engine/table/Table.h"
#include "support/TestGame.h"

namespace vd {
namespace {

using test::TestGame;

constexpr SideBet kOff = SideBet::Off, kSuperSevens = SideBet::SuperSevens, kOverUnder = SideBet::OverUnder13;

struct SideBetResetFixture : ::testing::Test {
    TestGame t{3};
    GameState& st = t.st();
    SideBets& sideBets = t.game->sideBets();

    SideBetResetFixture() {
        st.GameStarted = true;
        st.options.CurrencySymbol = "$";
        st.table.BetIncrement = 5;
        st.table.TableMin = 5;
        st.table.TableMax = 500;
        st.round.Bet = 10;
        st.bank.TableBalance = 100;
        st.rules.sideBet = kOverUnder;
    }
    // A hand in play, dealt with the bet of 10 laid: the player's two cards
    // against a 5 with a 6 in the hole.
    void DealHand(cDeck::StackedCard first, cDeck::StackedCard second) {
        st.Shoe = std::make_unique<cDeck>(*t.game);
        st.Shoe->Init(1);
        st.Shoe->Stack({first, {5, 3}, second, {6, 4}});
        t.game->chips().LayBet();
        t.game->table().NewHand();
        ASSERT_TRUE(st.round.HandInProgress);
    }
};

TEST_F(SideBetResetFixture, ASideBetLaidForTheNextHandGoesBackToTheTableMoney) {
    sideBets.SideBet_Up();  // $5 on Over/Under 13
    ASSERT_EQ(st.round.SideBetAmount, 5);
    ASSERT_EQ(st.bank.TableBalance, 95);
    t.view.events.clear();

    sideBets.AfterRulesChange(kOverUnder);

    EXPECT_EQ(st.round.SideBetAmount, 0);
    EXPECT_EQ(st.bank.TableBalance, 100);
    EXPECT_TRUE(t.view.Has("sidebet areas: - ou"));
    EXPECT_TRUE(t.view.Has("s7 bet: $0"));
    EXPECT_TRUE(t.view.Has("ou bet: $0"));
    EXPECT_TRUE(t.view.Has("ou marker: hidden"));
    EXPECT_EQ(t.view.Last("bal: "), "100");
}

TEST_F(SideBetResetFixture, TheAreaFollowsTheOffer) {
    for (const auto& [offer, areas] :
         {std::pair{kOff, "sidebet areas: - -"}, std::pair{kSuperSevens, "sidebet areas: s7 -"},
          std::pair{kOverUnder, "sidebet areas: - ou"}}) {
        st.rules.sideBet = offer;
        t.view.events.clear();
        sideBets.AfterRulesChange(offer);
        EXPECT_TRUE(t.view.Has(areas)) << areas;
    }
}

TEST_F(SideBetResetFixture, ASideBetOfTheHandInPlayStaysWhenTheOfferIsUnchanged) {
    sideBets.SideBet_Up();
    DealHand({10, 1}, {9, 2});  // 19: over 13
    sideBets.AfterRulesChange(kOverUnder);
    EXPECT_EQ(st.round.SideBetAmount, 5);  // still standing: the dealer's play settles it
    EXPECT_EQ(st.bank.TableBalance, 85);   // the bet of 10 and the side bet of 5 are laid
}

TEST_F(SideBetResetFixture, ASideBetOfTheHandInPlayIsDecidedByItsCardsWhenTheOfferChanged) {
    sideBets.ChooseOverUnder(2);  // under 13
    sideBets.SideBet_Up();
    DealHand({10, 1}, {9, 2});  // 19: the under bet lost, whatever the dialog did
    st.rules.sideBet = kOff;
    sideBets.AfterRulesChange(kOverUnder);
    EXPECT_EQ(st.round.SideBetAmount, 0);
    EXPECT_EQ(st.bank.TableBalance, 85);
    EXPECT_TRUE(t.view.Has("ou: lost"));
    // Decided once: the dealer's play finds nothing of it left.
    t.game->table().Stand();
    EXPECT_FALSE(st.round.HandInProgress);
    EXPECT_EQ(t.view.CountOf("ou: lost"), 1);
}

}  // namespace
}  // namespace vd
