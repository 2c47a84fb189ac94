// The strategy drills: the 540 combinations, judging, the score, logging
// mode, and drills of some hands or of the hands missed.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/core/cHand.h"
#include "engine/training/BasicStrategy.h"
#include "engine/training/StrategyDrill.h"
#include "support/TestGame.h"

namespace vd::test {
namespace {

struct StrategyDrillTest : ::testing::Test {
    TestGame tg{1, /*withDefaultData=*/true};
    GameSession& game = *tg.game;
    GameState& st = game.st;

    void SetUp() override {
        ASSERT_TRUE(LoadStrategy(game, game.Folder().FullPath("\\DATA\\Single Deck.VDS")));
        st.options.TrainingMode = true;
        st.rules.splitByValue = false;
        st.rules.doubleOn = DoubleOn::AnyTwoCards;
        st.rules.doubleSoft = true;
        st.rules.doubleAnyNumber = false;
        st.rules.surrender = false;
        st.table.Sounds = 0;
    }

    // The right play for the hand on the felt, as the drill judges it.
    std::string RightPlay(const StrategyDrill& drill) {
        cHand hand(game);
        hand.Add(std::make_unique<cCard>(drill.Cards()[0]));
        hand.Add(std::make_unique<cCard>(drill.Cards()[1]));
        return JudgeDrillPlay(game, hand, drill.Cards()[2], "?").correctPlay;
    }
    static std::string WrongPlay(const std::string& right) { return right == "S" ? "H" : "S"; }

    // Plays every hand right, with at most `limit` plays; the plays made.
    int PlayOut(StrategyDrill& drill, int limit = 5000) {
        drill.DealFirst();
        int plays = 0;
        while (!drill.Finished() && plays < limit) {
            const std::string right = RightPlay(drill);
            drill.Play(right == "S" || right == "H" || right == "D" || right == "P" || right == "R" ? right : "H");
            ++plays;
        }
        return plays;
    }
};

TEST(DrillTable, OrderedCombinationsComeInTheirFixedOrder) {
    const auto table = CreateTableOrdered();
    ASSERT_EQ(table.size(), 540u);
    EXPECT_EQ(table[0], (DrillCombination{2, 2, 1}));
    EXPECT_EQ(table[1], (DrillCombination{2, 2, 2}));
    EXPECT_EQ(table[10], (DrillCombination{2, 3, 1}));
    EXPECT_EQ(table[519], (DrillCombination{9, 1, 10}));
    EXPECT_EQ(table[520], (DrillCombination{10, 10, 1}));
    EXPECT_EQ(table[539], (DrillCombination{1, 1, 10}));
    EXPECT_EQ(std::set<DrillCombination>(table.begin(), table.end()).size(), 540u);
}

// The whole drill from the shipped strategy, played right from the first
// hand to the last: 540 hands, no miss, and the congratulation.
TEST_F(StrategyDrillTest, AllHandsPlayedRightEndWithTheCongratulation) {
    StrategyDrill drill(game);
    EXPECT_TRUE(st.DrillsOpen);
    EXPECT_EQ(PlayOut(drill), 540);
    EXPECT_TRUE(drill.Finished());
    EXPECT_EQ(drill.HandsDealt(), 540);
    EXPECT_EQ(drill.WrongPlays(), 0);
    EXPECT_EQ(drill.AccuracyText(), "100.00%");
    EXPECT_TRUE(tg.view.Has("message: Congratulations...You have made it through all 540 possible hand combinations!"));
    int64_t diagonal = 0;
    for (int play = 0; play < 5; ++play) diagonal += drill.Counter(play, play);
    EXPECT_EQ(diagonal, 540);
    EXPECT_FALSE(drill.Play("H"));  // nothing after the end
}

TEST_F(StrategyDrillTest, RandomOrderDealsEveryCombinationOnce) {
    StrategyDrill drill(game);
    drill.SetOrder(DrillOrder::Random);
    drill.DealFirst();
    std::set<DrillCombination> seen;
    std::vector<DrillCombination> firstFew;
    while (!drill.Finished()) {
        seen.insert(drill.Current());
        if (firstFew.size() < 3) firstFew.push_back(drill.Current());
        drill.Play(RightPlay(drill));
    }
    EXPECT_EQ(seen.size(), 540u);
    EXPECT_NE(firstFew[0], (DrillCombination{2, 2, 1}));
}

TEST_F(StrategyDrillTest, ScoreCountsPlaysMadeAgainstRightPlays) {
    StrategyDrill drill(game);
    EXPECT_EQ(drill.AccuracyText(), "0%");
    EXPECT_FALSE(drill.Play("H"));  // before the deal nothing works
    drill.DealFirst();
    EXPECT_EQ(drill.AccuracyText(), "100.00%");
    // 2-2 against an Ace: hit.
    ASSERT_EQ(RightPlay(drill), "H");
    EXPECT_FALSE(drill.Play("S"));
    EXPECT_FALSE(drill.Play("P"));
    EXPECT_EQ(drill.Current(), (DrillCombination{2, 2, 1}));  // the hand stays
    EXPECT_TRUE(drill.Play("H"));
    EXPECT_EQ(drill.HandsDealt(), 2);
    EXPECT_EQ(drill.AccuracyText(), ".00%");
    EXPECT_EQ(drill.Counter(1, 0), 1);  // stood where a hit was right
    EXPECT_EQ(drill.Counter(3, 0), 1);
    EXPECT_EQ(drill.Counter(0, 0), 1);
    // The advice came in the message window, worded for the drills.
    EXPECT_TRUE(tg.view.HasPrefix("message: You should Hit a Pair of 2's with a Ace showing."));
}

// Doubling 6-3 against a 6 where the table says "Dh" but the house doubles
// on 10 and 11 only: the right play is a hit, and the double counts in DH.
TEST_F(StrategyDrillTest, HouseRulesDecideTheSecondChoice) {
    st.rules.doubleOn = DoubleOn::TenOrEleven;
    StrategyDrill drill(game);
    drill.DealFirst();
    while (drill.Current() != DrillCombination{3, 6, 6}) drill.Play(RightPlay(drill));
    EXPECT_FALSE(drill.Play("D"));
    EXPECT_EQ(drill.Counter(2, 0), 1);
    ASSERT_NE(drill.LastMiss(), nullptr);
    EXPECT_EQ(drill.LastMiss()->table, DrillTable::Hard);
    EXPECT_EQ(drill.LastMiss()->row, 9);
    EXPECT_EQ(drill.LastMiss()->column, 5);
    EXPECT_EQ(drill.LastMiss()->code, "Dh");
    EXPECT_TRUE(drill.Play("H"));
    EXPECT_EQ(drill.LastMiss(), nullptr);
}

// Every code the editor's click cycle can put in a cell, and a text no rule
// knows, must leave each hand a right play, or the drill never ends.
TEST_F(StrategyDrillTest, EveryCellCanBeAnsweredSoTheDrillEnds) {
    struct Case {
        StrategyTable GameState::Options::*table;
        const char* code;
        bool surrender;
    } const cases[] = {
        {&GameState::Options::SoftTable, "Rh", false}, {&GameState::Options::SoftTable, "Rs", true},
        {&GameState::Options::SoftTable, "Ph", false}, {&GameState::Options::SoftTable, "Ps", false},
        {&GameState::Options::HardTable, "Ph", false}, {&GameState::Options::HardTable, "Rs", true},
        {&GameState::Options::PairsTable, "Rh", true}, {&GameState::Options::HardTable, "X", false},
    };
    for (const Case& c : cases) {
        for (int index = 1; index <= kStrategyCells; ++index) SetStrategyCellAt(st.options.*c.table, index, c.code);
        st.rules.surrender = c.surrender;
        tg.view.events.clear();
        StrategyDrill drill(game);
        EXPECT_EQ(PlayOut(drill), 540) << c.code;
        EXPECT_TRUE(drill.Finished()) << c.code;
        EXPECT_EQ(drill.WrongPlays(), 0) << c.code;
        ASSERT_TRUE(LoadStrategy(game, game.Folder().FullPath("\\DATA\\Single Deck.VDS")));
    }
    // The unknown text passes any play, with a note.
    SetStrategyCell(st.options.HardTable, 2, 9, "X");
    StrategyDrill drill(game);
    drill.DealFirst();
    while (drill.Current() != DrillCombination{6, 10, 10}) drill.Play(RightPlay(drill));
    EXPECT_TRUE(drill.Play("D"));
    EXPECT_TRUE(tg.view.HasPrefix("message: The strategy's cell for this hand holds \"X\""));
}

TEST_F(StrategyDrillTest, LoggingModeLogsCountsAndSoundsWithoutAdvice) {
    st.options.LoggingMode = true;
    st.table.Sounds = 1;
    StrategyDrill drill(game);
    drill.DealFirst();
    tg.view.events.clear();
    EXPECT_FALSE(drill.Play("S"));
    EXPECT_EQ(drill.WrongPlays(), 1);
    EXPECT_EQ(st.ErrorLogText, "Player 2 2  vs Dealer's Ace     You Stood when you should have Hit.\r\n");
    EXPECT_FALSE(tg.view.HasPrefix("message: "));
    // The wait for the sound is the bounded one (never longer than the sound).
    EXPECT_TRUE(tg.view.Has("sound: \\err.wav"));
    EXPECT_TRUE(std::find(tg.view.events.begin(), tg.view.events.end(), "sound ended: \\err.wav") !=
                tg.view.events.end());
    EXPECT_FALSE(st.round.SkipAdviceOnce);  // a wrong play is never let through
}

// The counters were 16 bits wide, and a stuck key ran them over.
TEST_F(StrategyDrillTest, CountersDoNotRunOver) {
    StrategyDrill drill(game);
    drill.DealFirst();
    for (int i = 0; i < 40000; ++i) drill.Play("R");
    EXPECT_EQ(drill.WrongPlays(), 40000);
    EXPECT_EQ(drill.Counter(4, 0), 40000);
    EXPECT_EQ(drill.AccuracyText(), ".00%");
}

TEST_F(StrategyDrillTest, DrillsOfSomeHands) {
    StrategyDrill drill(game);
    struct Case {
        DrillHands hands;
        int size;
        const char* congratulation;
    } const cases[] = {
        {DrillHands::Hard, 360, "Congratulations...You have made it through all 360 hard totals!"},
        {DrillHands::Soft, 80, "Congratulations...You have made it through all 80 soft hands!"},
        {DrillHands::Pairs, 100, "Congratulations...You have made it through all 100 pairs!"},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(drill.SetHands(c.hands), StrategyDrill::HandsChange::Started);
        EXPECT_EQ(drill.DrillSize(), static_cast<size_t>(c.size));
        EXPECT_EQ(PlayOut(drill), c.size);
        EXPECT_TRUE(tg.view.Has(std::string("message: ") + c.congratulation));
    }
}

// Missed hands come back until they are played right twice.
TEST_F(StrategyDrillTest, MissedHandsComeBackUntilPlayedRightTwice) {
    StrategyDrill drill(game);
    EXPECT_EQ(drill.SetHands(DrillHands::Missed), StrategyDrill::HandsChange::NoneMissed);
    drill.DealFirst();
    drill.Play(WrongPlay(RightPlay(drill)));  // 2-2 against an Ace: missed
    drill.Play(RightPlay(drill));
    drill.Play(WrongPlay(RightPlay(drill)));  // 2-2 against 2: missed
    drill.Play(RightPlay(drill));
    EXPECT_EQ(drill.MissedCount(), 2u);

    // The drill is under way: its score goes only when the player says so.
    const int64_t dealt = drill.HandsDealt();
    const std::string accuracy = drill.AccuracyText();
    tg.view.answers = {false};
    EXPECT_EQ(drill.SetHands(DrillHands::Missed), StrategyDrill::HandsChange::Declined);
    EXPECT_TRUE(tg.view.Has("question: Attention | Start a new drill of missed hands?\\nThe score of this drill (" +
                            std::to_string(dealt) + " hands dealt, " + accuracy + " right) will be lost. -> no"));
    EXPECT_EQ(drill.Hands(), DrillHands::All);
    EXPECT_EQ(drill.HandsDealt(), dealt);
    EXPECT_EQ(drill.WrongPlays(), 2);
    tg.view.answers = {true};
    ASSERT_EQ(drill.SetHands(DrillHands::Missed), StrategyDrill::HandsChange::Started);
    EXPECT_EQ(drill.DrillSize(), 2u);
    EXPECT_EQ(drill.HandsDealt(), 0);
    drill.DealFirst();
    const std::vector<DrillCombination> expected{{2, 2, 1}, {2, 2, 2}, {2, 2, 2}, {2, 2, 1}, {2, 2, 2}};
    const std::vector<bool> playedRight{true, false, true, true, true};
    for (size_t i = 0; i < expected.size(); ++i) {
        ASSERT_FALSE(drill.Finished()) << i;
        EXPECT_EQ(drill.Current(), expected[i]) << i;
        const std::string right = RightPlay(drill);
        drill.Play(playedRight[i] ? right : WrongPlay(right));
    }
    EXPECT_TRUE(drill.Finished());
    EXPECT_EQ(drill.MissedCount(), 0u);
    EXPECT_TRUE(tg.view.Has("message: Congratulations...You have played every missed hand right twice!"));
}

// The advice is worded for the drills where it differs from the table's.
TEST_F(StrategyDrillTest, AdviceTextsOfTheDrills) {
    SetStrategyCell(st.options.HardTable, 7, 10, "H");  // hit 11 against an Ace
    struct Case {
        int first, second, up;
        const char* play;
        const char* advice;
    } const cases[] = {
        {5, 6, 1, "D",
         "You should hit on 11 with a Ace showing. You usually Double Down on  11 unless the Dealer is showing an "
         "Ace."},
        {5, 5, 10, "P",
         "You should Hit a Pair of 5's with a 10 showing.\r\n"
         "You should never split a pair of 5's because total of 10 is a better bet.\r\n"},
        {2, 2, 1, "S", "You should Hit a Pair of 2's with a Ace showing.\r\n"},
        {1, 7, 9, "S", "You should Hit on a Soft 18 with a 9 showing.\r\n"},
    };
    for (const Case& c : cases) {
        cHand hand(game);
        for (int value : {c.first, c.second}) {
            auto card = std::make_unique<cCard>(cCard::Make(static_cast<int16_t>(value), 1));
            hand.Add(std::move(card));
        }
        const cCard up = cCard::Make(static_cast<int16_t>(c.up), 2);
        const DrillJudgement j = JudgeDrillPlay(game, hand, up, c.play);
        EXPECT_FALSE(j.right) << c.advice;
        EXPECT_EQ(j.advice, c.advice);
    }
}

TEST_F(StrategyDrillTest, WithoutAStrategyEveryPlayIsRight) {
    st.options.BasicStrategy.clear();
    StrategyDrill drill(game);
    drill.DealFirst();
    EXPECT_TRUE(drill.Play("R"));
    st.options.BasicStrategy = "x";
    st.round.SkipAdviceOnce = true;
    EXPECT_TRUE(drill.Play("R"));
    EXPECT_FALSE(st.round.SkipAdviceOnce);
}

TEST_F(StrategyDrillTest, DrillCardsAreNamedByValue) {
    StrategyDrill drill(game);
    ASSERT_EQ(drill.SetHands(DrillHands::Pairs), StrategyDrill::HandsChange::Started);  // before any deal: no question
    drill.DealFirst();
    while (drill.Current() != DrillCombination{10, 10, 1}) drill.Play(RightPlay(drill));
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(drill.Cards()[static_cast<size_t>(i)].Name, "10");
        EXPECT_EQ(drill.Cards()[static_cast<size_t>(i)].Value, 10);
        EXPECT_GE(drill.Cards()[static_cast<size_t>(i)].FaceValue, 10);
    }
    EXPECT_EQ(drill.Cards()[2].Name, "Ace");
}

}  // namespace
}  // namespace vd::test
