// The hand totals the status panel shows ("Player: 17/7", "Dealer: 10").

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/cCard.h"
#include "engine/core/cHand.h"
#include "engine/core/cHands.h"
#include "support/TestGame.h"

namespace vd {
namespace {

std::unique_ptr<cCard> Card(int16_t faceValue, bool faceUp = true) {
    auto card = std::make_unique<cCard>(cCard::Make(faceValue, 1));
    card->FACEUP = faceUp;
    return card;
}

TEST(TotalText, PlayerShowsSoftOverHardUntilTwentyOne) {
    struct Case {
        std::vector<int16_t> cards;
        const char* text;
    };
    const Case cases[] = {
        {{10, 7}, "17"},                        // no ace: the hard total
        {{1, 6}, "17/7"},                       // a usable soft total shows both
        {{1, 9}, "20/10"}, {{1, 13}, "21"},     // soft 21 alone
        {{1, 5, 5}, "21"}, {{1, 6, 9}, "16"},   // soft 26 is no soft total
        {{1, 1}, "12/2"},  {{10, 6, 8}, "24"},  // a bust shows the hard total
    };
    for (const Case& c : cases) {
        test::TestGame t;
        GameState& st = t.st();
        st.NoDealPause = true;  // no labels while the hand is built
        st.round.PlayerHands = std::make_unique<cHands>(*t.game);
        cHand* hand = st.round.PlayerHands->Add();
        for (int16_t v : c.cards) hand->Add(Card(v));
        st.round.CurrentHand = 1;
        EXPECT_EQ(t.game->PlayerTotalText(), c.text) << c.text;
        EXPECT_EQ(t.game->PlayerTotalText(true), " - ");
        st.round.CurrentHand = 0;
        EXPECT_EQ(t.game->PlayerTotalText(), "");
    }
}

TEST(TotalText, DealerShowsOnlyTheUpCardWhileTheHoleCardIsDown) {
    test::TestGame t;
    GameState& st = t.st();
    st.NoDealPause = true;
    st.round.DealerHand = std::make_unique<cHand>(*t.game);
    EXPECT_EQ(t.game->DealerTotalText(), "");
    st.round.DealerHand->Add(Card(1));
    EXPECT_EQ(t.game->DealerTotalText(), "1");  // an ace up shows its value
    st.round.DealerHand->Add(Card(6, false));
    EXPECT_EQ(t.game->DealerTotalText(), "1");
    st.round.DealerHand->Item(2)->FACEUP = true;
    EXPECT_EQ(t.game->DealerTotalText(), "17/7");
    st.round.DealerHand->Add(Card(10));
    EXPECT_EQ(t.game->DealerTotalText(), "17");
    EXPECT_EQ(t.game->DealerTotalText(true), " - ");
}

TEST(TotalText, LabelsAreLeftAloneWhileTheDrillsAreOpen) {
    test::TestGame t;
    GameState& st = t.st();
    st.round.PlayerHands = std::make_unique<cHands>(*t.game);
    st.round.PlayerHands->Add()->Add(Card(10));
    st.round.CurrentHand = 1;
    t.game->UpdateTotals();
    EXPECT_EQ(t.view.Last("totals: "), "Player: 10 | Dealer: ");
    st.DrillsOpen = true;
    t.view.events.clear();
    t.game->UpdateTotals();
    EXPECT_FALSE(t.view.HasPrefix("totals: "));
}

}  // namespace
}  // namespace vd
