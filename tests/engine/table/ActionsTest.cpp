// The player's actions: refusals, hits, doubles, splits and surrender.
#include <functional>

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

// --- refusals ------------------------------------------------------------------------

struct RefusalCase {
    const char* name;
    std::function<void(GameState&)> rules;
    std::vector<std::string> cards;
    std::string plays;  // H hit, D double, P split, R surrender; the last one is refused
    const char* message;
};

// Cases print as their names in test listings.
void PrintTo(const RefusalCase& c, std::ostream* out) { *out << c.name; }

class ActionRefusals : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(ActionRefusals, ShowTheRuleAndChangeNothing) {
    const RefusalCase& c = GetParam();
    TableScenario t;
    t.st.rules.insurance = false;
    c.rules(t.st);
    t.Deal(10, c.cards);
    for (size_t i = 0; i < c.plays.size(); ++i) {
        const bool last = i + 1 == c.plays.size();
        const int32_t balance = t.st.bank.TableBalance;
        const int32_t hands = t.st.round.PlayerHands->Count();
        const int32_t cards = t.st.round.PlayerHands->Item(t.st.round.CurrentHand)->Count();
        t.st.round.PlayRefused = false;
        switch (c.plays[i]) {
            case 'H':
                t.table.DealToPlayer();
                break;
            case 'D':
                t.table.DoubleDown();
                break;
            case 'P':
                t.table.Split();
                break;
            case 'R':
                t.table.Surrender();
                break;
            case 'S':
                t.table.Stand();
                break;
        }
        if (!last) continue;
        EXPECT_EQ(t.LastMessage(), c.message) << c.name;
        EXPECT_TRUE(t.st.round.PlayRefused);
        EXPECT_TRUE(t.st.round.HandInProgress);
        EXPECT_EQ(t.st.bank.TableBalance, balance);
        EXPECT_EQ(t.st.round.PlayerHands->Count(), hands);
        EXPECT_EQ(t.st.round.PlayerHands->Item(t.st.round.CurrentHand)->Count(), cards);
    }
}

auto Rules(std::function<void(GameState&)> f) { return f; }

INSTANTIATE_TEST_SUITE_P(
    Actions, ActionRefusals,
    ::testing::Values(RefusalCase{"DoubleOn9to11",
                                  Rules([](GameState& s) { s.rules.doubleOn = DoubleOn::NineToEleven; }),
                                  {"7S", "9H", "5C", "8D"},
                                  "D",
                                  "House Rules only allow Doubling Down on 9, 10 or 11."},
                      RefusalCase{"DoubleOn10or11",
                                  Rules([](GameState& s) { s.rules.doubleOn = DoubleOn::TenOrEleven; }),
                                  {"4S", "9H", "5C", "8D"},
                                  "D",
                                  "House Rules only allow Doubling Down on 10 or 11."},
                      RefusalCase{"DoubleNamesTheRulesFile",
                                  Rules([](GameState& s) {
                                      s.rules.doubleOn = DoubleOn::TenOrEleven;
                                      s.options.HouseRules = "/data/Data/Vegas Strip.HRL";
                                  }),
                                  {"4S", "9H", "5C", "8D"},
                                  "D",
                                  "House Rules for Vegas Strip only allow Doubling Down on 10 or 11."},
                      RefusalCase{"DoubleFirstTwoCards",
                                  Rules([](GameState&) {}),
                                  {"2S", "9H", "3C", "8D", "4H"},
                                  "HD",
                                  "House Rules only allow Doubling Down on the first 2 cards."},
                      RefusalCase{"DoubleSoftBeforeTotal",
                                  Rules([](GameState& s) {
                                      s.rules.doubleOn = DoubleOn::NineToEleven;
                                      s.rules.doubleSoft = false;
                                  }),
                                  {"AS", "9H", "8C", "8D"},
                                  "D",
                                  "House Rules do not allow Doubling Down on Soft Hands."},
                      RefusalCase{"DoubleAfterSplit",
                                  Rules([](GameState& s) { s.rules.doubleAfterSplit = false; }),
                                  {"8S", "9H", "8C", "8D", "2H", "3H"},
                                  "PD",
                                  "House Rules do not allow Doubling Down after a Split."},
                      RefusalCase{"SplitOnce",
                                  Rules([](GameState& s) { s.rules.maxSplits = 1; }),
                                  {"8S", "9H", "8C", "8D", "8H", "3H"},
                                  "PP",
                                  "House Rules only allow you to split once."},
                      RefusalCase{"SplitThreeTimes",
                                  Rules([](GameState& s) { s.rules.maxSplits = 3; }),
                                  {"8S", "9H", "8C", "8D", "8H", "8D", "8C", "8H", "8S"},
                                  "PPPP",
                                  "House Rules only allow you to split 3 times."},
                      RefusalCase{"SplitByIndex",
                                  Rules([](GameState& s) { s.rules.splitByValue = false; }),
                                  {"KS", "9H", "QC", "8D"},
                                  "P",
                                  "House Rules only allow you to split pairs."},
                      RefusalCase{"SplitByValue",
                                  Rules([](GameState& s) { s.rules.splitByValue = true; }),
                                  {"9S", "9H", "8C", "8D"},
                                  "P",
                                  "House Rules only allow you to split cards with the same value."},
                      RefusalCase{"SplitAfterCard",
                                  Rules([](GameState&) {}),
                                  {"2S", "9H", "2C", "8D", "2H"},
                                  "HP",
                                  "You can't split after you've already taken a card."},
                      RefusalCase{"ResplitAces",
                                  Rules([](GameState& s) { s.rules.resplitAces = false; }),
                                  {"AS", "9H", "AC", "8D", "5H", "AD"},
                                  "PSP",
                                  "Sorry, House Rules don't allow resplitting of Aces."},
                      RefusalCase{"SurrenderNever",
                                  Rules([](GameState& s) { s.rules.surrender = false; }),
                                  {"TS", "9H", "6C", "8D"},
                                  "R",
                                  "House Rules do not allow Surrendering."},
                      RefusalCase{"SurrenderAfterHit",
                                  Rules([](GameState&) {}),
                                  {"2S", "9H", "3C", "8D", "4H"},
                                  "HR",
                                  "Sorry, You can only Surrender on your first 2 cards."},
                      RefusalCase{"SurrenderAfterSplit",
                                  Rules([](GameState&) {}),
                                  {"8S", "9H", "8C", "8D", "2H"},
                                  "PR",
                                  "Sorry, You can only Surrender on your first 2 cards."}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST(ActionsSplit, RefusedWithoutTheStakeAndNoPlayer) {
    TableScenario t;
    t.st.rules.insurance = false;
    t.Deal(60, {"8S", "9H", "8C", "8D"});
    t.st.bank.TableBalance = 30;
    t.table.Split();
    EXPECT_EQ(t.LastMessage(), "Sorry, You don't have enough money to split this hand.");
    EXPECT_EQ(t.st.round.PlayerHands->Count(), 1);
}

// A split the rules refuse is refused as such, before the money for it is
// looked for (and the bank asked for it).
TEST(ActionsSplit, TheRulesAreToldBeforeTheMoney) {
    TableScenario t;
    t.st.rules.insurance = false;
    t.st.rules.resplitAces = false;
    t.st.rules.drawToSplitAces = true;
    t.Deal(10, {"AS", "9H", "AC", "8D", "AD"});
    t.table.Split();  // the first hand draws the third Ace
    ASSERT_EQ(t.st.round.PlayerHands->Count(), 2);
    t.st.bank.TableBalance = 5;
    t.table.Split();
    EXPECT_EQ(t.LastMessage(), "Sorry, House Rules don't allow resplitting of Aces.");
    EXPECT_EQ(t.st.round.PlayerHands->Count(), 2);
}

TEST(ActionsSplit, KingAndQueenSplitByValue) {
    TableScenario t;
    t.st.rules.splitByValue = true;
    t.Deal(10, {"KS", "9H", "QC", "8D", "5H", "6H"});
    t.table.Split();
    ASSERT_EQ(t.st.round.PlayerHands->Count(), 2);
    EXPECT_EQ(t.st.bank.TableBalance, 80);
    EXPECT_EQ(t.st.round.PlayerHands->Item(2)->Item(1)->CurX, felt::SplitHandX(2));
}

TEST(ActionsSplit, SplitAcesWithoutDrawingTakeOneCardEachAndTheDealerPlays) {
    TableScenario t;
    t.st.rules.drawToSplitAces = false;
    t.st.table.LeaveCardsOnTable = 1;
    t.Deal(10, {"AS", "9H", "AC", "8D", "5H", "9D"});
    t.table.Split();
    EXPECT_FALSE(t.st.round.HandInProgress);
    ASSERT_EQ(t.st.round.PlayerHands->Count(), 2);
    EXPECT_EQ(t.st.round.PlayerHands->Item(1)->Count(), 2);
    EXPECT_EQ(t.st.round.PlayerHands->Item(2)->Count(), 2);
    // A+5 (16) loses to 17, A+9 (20) wins: even.
    EXPECT_EQ(t.st.bank.TableBalance, 100);
    EXPECT_EQ(t.st.bank.HandsWon, 1);
    EXPECT_EQ(t.st.bank.HandsLost, 1);
}

TEST(ActionsSplit, SplitAceMadeTwentyOneMovesToTheSecondHand) {
    TableScenario t;
    t.st.rules.drawToSplitAces = true;
    t.Deal(10, {"AS", "9H", "AC", "8D", "KH", "5D"});
    t.table.Split();
    EXPECT_TRUE(t.st.round.HandInProgress);
    EXPECT_EQ(t.st.round.CurrentHand, 2);
    EXPECT_EQ(t.st.round.PlayerHands->Item(2)->Count(), 2);
}

TEST(ActionsSplit, ResplitPlaysEveryHandInTurn) {
    TableScenario t;
    t.st.table.LeaveCardsOnTable = 1;
    // 8 8 | hand 1 gets 8 (resplit), then 3 -> 11 stands; hand 2 gets T (18); hand 3 gets 9 (17); dealer T 8.
    t.Deal(10, {"8S", "TH", "8C", "8D", "8H", "3D", "TC", "9S"});
    t.table.Split();
    t.table.Split();
    EXPECT_EQ(t.st.round.PlayerHands->Count(), 3);
    t.table.Stand();
    t.table.Stand();
    t.table.Stand();
    EXPECT_FALSE(t.st.round.HandInProgress);
    // 11 and 17 lose to 18, the 18 pushes.
    EXPECT_EQ(t.st.bank.HandsLost, 2);
    EXPECT_EQ(t.st.bank.HandsPushed, 1);
    EXPECT_EQ(t.st.bank.TableBalance, 80);
}

TEST(ActionsSplit, SplitAcesThatDrawAnAceMayBeSplitAgain) {
    TableScenario t;
    t.st.rules.insurance = false;
    t.st.rules.resplitAces = true;
    t.st.rules.drawToSplitAces = false;
    t.st.table.LeaveCardsOnTable = 1;
    // A A split: hand 1 draws an ace and waits; split again: hand 1 A 5,
    // hand 2 A 9, hand 3 A 7 against the dealer's 17.
    t.Deal(10, {"AS", "9H", "AC", "8D", "AD", "5H", "9C", "7S"});
    t.table.Split();
    ASSERT_TRUE(t.st.round.HandInProgress) << "the dealer played before the aces could be split again";
    EXPECT_EQ(t.st.round.CurrentHand, 1);
    EXPECT_TRUE(t.table.PlayPossible("Ps"));
    t.table.Split();
    EXPECT_FALSE(t.st.round.HandInProgress);
    ASSERT_EQ(t.st.round.PlayerHands->Count(), 3);
    for (int32_t n = 1; n <= 3; ++n) EXPECT_EQ(t.st.round.PlayerHands->Item(n)->Count(), 2) << n;
    // 16 loses, 20 and 18 win: 70 left after three stakes, two of them paid.
    EXPECT_EQ(t.st.bank.HandsWon, 2);
    EXPECT_EQ(t.st.bank.HandsLost, 1);
    EXPECT_EQ(t.st.bank.TableBalance, 110);
}

TEST(ActionsSplit, StandingOnAPairOfSplitAcesMovesToTheNextAces) {
    TableScenario t;
    t.st.rules.insurance = false;
    t.st.rules.drawToSplitAces = false;
    t.st.table.LeaveCardsOnTable = 1;
    t.Deal(10, {"AS", "9H", "AC", "8D", "AD", "9C"});
    t.table.Split();
    ASSERT_TRUE(t.st.round.HandInProgress);
    t.table.Stand();  // hand 1 stays A A (12); hand 2 takes its card, A 9, and the dealer plays
    EXPECT_FALSE(t.st.round.HandInProgress);
    EXPECT_EQ(t.st.round.PlayerHands->Item(2)->Count(), 2);
    EXPECT_EQ(t.st.bank.TableBalance, 100);
}

TEST(ActionsSplit, WithoutResplittingAcesNoHandSplitsAcesAgain) {
    TableScenario t;
    t.st.rules.resplitAces = false;
    t.st.rules.drawToSplitAces = true;
    t.st.rules.insurance = false;
    // The first hand's aces are split hands' aces as much as the second's.
    t.Deal(10, {"AS", "9H", "AC", "8D", "AD", "5H"});
    t.table.Split();
    ASSERT_EQ(t.st.round.CurrentHand, 1);
    EXPECT_FALSE(t.table.PlayPossible("Ps"));
    t.table.Split();
    EXPECT_EQ(t.LastMessage(), "Sorry, House Rules don't allow resplitting of Aces.");
    EXPECT_EQ(t.st.round.PlayerHands->Count(), 2);
    EXPECT_TRUE(t.st.round.PlayRefused);
}

// --- hits --------------------------------------------------------------------------

TEST(ActionsHit, BeforeAGameDoesNothingAndBetweenHandsDeals) {
    TableScenario t;
    t.table.DealToPlayer();
    EXPECT_FALSE(t.st.GameStarted);
    t.StartGame();
    t.Stack({"9S", "7H", "9C", "KD"});
    t.st.round.Bet = 10;
    t.game.chips().LayBet();
    t.table.DealToPlayer();
    EXPECT_TRUE(t.st.round.HandInProgress);
    EXPECT_EQ(t.st.round.PlayerHand->Count(), 2);
}

struct EndingCase {
    const char* name;
    std::vector<std::string> cards;
    int hits;
    bool handInProgress;
    int32_t balance;
    const char* status;
};

// Cases print as their names in test listings.
void PrintTo(const EndingCase& c, std::ostream* out) { *out << c.name; }

class HitEndings : public ::testing::TestWithParam<EndingCase> {};

TEST_P(HitEndings, EndTheTurnAsTheTotalSays) {
    const EndingCase& c = GetParam();
    TableScenario t;
    t.st.rules.insurance = false;
    t.st.rules.sixCardWin = true;
    t.Deal(10, c.cards);
    for (int i = 0; i < c.hits; ++i) t.table.DealToPlayer();
    EXPECT_EQ(t.st.round.HandInProgress, c.handInProgress) << c.name;
    EXPECT_EQ(t.st.bank.TableBalance, c.balance) << c.name;
    EXPECT_EQ(t.LastStatus(), c.status) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Actions, HitEndings,
    ::testing::Values(
        // A,5,5 is soft 21: the dealer plays (T,7) at once.
        EndingCase{"Soft21", {"AS", "TH", "5C", "7D", "5H"}, 1, false, 110, "Player Wins"},
        // A,T,T is hard 21 (soft 31).
        EndingCase{"Hard21", {"AS", "TH", "5C", "7D", "6H", "9D"}, 2, false, 110, "Player Wins"},
        EndingCase{"Bust", {"TS", "TH", "6C", "7D", "KH"}, 1, false, 90, "Player Busts"},
        EndingCase{"KeepsTheTurn", {"2S", "TH", "3C", "7D", "4H"}, 1, true, 90, "Playing..."},
        // Six cards at exactly 21 win at once, the dealer's 20 does not matter.
        EndingCase{"SixCards21", {"2S", "TH", "3C", "TD", "2H", "4D", "AD", "9C"}, 4, false, 110, "Player Wins"},
        EndingCase{"SixCards", {"2S", "TH", "3C", "TD", "2H", "2D", "AD", "2C"}, 4, false, 110, "Player Wins"}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST(ActionsHit, SixCardWinOnASplitHandIsPaidOnce) {
    TableScenario t;
    t.st.rules.insurance = false;
    t.st.rules.sixCardWin = true;
    t.st.table.LeaveCardsOnTable = 1;
    // 2 2 split; hand 1: 2 A 2 2 3 (six cards, 12 hard) wins; hand 2: 2 T (12) stands; dealer T 9 = 19.
    t.Deal(10, {"2S", "TH", "2C", "9D", "AS", "2H", "2D", "3S", "3D", "TC"});
    t.table.Split();
    for (int i = 0; i < 4; ++i) t.table.DealToPlayer();
    EXPECT_EQ(t.st.round.CurrentHand, 2);
    t.table.Stand();
    EXPECT_FALSE(t.st.round.HandInProgress);
    EXPECT_EQ(t.st.bank.HandsWon, 1);
    EXPECT_EQ(t.st.bank.HandsLost, 1);
    EXPECT_EQ(t.st.bank.TableBalance, 100);
}

TEST(ActionsHit, BustedSplitHandLosesEvenWhenTheDealerBusts) {
    TableScenario t;
    t.st.rules.insurance = false;
    // 8 8 split; hand 1: 8 5 (13) stands; hand 2: 8 6 T busts; dealer T 6 K busts.
    t.Deal(10, {"8S", "TH", "8C", "6D", "5H", "6S", "TC", "KD"});
    t.table.Split();
    t.table.Stand();
    t.table.DealToPlayer();
    EXPECT_FALSE(t.st.round.HandInProgress);
    EXPECT_EQ(t.st.bank.HandsWon, 1);
    EXPECT_EQ(t.st.bank.HandsLost, 1);
    EXPECT_EQ(t.st.bank.TableBalance, 100);
}

// A six-card hand wins unless the dealer holds a BlackJack; the win is paid
// at once only where that is ruled out.
struct SixCardCase {
    const char* name;
    int16_t peeks, noHoleCard;
    std::vector<std::string> cards;  // six player cards after the deal, then the dealer's
    const char* status;
    int32_t balance;
    int dealerCards;
};

void PrintTo(const SixCardCase& c, std::ostream* out) { *out << c.name; }

class SixCardWins : public ::testing::TestWithParam<SixCardCase> {};

TEST_P(SixCardWins, LoseOnlyToADealerBlackJack) {
    const SixCardCase& c = GetParam();
    TableScenario t;
    t.st.rules.insurance = false;
    t.st.rules.sixCardWin = true;
    SetHouseRuleCode(t.st.rules, "DealerPeeks", c.peeks);  // as a rules file numbers it
    t.st.rules.noHoleCard = c.noHoleCard != 0;
    t.st.table.LeaveCardsOnTable = 1;
    t.Deal(10, c.cards);
    for (int i = 0; i < 4; ++i) t.table.DealToPlayer();
    EXPECT_FALSE(t.st.round.HandInProgress);
    EXPECT_EQ(t.LastStatus(), c.status);
    EXPECT_EQ(t.st.bank.TableBalance, c.balance);
    EXPECT_EQ(t.st.round.DealerHand->Count(), c.dealerCards);
}

INSTANTIATE_TEST_SUITE_P(
    ActionsHit, SixCardWins,
    ::testing::Values(
        // Player 2 3 | 2 2 A 2 (12, six cards).
        SixCardCase{
            "NoPeekDealerBlackJack", 0, 0, {"2S", "AH", "3C", "KD", "2H", "2D", "AC", "2C"}, "Dealer Wins", 90, 2},
        SixCardCase{
            "NoHoleCardDealerBlackJack", 0, 1, {"2S", "TH", "3C", "2H", "2D", "AC", "2C", "AD"}, "Dealer Wins", 90, 2},
        // The dealer's second card rules the BlackJack out: no further card is drawn.
        SixCardCase{
            "NoHoleCardNoBlackJack", 0, 1, {"2S", "TH", "3C", "2H", "2D", "AC", "2C", "5D"}, "Player Wins", 110, 2},
        // Peeked, or an up card that makes no BlackJack: paid at once, the hole card only shown.
        SixCardCase{"Peeked", 2, 0, {"2S", "TH", "3C", "TD", "2H", "2D", "AC", "2C"}, "Player Wins", 110, 2},
        SixCardCase{"NoBlackJackPossible", 0, 1, {"2S", "9H", "3C", "2H", "2D", "AC", "2C"}, "Player Wins", 110, 1}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

// --- doubles ---------------------------------------------------------------------------

// A busted double on a split hand loses its whole stake at once, as a busted
// hit does, and counts as a lost hand.
TEST(ActionsDouble, BustedDoubleOnASplitHandLosesItsStake) {
    struct Case {
        const char* name;
        std::vector<std::string> cards;
        bool hitLastHand;  // hand 2 hits and busts too
        int32_t balance;
        int32_t won, lost;
    };
    // 8 8 split against T 6; hand 1: 8 4, doubled, T busts.
    const Case cases[] = {
        // Hand 2: 8 9 stands; the dealer draws K and busts: hand 2 wins.
        {"DealerBusts", {"8S", "TH", "8C", "6D", "4H", "TC", "9S", "KD"}, false, 90, 1, 1},
        // Hand 2: 8 9 hits K: every hand busts and the dealer does not play.
        {"EveryHandBusts", {"8S", "TH", "8C", "6D", "4H", "TC", "9S", "KD"}, true, 70, 0, 2},
    };
    for (const Case& c : cases) {
        TableScenario t;
        t.st.rules.insurance = false;
        t.UsePlayer(1000, 100);
        t.Deal(10, c.cards);
        t.table.Split();
        t.table.DoubleDown();
        ASSERT_EQ(t.st.round.CurrentHand, 2) << c.name;
        // The ten up may hide an ace, which would give half the double back:
        // the busted double waits in the circle for the hole card.
        EXPECT_FALSE(t.table.HandSettled(1)) << c.name;
        EXPECT_EQ(t.st.bank.HandsLost, 0) << c.name;
        if (c.hitLastHand)
            t.table.DealToPlayer();
        else
            t.table.Stand();
        EXPECT_FALSE(t.st.round.HandInProgress) << c.name;
        EXPECT_EQ(t.st.bank.TableBalance, c.balance) << c.name;
        EXPECT_EQ(t.st.bank.HandsWon, c.won) << c.name;
        EXPECT_EQ(t.st.bank.HandsLost, c.lost) << c.name;
        EXPECT_EQ(t.PlayerSetting("Losses"), std::to_string(c.lost)) << c.name;
        EXPECT_EQ(t.PlayerSetting("CurrentBalance"), std::to_string(900 + c.balance)) << c.name;
    }
}

TEST(ActionsDouble, SixCardsReachedByADoubleWin) {
    TableScenario t;
    t.st.rules.insurance = false;
    t.st.rules.sixCardWin = true;
    t.st.rules.doubleAnyNumber = true;
    // 2 3 2 2 A (five cards, 10), doubled for a 2: six cards, 12, against 9 T.
    t.Deal(10, {"2S", "9D", "3C", "TH", "2H", "2D", "AC", "2C"});
    for (int i = 0; i < 3; ++i) t.table.DealToPlayer();
    t.table.DoubleDown();
    EXPECT_FALSE(t.st.round.HandInProgress);
    EXPECT_EQ(t.LastStatus(), "Player Wins");
    EXPECT_EQ(t.st.bank.HandsWon, 1);
    EXPECT_EQ(t.st.bank.TableBalance, 120);
}

TEST(ActionsDouble, DoublesTheStakeForOneCard) {
    TableScenario t;
    t.Deal(10, {"5S", "TH", "6C", "7D", "TD"});
    t.table.DoubleDown();
    EXPECT_FALSE(t.st.round.HandInProgress);
    EXPECT_EQ(t.st.bank.TableBalance, 120);
    EXPECT_EQ(t.st.bank.HandsWon, 1);
}

TEST(ActionsDouble, ForLessWithoutAPlayer) {
    TableScenario t;
    t.st.table.LeaveCardsOnTable = 1;
    t.Deal(20, {"5S", "TH", "6C", "7D", "2D"});
    t.st.bank.TableBalance = 5;
    t.table.DoubleDown();
    EXPECT_EQ(t.st.round.PlayerHand->Count(), 3);
    // 13 loses to 17: the 25 staked is gone.
    EXPECT_EQ(t.st.bank.TableBalance, 0);
}

TEST(ActionsDouble, AsksTheBankForMoneyWhenAPlayerIsCurrent) {
    TableScenario t;
    WriteTextFile(t.tg.home.Path() / "Data" / "Ann.GAM",
                  "[Gambler]\r\nName=Ann\r\nCurrentBalance=500\r\nCurrentStake=100\r\n");
    t.st.PlayerFile = std::make_unique<CIniManager>(t.tg.home.Path() / "Data" / "Ann.GAM");
    t.Deal(20, {"5S", "TH", "6C", "7D", "TD"});
    t.st.bank.TableBalance = 5;
    t.Answer({true});
    t.table.DoubleDown();
    EXPECT_TRUE(
        t.view.Has("question: Attention | You don't have enough money to Double Down the full amount on "
                   "this hand.\r\nDo you want to take another 100 from your Bank Account? -> yes"));
    // 100 at the table, 20 more on the hand, then 21 wins 40 back with the 40 staked.
    EXPECT_EQ(t.st.bank.TableBalance, 160);
}

TEST(ActionsDouble, BustAgainstADealerBlackJackLosesTheFirstStakeOnly) {
    TableScenario t;
    t.st.rules.insurance = false;
    t.st.rules.peek = Peek::Never;
    t.Deal(10, {"6S", "AH", "6C", "KD", "KH"});
    t.table.DoubleDown();
    EXPECT_FALSE(t.st.round.HandInProgress);
    EXPECT_EQ(t.LastStatus(), "Player Busts");
    EXPECT_EQ(t.st.bank.TableBalance, 90);
    EXPECT_EQ(t.st.bank.HandsLost, 1);
}

// --- surrender ---------------------------------------------------------------------------

TEST(ActionsSurrender, GivesUpHalfTheStakeRoundedToEven) {
    for (auto [bet, back] : {std::pair{25, 12}, std::pair{15, 8}, std::pair{10, 5}}) {
        TableScenario t;
        t.Deal(bet, {"TS", "TH", "6C", "7D"});
        t.table.Surrender();
        EXPECT_FALSE(t.st.round.HandInProgress);
        EXPECT_EQ(t.LastStatus(), "Surrendered");
        EXPECT_EQ(t.st.bank.HandsLost, 1);
        EXPECT_EQ(t.st.bank.TableBalance, 100 - bet + back) << bet;
    }
}

TEST(ActionsSurrender, WithoutAHoleCardDealsTheSecondCard) {
    TableScenario t;
    t.st.rules.noHoleCard = true;
    t.st.rules.insurance = false;
    t.st.table.LeaveCardsOnTable = 1;
    t.Deal(10, {"TS", "AH", "6C", "7D"});
    t.table.Surrender();
    EXPECT_EQ(t.st.round.DealerHand->Count(), 2);
    EXPECT_FALSE(t.st.round.DealerHasBlackJack);
    EXPECT_EQ(t.st.bank.TableBalance, 95);
}

// Late surrender saves nothing against a dealer BlackJack: the whole bet is
// lost; a taken insurance still pays, so insured and surrendered breaks even.
TEST(ActionsSurrender, AgainstADealerBlackJackLosesTheWholeBet) {
    struct Case {
        const char* name;
        int16_t peeks, noHoleCard;
        bool insure;
        std::vector<std::string> cards;
        int32_t balance;
    };
    const Case cases[] = {
        {"NoPeekInsured", 0, 0, true, {"TS", "AH", "7C", "KD"}, 100},
        {"NoPeek", 0, 0, false, {"TS", "AH", "7C", "KD"}, 90},
        {"PeekOnAcesOnlyTenUp", 1, 0, false, {"TS", "TH", "7C", "AD"}, 90},
        {"NoHoleCard", 0, 1, false, {"TS", "AH", "6C", "KD"}, 90},
        {"NoHoleCardInsured", 0, 1, true, {"TS", "AH", "6C", "KD"}, 100},
        {"NoHoleCardTenUp", 0, 1, false, {"TS", "KH", "6C", "AD"}, 90},
    };
    for (const Case& c : cases) {
        TableScenario t;
        SetHouseRuleCode(t.st.rules, "DealerPeeks", c.peeks);  // as a rules file numbers it
        t.st.rules.noHoleCard = c.noHoleCard != 0;
        t.UsePlayer(1000, 100);
        if (c.insure) t.Answer({true, true});
        t.Deal(10, c.cards);
        t.table.Surrender();
        EXPECT_FALSE(t.st.round.HandInProgress) << c.name;
        EXPECT_TRUE(t.st.round.DealerHasBlackJack) << c.name;
        EXPECT_EQ(t.LastStatus(), "Dealer Wins") << c.name;
        EXPECT_FALSE(t.view.Has("status: Surrendered")) << c.name;
        EXPECT_EQ(t.st.bank.HandsLost, 1) << c.name;
        EXPECT_EQ(t.PlayerSetting("Losses"), "1") << c.name;
        EXPECT_EQ(t.PlayerSetting("Surrenders"), "0") << c.name;
        t.game.chips().RemoveBetPlayed();
        EXPECT_EQ(t.st.bank.TableBalance, c.balance) << c.name;
        EXPECT_EQ(t.st.bank.CurrentBalance, 900 + c.balance) << c.name;
    }
}

TEST(ActionsSurrender, ShowsTheCountOnlyWhileCounting) {
    for (bool counting : {false, true}) {
        TableScenario t;
        t.st.rules.insurance = false;
        t.st.options.CountingMode = counting;
        t.Deal(10, {"TS", "9H", "6C", "7D"});
        t.view.events.clear();
        t.table.Surrender();
        EXPECT_EQ(t.view.HasPrefix("count: "), counting) << counting;
    }
}

}  // namespace
}  // namespace vd::test
