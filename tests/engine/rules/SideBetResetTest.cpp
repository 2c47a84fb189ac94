// Closing the house rules or play sets dialog re-lays the side-bet areas; the
// money of a side bet never disappears with it.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/cDeck.h"
#include "engine/core/cHand.h"
#include "engine/core/cHands.h"
#include "engine/table/SideBets.h"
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
        st.round.Bet = 10;
        st.bank.TableBalance = 100;
        st.rules.sideBet = kOverUnder;
    }
    // A hand in play: the player's first hand holds the cards.
    void DealHand(std::initializer_list<cDeck::StackedCard> cards) {
        st.Shoe = std::make_unique<cDeck>(*t.game);
        st.Shoe->Init(1);
        st.Shoe->Stack(cards);
        st.round.PlayerHands = std::make_unique<cHands>(*t.game);
        st.round.PlayerHand = st.round.PlayerHands->Add();
        for (size_t i = 0; i < cards.size(); ++i) st.round.PlayerHand->Add(st.Shoe->Deal(30, 200, 1));
        st.round.HandInProgress = true;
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
    DealHand({{10, 1}, {9, 2}});  // 19: over 13
    sideBets.AfterRulesChange(kOverUnder);
    EXPECT_EQ(st.round.SideBetAmount, 5);  // still standing: the dealer's play settles it
    EXPECT_EQ(st.bank.TableBalance, 95);
}

TEST_F(SideBetResetFixture, ASideBetOfTheHandInPlayIsDecidedByItsCardsWhenTheOfferChanged) {
    sideBets.ChooseOverUnder(2);  // under 13
    sideBets.SideBet_Up();
    DealHand({{10, 1}, {9, 2}});  // 19: the under bet lost, whatever the dialog did
    st.rules.sideBet = kOff;
    sideBets.AfterRulesChange(kOverUnder);
    EXPECT_EQ(st.round.SideBetAmount, 0);
    EXPECT_EQ(st.bank.TableBalance, 95);
    EXPECT_TRUE(t.view.Has("ou: lost"));
}

}  // namespace
}  // namespace vd
