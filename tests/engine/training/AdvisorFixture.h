#pragma once
// A game with the shipped single-deck strategy in use and hands laid out
// card by card, for judging plays.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/cCard.h"
#include "engine/core/cHand.h"
#include "engine/core/cHands.h"
#include "engine/training/BasicStrategy.h"
#include "support/TestGame.h"

namespace vd::test {

// Face values: 1 Ace, 2..10, 11 Jack, 12 Queen, 13 King.
constexpr int16_t kAce = 1, kJack = 11, kQueen = 12, kKing = 13;

class AdvisorFixture : public ::testing::Test {
protected:
    TestGame tg{1, /*withDefaultData=*/true};
    GameSession& game = *tg.game;
    GameState& st = game.st;

    void SetUp() override {
        ASSERT_TRUE(LoadStrategy(game, game.Folder().FullPath("\\DATA\\Single Deck.VDS")));
        st.options.TrainingMode = true;
        st.NoDealPause = true;
        // Single deck, double on any two cards, double after splits, no surrender.
        st.rules.splitByValue = false;
        st.rules.maxSplits = 4;
        st.rules.doubleOn = DoubleOn::AnyTwoCards;
        st.rules.doubleSoft = true;
        st.rules.doubleAfterSplit = true;
        st.rules.doubleAnyNumber = false;
        st.rules.resplitAces = true;
        st.rules.surrender = false;
        st.bank.TableBalance = 1000;
        st.table.Sounds = 0;
    }

    static std::unique_ptr<cCard> Card(int16_t face, int16_t suit = 1) {
        return std::make_unique<cCard>(cCard::Make(face, suit));
    }

    // One player hand (the current one) against the dealer's up-card.
    void Deal(const std::vector<int16_t>& player, int16_t up) {
        st.round.PlayerHands = std::make_unique<cHands>(game);
        cHand* hand = st.round.PlayerHands->Add();
        st.round.PlayerHand = hand;
        st.round.CurrentHand = 1;
        int16_t suit = 1;
        for (int16_t face : player) hand->Add(Card(face, suit++ % 4 + 1));
        hand->SetBet(10);
        st.round.DealerHand = std::make_unique<cHand>(game);
        st.round.DealerHand->Add(Card(up, 2));
        tg.view.events.clear();
    }

    // The advice texts shown in the panel since the last deal.
    std::vector<std::string> Advice() const {
        std::vector<std::string> shown;
        for (const auto& e : tg.view.events)
            if (e.rfind("advice: ", 0) == 0) shown.push_back(e.substr(8));  // line breaks as \\n
        return shown;
    }
};

}  // namespace vd::test
