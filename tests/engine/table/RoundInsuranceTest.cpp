// The deal: insurance on every path, blackjacks at the deal, bet refusals,
// and hands settled once with the cards left on the table.
#include <gtest/gtest.h>

#include <ostream>

#include "engine/core/SettingsTable.h"
#include "engine/core/cDeck.h"
#include "engine/core/cHand.h"
#include "engine/core/cHands.h"
#include "engine/table/BetChips.h"
#include "support/TableScenario.h"

namespace vd::test {
namespace {

struct InsuranceCase {
    const char* name;
    int16_t dealerPeeks;
    int16_t noHoleCard;
    std::vector<std::string> cards;
    char play;  // 'S' stand, 'H' hit, '-' nothing (the deal settles)
    bool insure;
    int32_t expectedBalance;  // from 100 at the table, bet 10
};

// Cases print as their names in test listings.
void PrintTo(const InsuranceCase& c, std::ostream* out) { *out << c.name; }

class InsurancePaths : public ::testing::TestWithParam<InsuranceCase> {};

TEST_P(InsurancePaths, SettleTheMainBetAndPayInsuranceTwoToOne) {
    const InsuranceCase& c = GetParam();
    TableScenario t;
    SetHouseRuleCode(t.st.rules, "DealerPeeks", c.dealerPeeks);  // as a rules file numbers it
    t.st.rules.noHoleCard = c.noHoleCard != 0;
    if (c.insure) t.Answer({true, true});
    t.Deal(10, c.cards);
    if (c.play == 'S') t.table.Stand();
    if (c.play == 'H') t.table.DealToPlayer();
    t.game.chips().RemoveBetPlayed();  // a pushed bet waits in the circle
    EXPECT_FALSE(t.st.round.HandInProgress);
    if (c.insure) {
        EXPECT_TRUE(t.view.Has("status: Won Insurance.") || t.view.Has("status: Lost Insurance."));
    }
    // Every card played by the end: the hand is over and every stake is home.
    EXPECT_EQ(t.st.bank.TableBalance, c.expectedBalance) << c.name;
    EXPECT_EQ(t.st.round.InsuranceBet, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Round, InsurancePaths,
    ::testing::Values(
        // Insured hands against a dealer BlackJack break even on every path.
        InsuranceCase{"peek", 1, 0, {"TS", "AH", "7C", "KD"}, '-', true, 100},
        InsuranceCase{"no peek, stand", 0, 0, {"TS", "AH", "7C", "KD"}, 'S', true, 100},
        InsuranceCase{"no peek, bust", 0, 0, {"TS", "AH", "6C", "KD", "9H"}, 'H', true, 100},
        InsuranceCase{"no hole card", 0, 1, {"TS", "AH", "7C", "KD"}, 'S', true, 100},
        InsuranceCase{"no hole card, bust", 0, 1, {"TS", "AH", "6C", "9H", "KD"}, 'H', true, 100},
        // Declined: the bet is lost.
        InsuranceCase{"declined, peek", 1, 0, {"TS", "AH", "7C", "KD"}, '-', false, 90},
        InsuranceCase{"declined, no hole card", 0, 1, {"TS", "AH", "7C", "KD"}, 'S', false, 90},
        // Insured, no dealer BlackJack: the insurance (5) is lost, the hand plays on.
        InsuranceCase{"peek, no blackjack, 19 beats 18", 1, 0, {"TS", "AH", "9C", "7D"}, 'S', true, 105},
        InsuranceCase{"no hole card, no blackjack", 0, 1, {"TS", "AH", "9C", "7D"}, 'S', true, 105},
        // A player BlackJack insured against a dealer BlackJack: push plus 2 to 1.
        InsuranceCase{"blackjack vs blackjack", 1, 0, {"AS", "AH", "KC", "KD"}, '-', true, 110}),
    [](const auto& testCase) {
        std::string name = testCase.param.name;
        for (char& ch : name)
            if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return name;
    });

TEST(RoundInsurance, StakeIsHalfTheBetRoundedToEven) {
    for (auto [bet, stake] : {std::pair{5, 2}, std::pair{15, 8}, std::pair{10, 5}}) {
        TableScenario t;
        t.Answer({true, true});
        t.Deal(bet, {"TS", "AH", "9C", "7D"});
        EXPECT_EQ(t.st.round.InsuranceBet, 0) << "settled at the peek";
        EXPECT_EQ(t.st.bank.TableBalance, 100 - bet - stake) << bet;
    }
}

TEST(RoundInsurance, OfferedOnlyOnAnAceWithTheRuleOn) {
    TableScenario t;
    t.Deal(10, {"TS", "KH", "9C", "7D"});
    EXPECT_FALSE(t.view.HasPrefix("question: Insurance"));
    t.table.Stand();
    t.st.rules.insurance = false;
    t.Deal(10, {"TS", "AH", "9C", "7D"});
    EXPECT_FALSE(t.view.HasPrefix("question: Insurance"));
}

TEST(RoundInsurance, SecondQuestionWarnsAndNoAnswerKeepsTheMoney) {
    TableScenario t;
    t.Answer({true, false});
    t.Deal(10, {"TS", "AH", "9C", "7D"});
    EXPECT_TRUE(t.view.Has("question: Insurance | Would You Like Insurance? -> yes"));
    EXPECT_TRUE(
        t.view.Has("question: Attention | Insurance is a Sucker Bet. \r\nUnless you are counting cards you "
                   "never take Insurance...Never.\r\nAre you SURE you want Insurance? -> no"));
    EXPECT_FALSE(t.st.round.InsuranceTaken);
    EXPECT_EQ(t.st.bank.TableBalance, 90);
}

TEST(RoundInsurance, RefusedWithoutHalfTheBetAtTheTable) {
    TableScenario t;
    t.StartGame();
    t.st.bank.TableBalance = 14;
    t.Answer({true, true});
    t.Deal(10, {"TS", "AH", "9C", "7D"});
    EXPECT_EQ(t.LastMessage(),
              "Sorry, you don't have enough money for Insurance.  You need at least half of your initial bet. ");
    EXPECT_FALSE(t.st.round.InsuranceTaken);
}

// --- blackjacks at the deal --------------------------------------------------------

struct BlackJackCase {
    const char* name;
    int16_t autoWin;
    std::vector<std::string> cards;
    const char* event;
    int32_t balanceAfterRound;
    int32_t won, lost, pushed;
};

// Cases print as their names in test listings.
void PrintTo(const BlackJackCase& c, std::ostream* out) { *out << c.name; }

class DealBlackJacks : public ::testing::TestWithParam<BlackJackCase> {};

TEST_P(DealBlackJacks, SettleAtTheDeal) {
    const BlackJackCase& c = GetParam();
    TableScenario t;
    t.st.rules.blackjackAlwaysWins = c.autoWin != 0;
    t.Deal(10, c.cards);
    EXPECT_FALSE(t.st.round.HandInProgress);
    EXPECT_TRUE(t.view.Has(c.event)) << c.name;
    EXPECT_EQ(t.st.bank.HandsWon, c.won);
    EXPECT_EQ(t.st.bank.HandsLost, c.lost);
    EXPECT_EQ(t.st.bank.HandsPushed, c.pushed);
    // A pushed bet stays in the circle; take it back to compare the money.
    t.game.chips().RemoveBetPlayed();
    EXPECT_EQ(t.st.bank.TableBalance, c.balanceAfterRound) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Round, DealBlackJacks,
    ::testing::Values(
        BlackJackCase{"PaidThreeToTwo", 0, {"AS", "9H", "KC", "7D"}, "status: Player Wins", 115, 1, 0, 0},
        BlackJackCase{"PushAgainstBlackJack", 0, {"AS", "AH", "KC", "KD"}, "status: Push", 100, 0, 0, 1},
        BlackJackCase{"AutoWinAgainstBlackJack", 1, {"AS", "AH", "KC", "KD"}, "status: Player Wins", 115, 1, 0, 0},
        BlackJackCase{
            "DealerBlackJackAtPeek", 0, {"9S", "AH", "KC", "KD"}, "advice: Dealer has BlackJack.", 90, 0, 1, 0}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

// A player BlackJack against a BlackJack the dealer shows at the peek is a
// push, and still a player BlackJack for the statistics.
TEST(RoundDeal, BlackJackAgainstAPeekedBlackJackIsCounted) {
    TableScenario t;
    t.UsePlayer(1000, 100);
    t.Deal(10, {"AS", "AH", "KC", "KD"});
    EXPECT_FALSE(t.st.round.HandInProgress);
    EXPECT_TRUE(t.view.Has("advice: Dealer has BlackJack."));
    EXPECT_TRUE(t.view.Has("advice: Player has BlackJack!"));
    EXPECT_EQ(t.LastStatus(), "Push");
    EXPECT_EQ(t.st.bank.HandsPushed, 1);
    EXPECT_EQ(t.PlayerSetting("BlackJacks"), "1");
    EXPECT_EQ(t.PlayerSetting("Pushes"), "1");
    t.game.chips().RemoveBetPlayed();
    EXPECT_EQ(t.st.bank.TableBalance, 100);
}

// Without a hole card a player BlackJack waits for the dealer's second card
// whenever the up card can make a BlackJack: a dealer BlackJack pushes it.
TEST(RoundDeal, NoHoleCardBlackJackIsSettledAfterTheDealersSecondCard) {
    struct Case {
        const char* name;
        std::vector<std::string> cards;  // player, dealer, player, the dealer's second card
        const char* status;
        int32_t balance;
        int dealerCards;
    };
    const Case cases[] = {
        {"TenUpMakesBlackJack", {"AS", "TH", "KC", "AD"}, "Push", 100, 2},
        {"TenUpNoBlackJack", {"AS", "TH", "KC", "5D"}, "Player Wins", 115, 2},
        {"AceUpMakesBlackJack", {"AS", "AH", "KC", "KD"}, "Push", 100, 2},
        {"NineUpPaidAtOnce", {"AS", "9H", "KC"}, "Player Wins", 115, 1},
    };
    for (const Case& c : cases) {
        TableScenario t;
        t.st.rules.noHoleCard = true;
        t.st.rules.peek = Peek::Never;
        t.st.rules.insurance = false;
        t.st.table.LeaveCardsOnTable = 1;
        t.Deal(10, c.cards);
        EXPECT_FALSE(t.st.round.HandInProgress) << c.name;
        EXPECT_EQ(t.LastStatus(), c.status) << c.name;
        EXPECT_EQ(t.st.round.DealerHand->Count(), c.dealerCards) << c.name;
        t.game.chips().RemoveBetPlayed();
        EXPECT_EQ(t.st.bank.TableBalance, c.balance) << c.name;
    }
}

TEST(RoundDeal, PushedBlackJackBetIsDealtAgain) {
    TableScenario t;
    t.Deal(10, {"AS", "AH", "KC", "KD"});
    EXPECT_TRUE(t.st.round.ChipsLeftOnFelt);
    EXPECT_EQ(t.st.bank.TableBalance, 90);
    t.Deal(10, {"9S", "7H", "9C", "KD"});
    EXPECT_TRUE(t.st.round.HandInProgress);
    EXPECT_EQ(t.st.round.PlayerHand->Bet(), 10);
    EXPECT_EQ(t.st.bank.TableBalance, 90);
}

TEST(RoundDeal, BetOutsideTheLimitsIsRefusedAndNothingDealt) {
    TableScenario t;
    t.st.table.TableMax = 50;
    t.Deal(60, {});
    EXPECT_EQ(t.view.Last("advice: "), "The maximum bet at this table is $50. Please decrease your bet.");
    EXPECT_FALSE(t.st.round.HandInProgress);
    EXPECT_TRUE(t.st.round.PlayerHands == nullptr || t.st.round.PlayerHands->Count() == 0);

    TableScenario low;
    low.StartGame();
    low.st.bank.TableBalance = 3;
    low.Deal(10, {});  // laid for the 3 at the table
    EXPECT_EQ(low.view.Last("advice: "), "The minimum bet at this table is $5. Please increase your bet.");
    EXPECT_FALSE(low.st.round.HandInProgress);
}

TEST(RoundDeal, NoBetAsksForBets) {
    TableScenario t;
    t.StartGame();
    t.table.NewHand();
    EXPECT_EQ(t.LastStatus(), "Bets Please...");
    EXPECT_FALSE(t.st.round.HandInProgress);
}

TEST(RoundDeal, ShufflePointAfterEveryRoundDealsFromAFreshShoe) {
    TableScenario t;
    t.st.table.ShufflePointText = "After Every Round";
    t.st.table.LeaveCardsOnTable = 1;
    for (int round = 0; round < 3; ++round) {
        t.Deal(10, {});
        t.table.Stand();
        const int32_t onTable = t.st.round.PlayerHands->Item(1)->Count() + t.st.round.DealerHand->Count();
        EXPECT_EQ(t.st.Shoe->CardsRemaining() + onTable, 52) << "each hand from a freshly built shoe";
    }
}

TEST(RoundDeal, NoHoleCardShowsOneDealerCard) {
    TableScenario t;
    t.st.rules.noHoleCard = true;
    t.Deal(10, {"9S", "AH", "9C"});
    ASSERT_EQ(t.st.round.DealerHand->Count(), 1);
    EXPECT_TRUE(t.st.round.DealerHand->Item(1)->FACEUP);
    EXPECT_FALSE(t.st.round.DealerHasBlackJack);
}

TEST(RoundDeal, ToughHandsDealsASoftHandOrALowPair) {
    for (uint64_t seed = 1; seed <= 30; ++seed) {
        TableScenario t(seed);
        t.st.table.ToughHands = 1;
        t.st.table.LeaveCardsOnTable = 1;  // a soft 21 ends at once; keep its cards to look at
        t.st.rules.insurance = false;
        t.Deal(10, {});
        ASSERT_NE(t.st.round.PlayerHand, nullptr);
        ASSERT_EQ(t.st.round.PlayerHand->Count(), 2);
        const cCard* a = t.st.round.PlayerHand->Item(1);
        const cCard* b = t.st.round.PlayerHand->Item(2);
        const bool soft = a->Name == "Ace";
        const bool pair = a->Name == b->Name && a->Value != 10;
        EXPECT_TRUE(soft || pair) << a->Name << " " << b->Name;
    }
}

// With the cards left on the table the hands survive the settlement; a
// dealer BlackJack seen at the peek must not settle the player's BlackJack a
// second time, nor count the hole card twice.
TEST(RoundLeaveCards, HandsAreSettledAndCountedOnce) {
    TableScenario t;
    t.st.table.LeaveCardsOnTable = 1;
    t.st.options.CountingMode = true;
    t.st.options.CountValues = {0, -1, 1, 1, 1, 1, 1, 0, 0, 0, -1};
    t.Deal(10, {"AS", "AH", "KC", "KD"});
    EXPECT_EQ(t.st.bank.HandsPushed, 1);
    EXPECT_EQ(t.st.bank.HandsWon + t.st.bank.HandsLost, 0);
    EXPECT_EQ(t.st.RunningCount, -4);
    t.game.chips().RemoveBetPlayed();
    EXPECT_EQ(t.st.bank.TableBalance, 100);
}

TEST(RoundLeaveCards, InsuredPeekIsSettledOnceAndCountedOnce) {
    TableScenario t;
    t.st.table.LeaveCardsOnTable = 1;
    t.st.options.CountingMode = true;
    t.st.options.CountValues = {0, -1, 1, 1, 1, 1, 1, 0, 0, 0, -1};
    t.Answer({true, true});
    t.Deal(10, {"9S", "AH", "5C", "KD"});
    EXPECT_EQ(t.st.bank.HandsLost, 1);
    EXPECT_EQ(t.st.RunningCount, -1 + 1 - 1);
    EXPECT_EQ(t.st.bank.TableBalance, 100);
    EXPECT_EQ(t.view.CountOf("status: Won Insurance."), 1);
}

}  // namespace
}  // namespace vd::test
