// The rules the table settles by, case by case as a dealer would settle them
// at a real table, and what each bet pays worked out by hand.
#include <gtest/gtest.h>

#include <ostream>

#include "engine/core/Settlement.h"

namespace vd {
namespace {

struct JudgeCase {
    const char* name;
    StandingHand hand;
    int dealerTotal;
    bool dealerBlackJack;
    bool blackjackAlwaysWins;
    bool playerLosesTies;
    Verdict verdict;
    VerdictStatus status;
};

void PrintTo(const JudgeCase& c, std::ostream* out) { *out << c.name; }

class Judging : public ::testing::TestWithParam<JudgeCase> {};

TEST_P(Judging, TheFirstMatchingRuleDecides) {
    const JudgeCase& c = GetParam();
    HouseRules rules;
    rules.sixCardWin = true;
    rules.blackjackAlwaysWins = c.blackjackAlwaysWins;
    rules.playerLosesTies = c.playerLosesTies;
    const Judgement judged = JudgeHand(rules, c.hand, c.dealerTotal, c.dealerBlackJack);
    EXPECT_EQ(judged.verdict, c.verdict);
    EXPECT_EQ(judged.status, c.status);
}

using V = Verdict;
using S = VerdictStatus;
INSTANTIATE_TEST_SUITE_P(
    Settlement, Judging,
    ::testing::Values(
        JudgeCase{"bust", {22, 3, false}, 17, false, false, false, V::Bust, S::None},
        JudgeCase{"bust against a dealer bust", {25, 3, false}, 23, false, false, false, V::Bust, S::None},
        JudgeCase{"higher total wins", {20, 2, false}, 18, false, false, false, V::Win, S::PlayerWins},
        JudgeCase{"lower total loses", {17, 3, false}, 19, false, false, false, V::Lose, S::DealerWins},
        JudgeCase{"dealer busts", {12, 2, false}, 22, false, false, false, V::Win, S::DealerBusts},
        JudgeCase{
            "BlackJack against a dealer bust", {21, 2, true}, 22, false, false, false, V::WinBlackJack, S::DealerBusts},
        JudgeCase{"tie pushes", {18, 2, false}, 18, false, false, false, V::Push, S::Push},
        JudgeCase{"tie loses under the rule", {18, 2, false}, 18, false, false, true, V::Lose, S::DealerWins},
        JudgeCase{"21 against 21 of three cards pushes", {21, 3, false}, 21, false, false, false, V::Push, S::Push},
        JudgeCase{"21 ties lose nothing under the ties rule", {21, 3, false}, 21, false, false, true, V::Push, S::Push},
        JudgeCase{"BlackJack against 21 of three cards",
                  {21, 2, true},
                  21,
                  false,
                  false,
                  false,
                  V::WinBlackJack,
                  S::PlayerWins},
        JudgeCase{"BlackJack against BlackJack pushes", {21, 2, true}, 21, true, false, false, V::Push, S::Push},
        JudgeCase{"BlackJack always wins", {21, 2, true}, 21, true, true, false, V::WinBlackJack, S::PlayerWins},
        JudgeCase{"21 of three cards against BlackJack",
                  {21, 3, false},
                  21,
                  true,
                  false,
                  false,
                  V::LoseToBlackJack,
                  S::DealerWins},
        JudgeCase{
            "20 against BlackJack, told already", {20, 2, false}, 21, true, false, false, V::LoseToBlackJack, S::None},
        JudgeCase{"six cards win against 21", {18, 6, false}, 21, false, false, false, V::Win, S::PlayerWins},
        JudgeCase{
            "six cards lose to BlackJack", {18, 6, false}, 21, true, false, false, V::LoseToBlackJack, S::DealerWins},
        JudgeCase{"a BlackJack beats 20", {21, 2, true}, 20, false, false, false, V::WinBlackJack, S::PlayerWins}));

TEST(Settlement, TheDealerDrawsToSeventeenAndOnSoftSeventeenUnderTheRule) {
    HouseRules stands, hits;
    hits.hitSoft17 = true;
    struct Case {
        int hard, soft;
        bool drawsS17, drawsH17;
    } cases[] = {
        {16, 0, true, true},     // hard 16
        {17, 0, false, false},   // hard 17
        {7, 17, false, true},    // A,6
        {6, 16, true, true},     // A,5
        {8, 18, false, false},   // A,7
        {17, 27, false, false},  // A,6,10: hard 17
        {12, 22, true, true},    // A,A,10
        {11, 21, false, false},  // A,10: 21
        {21, 0, false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DealerDraws(stands, c.hard, c.soft), c.drawsS17) << c.hard << "/" << c.soft;
        EXPECT_EQ(DealerDraws(hits, c.hard, c.soft), c.drawsH17) << c.hard << "/" << c.soft;
    }
}

TEST(Settlement, PeekAndBlackJackRuledOutFollowTheRules) {
    HouseRules rules;
    rules.peek = Peek::UnderAce;
    EXPECT_TRUE(DealerPeeks(rules, kAceValue));
    EXPECT_FALSE(DealerPeeks(rules, 10));
    EXPECT_TRUE(DealerBlackJackRuledOut(rules, 9)) << "a nine cannot make a BlackJack";
    EXPECT_TRUE(DealerBlackJackRuledOut(rules, kAceValue)) << "peeked under the ace";
    EXPECT_FALSE(DealerBlackJackRuledOut(rules, 10)) << "no peek under a ten";
    rules.peek = Peek::UnderAceOrTen;
    EXPECT_TRUE(DealerPeeks(rules, 10));
    EXPECT_TRUE(DealerBlackJackRuledOut(rules, 10));
    rules.peek = Peek::Never;
    EXPECT_FALSE(DealerBlackJackRuledOut(rules, kAceValue));
    rules.peek = Peek::UnderAceOrTen;
    rules.noHoleCard = true;
    EXPECT_FALSE(DealerBlackJackRuledOut(rules, 10)) << "without a hole card nothing is peeked at";
}

TEST(Settlement, ALossToBlackJackCostsTheFirstHandsOwnBetOnly) {
    HouseRules rules;
    EXPECT_EQ(LossToBlackJack(rules, 1, false), BlackJackLoss::All);
    EXPECT_EQ(LossToBlackJack(rules, 1, true), BlackJackLoss::BetOnly);
    EXPECT_EQ(LossToBlackJack(rules, 2, true), BlackJackLoss::Nothing);
    rules.noHoleCard = true;
    EXPECT_EQ(LossToBlackJack(rules, 1, true), BlackJackLoss::All);
    EXPECT_EQ(LossToBlackJack(rules, 3, false), BlackJackLoss::All);
}

TEST(Settlement, PayoutsWorkedOutByHand) {
    // 3 to 2: 10 returns 25; 5 returns 12.5, paid as 13.
    EXPECT_EQ(BlackJackReturn(10, BlackJackPayout::ThreeToTwo), 25);
    EXPECT_EQ(BlackJackReturn(5, BlackJackPayout::ThreeToTwo), 13);
    // 6 to 5: 25 returns 55; 7 returns 15.4, paid as 15; 10 returns 22.
    EXPECT_EQ(BlackJackReturn(25, BlackJackPayout::SixToFive), 55);
    EXPECT_EQ(BlackJackReturn(7, BlackJackPayout::SixToFive), 15);
    EXPECT_EQ(BlackJackReturn(10, BlackJackPayout::SixToFive), 22);
    EXPECT_EQ(BlackJackReturn(15, BlackJackPayout::EvenMoney), 30);
    EXPECT_EQ(HalfToEven(10), 5);
    EXPECT_EQ(HalfToEven(15), 8);
    EXPECT_EQ(HalfToEven(25), 12);
    EXPECT_EQ(InsuranceReturn(5), 15);
    EXPECT_TRUE(AffordsInsurance(6, 10));
    EXPECT_FALSE(AffordsInsurance(5, 10)) << "the table money must hold more than half the bet";
}

TEST(Settlement, SideBetsPayByTheirTables) {
    const RankSuit sevenClubs{7, 1}, sevenHearts{7, 3}, sevenClubsAgain{7, 1}, king{13, 1};
    EXPECT_EQ(SuperSevensTwoCardWin(king, sevenClubs), 0) << "the first card must be the seven";
    EXPECT_EQ(SuperSevensTwoCardWin(sevenClubs, king), 3);
    EXPECT_EQ(SuperSevensTwoCardWin(sevenClubs, sevenHearts), 50);
    EXPECT_EQ(SuperSevensTwoCardWin(sevenClubs, sevenClubsAgain), 100);
    EXPECT_EQ(SuperSevensThreeCardWin(sevenClubs, sevenHearts, sevenClubs), 500);
    EXPECT_EQ(SuperSevensThreeCardWin(sevenClubs, sevenClubs, sevenClubs), 5000);
    EXPECT_EQ(SuperSevensThreeCardWin(sevenClubs, sevenClubs, king), 0);
    EXPECT_TRUE(OverUnderWins(14, true));
    EXPECT_FALSE(OverUnderWins(13, true));
    EXPECT_FALSE(OverUnderWins(13, false));
    EXPECT_TRUE(OverUnderWins(12, false));
}

}  // namespace
}  // namespace vd
