#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/ErrorBoundary.h"
#include "engine/core/cChips.h"
#include "engine/core/cHand.h"
#include "engine/core/cHands.h"
#include "engine/core/cLogFile.h"
#include "support/TestGame.h"

namespace vd {
namespace {

using test::TestGame;

std::unique_ptr<cCard> Card(const std::string& shortName) {
    int16_t rank = 0, suit = 0;
    EXPECT_TRUE(cCard::ParseShortName(shortName, rank, suit)) << shortName;
    return std::make_unique<cCard>(cCard::Make(rank, suit));
}

struct HandFixture : ::testing::Test {
    TestGame t{3};
    GameState& st = t.st();

    HandFixture() { st.table.Sounds = 0; }
    std::unique_ptr<cHand> HandOf(std::initializer_list<const char*> cards) {
        auto hand = std::make_unique<cHand>(*t.game);
        for (const char* card : cards) hand->Add(Card(card));
        return hand;
    }
};

TEST_F(HandFixture, TotalsCountTheFirstAceAsElevenInTheSoftTotal) {
    struct Case {
        std::initializer_list<const char*> cards;
        int16_t hard, soft;
    };
    const Case cases[] = {
        {{}, 0, 0},
        {{"KS", "AH"}, 11, 21},
        {{"AS", "AD"}, 2, 12},
        {{"AS", "6D"}, 7, 17},
        {{"AS", "AD", "9C"}, 11, 21},
        {{"AS", "6D", "9C"}, 16, 26},  // no usable soft total: callers see it is over 21
        {{"TS", "7D"}, 17, 0},
        {{"JS", "QD", "KC"}, 30, 0},
    };
    for (bool noDealPause : {false, true}) {
        // Without pauses (test run, drills) the labels wait but the totals must not.
        st.NoDealPause = noDealPause;
        for (const auto& c : cases) {
            auto hand = HandOf(c.cards);
            EXPECT_EQ(hand->HardTotal(), c.hard) << hand->Count() << " cards, NoDealPause " << noDealPause;
            EXPECT_EQ(hand->SoftTotal(), c.soft) << hand->Count() << " cards, NoDealPause " << noDealPause;
        }
    }
}

TEST_F(HandFixture, SplitAcesLeaveOneAceInEachHand) {
    auto first = HandOf({"AS", "AD"});
    auto second = std::make_unique<cHand>(*t.game);
    second->Add(first->Take(2));
    for (const cHand* hand : {first.get(), second.get()}) {
        EXPECT_EQ(hand->Count(), 1);
        EXPECT_EQ(hand->HardTotal(), 1);
        EXPECT_EQ(hand->SoftTotal(), 11);
    }
    EXPECT_EQ(first->Item(1)->ShortName(), "AS");
    EXPECT_EQ(second->Item(1)->ShortName(), "AD");

    auto eights = HandOf({"8S", "8D"});
    eights->Remove(2);
    EXPECT_EQ(eights->HardTotal(), 8);
    EXPECT_EQ(eights->SoftTotal(), 0);
    EXPECT_THROW(eights->Remove(2), VerdelleError);
}

TEST_F(HandFixture, ItemOutsideTheHandFailsAsCHandItem) {
    auto hand = HandOf({"AS", "6D"});
    EXPECT_EQ(hand->Item(2)->ShortName(), "6D");
    EXPECT_TRUE(t.errors.reports.empty());
    EXPECT_FALSE(RunCommand(*t.game, "frmMain.HotKeyUp", [&] { hand->Item(3); }));
    ASSERT_EQ(t.errors.reports.size(), 1u);
    EXPECT_NE(t.errors.reports[0].find("Module cHand.Item."), std::string::npos);
}

TEST_F(HandFixture, BetReadsBackRoundedHalfToEven) {
    cHand hand(*t.game);
    const std::pair<float, int32_t> cases[] = {{2.5f, 2}, {3.5f, 4}, {7.5f, 8}, {12.5f, 12}, {12.4f, 12}, {0.5f, 0}};
    for (const auto& [exact, read] : cases) {
        hand.SetBetExact(exact);
        EXPECT_EQ(hand.Bet(), read) << exact;
    }
    hand.SetBet(25);
    EXPECT_EQ(hand.BetExact(), 25.0f);
}

TEST_F(HandFixture, PayoutAndPayInLeaveTheRightBet) {
    struct PayoutCase {
        int32_t bet;
        bool blackjack;
        int32_t after;
    };
    const PayoutCase payouts[] = {
        {5, true, 13},                                  // 12.5 rounds up
        {10, true, 25}, {5, false, 10}, {7, true, 18},  // 17.5
        {0, true, 0},
    };
    for (const auto& c : payouts) {
        cHand hand(*t.game);
        hand.SetBet(c.bet);
        hand.Payout(c.blackjack);
        EXPECT_EQ(hand.Bet(), c.after) << c.bet << (c.blackjack ? " blackjack" : "");
    }
    struct PayInCase {
        int32_t bet;
        int16_t kind;
        float exact;
        int32_t after;
    };
    const PayInCase payIns[] = {
        {5, 1, 0.0f, 0}, {5, 2, 5.0f, 5}, {5, 3, 2.5f, 2}, {15, 3, 7.5f, 8}, {5, 4, 5.0f, 5},
    };
    for (const auto& c : payIns) {
        cHand hand(*t.game);
        hand.SetBet(c.bet);
        hand.PayIn(c.kind);
        EXPECT_EQ(hand.BetExact(), c.exact) << c.bet << " kind " << c.kind;
        EXPECT_EQ(hand.Bet(), c.after) << c.bet << " kind " << c.kind;
    }
    EXPECT_TRUE(t.errors.reports.empty());
}

TEST_F(HandFixture, PayoutSettlesTheTableAndLogs) {
    st.table.Sounds = 1;
    st.round.BetPlaced = true;
    st.TrainingLog = std::make_unique<cLogFile>();
    cHand hand(*t.game);
    hand.SetBet(10);
    hand.Payout();
    EXPECT_FALSE(st.round.BetPlaced);
    EXPECT_EQ(st.round.Bet, st.round.BettedChips ? st.round.BettedChips->TotalValue() : 0);
    EXPECT_EQ(t.view.Last("bet: "), t.game->CurrencyText(st.round.Bet));
    EXPECT_TRUE(t.view.Has("sound: \\setchips.wav"));
    EXPECT_EQ(st.TrainingLog->Lines(), (std::vector<std::string>{" === Hand.Payout === "}));
}

TEST_F(HandFixture, PayInClearsChipsLeftOnFeltAndLogsWhatRemains) {
    st.table.Sounds = 1;
    st.round.ChipsLeftOnFelt = true;
    st.TrainingLog = std::make_unique<cLogFile>();
    cHand hand(*t.game);
    hand.SetBet(15);
    hand.PayIn(3);
    EXPECT_FALSE(st.round.ChipsLeftOnFelt);
    EXPECT_TRUE(t.view.Has("sound: \\setchips.wav"));
    EXPECT_EQ(st.TrainingLog->Lines(), (std::vector<std::string>{"Hand.PayIn  === 8 === "}));
}

TEST_F(HandFixture, HandsAreKeptInOrderAndBadPositionsGiveNoHand) {
    cHands hands(*t.game);
    cHand* first = hands.Add();
    cHand* last = hands.Add();
    cHand* middle = hands.Insert(2);
    ASSERT_EQ(hands.Count(), 3);
    EXPECT_EQ(hands.Item(1), first);
    EXPECT_EQ(hands.Item(2), middle);
    EXPECT_EQ(hands.Item(3), last);
    EXPECT_EQ(hands.Item(4), nullptr);
    EXPECT_EQ(hands.Item(0), nullptr);
    hands.Remove(2);
    EXPECT_EQ(hands.Item(2), last);
    hands.Remove(9);  // nothing there: nothing happens
    EXPECT_EQ(hands.Count(), 2);
    EXPECT_TRUE(t.errors.reports.empty());
}

}  // namespace
}  // namespace vd
