#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <set>

#include "engine/core/ErrorBoundary.h"
#include "engine/core/cDeck.h"
#include "engine/core/cHand.h"
#include "engine/core/cHands.h"
#include "support/TestGame.h"

namespace vd {
namespace {

using test::TestGame;

std::vector<std::string> Keys(const cDeck& shoe) {
    std::vector<std::string> keys;
    for (const auto& card : shoe.Cards()) keys.push_back(card->AbsoluteIndex);
    return keys;
}

std::set<std::string> KeyRange(int from, int to) {
    std::set<std::string> keys;
    for (int n = from; n <= to; ++n) keys.insert("C" + std::to_string(n));
    return keys;
}

bool ReportedAs(const test::RecordingErrorReporter& errors, const std::string& procedure) {
    return std::any_of(errors.reports.begin(), errors.reports.end(),
                       [&](const std::string& report) { return report.find(procedure) != std::string::npos; });
}

// A quiet table: no pauses, no sounds.
struct DeckFixture : ::testing::Test {
    TestGame t{7};
    GameState& st = t.st();

    DeckFixture() {
        st.NoDealPause = true;
        st.table.Sounds = 0;
        st.table.ShufflePointText = "1/4 Cards Remaining";
    }
    std::unique_ptr<cDeck> NewShoe(int16_t decks) {
        auto shoe = std::make_unique<cDeck>(*t.game);
        shoe->Init(decks);
        return shoe;
    }
    // Makes the shoe the table's shoe (st.Shoe), as a new game does.
    cDeck& TableShoe(int16_t decks) {
        st.Shoe = NewShoe(decks);
        return *st.Shoe;
    }
    void SetTableHands() {
        st.round.PlayerHands = std::make_unique<cHands>(*t.game);
        st.round.PlayerHand = st.round.PlayerHands->Add();
        st.round.DealerHand = std::make_unique<cHand>(*t.game);
    }
};

TEST_F(DeckFixture, NewShoeHoldsEveryCardOnceWithItsKeyAndIndex) {
    for (int16_t decks : {int16_t{1}, int16_t{2}, int16_t{6}}) {
        auto shoe = NewShoe(decks);
        const int total = 52 * decks;
        ASSERT_EQ(shoe->CardsRemaining(), total);
        const auto keys = Keys(*shoe);
        EXPECT_EQ(std::set<std::string>(keys.begin(), keys.end()), KeyRange(1, total)) << decks << " decks";

        // Each card index comes once per deck, and the card's properties agree with it.
        std::map<int, int> perIndex;
        for (const auto& card : shoe->Cards()) {
            ++perIndex[card->Absolute];
            EXPECT_EQ(card->Absolute, (card->Suit - 1) * 13 + card->FaceValue);
            EXPECT_EQ(card->Value, std::min<int>(card->FaceValue, 10));
            EXPECT_EQ(card->Name, cCard::RankName(card->FaceValue));
            EXPECT_FALSE(card->FACEUP);
        }
        ASSERT_EQ(perIndex.size(), 52u);
        for (const auto& [index, times] : perIndex) EXPECT_EQ(times, decks) << "index " << index;
    }
    // Built suit by suit, rank by rank: C27 is the first deck's ace of hearts.
    auto shoe = NewShoe(2);
    const cCard* aceOfHearts = shoe->Item("C27");
    ASSERT_NE(aceOfHearts, nullptr);
    EXPECT_EQ(aceOfHearts->Name, "Ace");
    EXPECT_EQ(aceOfHearts->Suit, 3);
    EXPECT_EQ(aceOfHearts->Absolute, 27);
    EXPECT_EQ(shoe->Item("C79")->Absolute, 27);  // the second deck's restarts at 1
}

TEST_F(DeckFixture, ShufflePointAndMarkerFollowTheChosenText) {
    struct Case {
        int16_t decks;
        const char* text;
        int32_t point;
        const char* marker;  // the marker event, "" when the marker is left alone
    };
    const Case cases[] = {
        {1, "After Every Round", -1, "marker: 1.000000"},   {1, "1/2 Cards Remaining", 26, "marker: 0.500000"},
        {2, "1/3 Cards Remaining", 35, "marker: 0.333333"},                                                     // 34.67
        {6, "1/4 Cards Remaining", 78, "marker: 0.250000"}, {1, "1/6 Cards Remaining", 9, "marker: 0.166667"},  // 8.67
        {1, "1/8 Cards Remaining", 6, "marker: 0.125000"},   // 6.5, halves to even
        {3, "1/8 Cards Remaining", 20, "marker: 0.125000"},  // 19.5, halves to even
        {8, "0 Cards Remaining", 0, "marker: 0.000000"},    {1, "Something Else", 77, ""},
    };
    for (const auto& c : cases) {
        t.view.events.clear();
        st.table.ShufflePointText = c.text;
        st.table.ShufflePoint = 77;
        auto shoe = NewShoe(c.decks);
        EXPECT_EQ(st.table.ShufflePoint, c.point) << c.text << ", " << c.decks << " decks";
        if (*c.marker) {
            EXPECT_TRUE(t.view.Has(c.marker)) << c.text;
        } else {
            EXPECT_FALSE(t.view.HasPrefix("marker:")) << c.text;
        }
        // The cut card is hidden first and the gauge shows a full shoe.
        ASSERT_FALSE(t.view.events.empty());
        EXPECT_EQ(t.view.events.front(), "cutcard: 0");
        EXPECT_EQ(t.view.Last("shoe: "), "100%");
    }
}

TEST_F(DeckFixture, CountValuesAreFilledOnlyWhenCounting) {
    st.options.CountValues = {0, -1, 1, 1, 1, 1, 1, 0, 0, 0, -1};
    st.options.CountingMode = false;
    auto uncounted = NewShoe(1);
    for (const auto& card : uncounted->Cards()) EXPECT_EQ(card->Count, 0);
    st.options.CountingMode = true;
    auto counted = NewShoe(1);
    for (const auto& card : counted->Cards()) EXPECT_EQ(card->Count, st.options.CountValues[card->Value]);
}

// Counts Reseed calls, and can give a fixed stream so a deal is pinned exactly.
class CountingRandom : public RandomSource {
public:
    explicit CountingRandom(uint64_t seed) : inner_(seed) {}
    void Reseed() override { ++reseeds; }
    uint64_t Next64() override { return inner_.Next64(); }
    int reseeds = 0;

private:
    Mt64RandomSource inner_;
};

TEST(DeckShuffleTest, SeededShufflesRepeatAndDifferentSeedsDiffer) {
    auto order = [](uint64_t seed) {
        TestGame t(seed);
        cDeck shoe(*t.game);
        shoe.Init(1);
        return Keys(shoe);
    };
    const auto first = order(42);
    EXPECT_EQ(order(42), first);
    EXPECT_NE(order(43), first);
    // A pinned deal: the same seed gives this order on every platform.
    const std::vector<std::string> top(first.begin(), first.begin() + 5);
    EXPECT_EQ(top, (std::vector<std::string>{"C19", "C36", "C34", "C51", "C24"}));
}

TEST(DeckShuffleTest, EveryShuffleReseedsTheSource) {
    TestGame t;
    CountingRandom random(5);
    Game game(Ports{t.view, t.cards, t.errors, random}, ProgramFolder(t.home.Path()));
    cDeck shoe(game);
    shoe.Init(1);
    EXPECT_EQ(random.reseeds, 1);
    const auto before = Keys(shoe);
    shoe.NewDeck();
    EXPECT_EQ(random.reseeds, 2);
    EXPECT_NE(Keys(shoe), before);
}

TEST_F(DeckFixture, ShufflesSpreadEveryCardOverEveryPosition) {
    // A small shoe shuffled many times: every card reaches every position, the
    // ends included, and none is much rarer anywhere than chance allows.
    auto shoe = NewShoe(1);
    constexpr int kShuffles = 3000;
    std::vector<std::map<std::string, int>> seen(52);
    for (int n = 0; n < kShuffles; ++n) {
        shoe->Shuffle();
        for (int position = 0; position < 52; ++position) ++seen[position][shoe->Cards()[position]->AbsoluteIndex];
    }
    for (int position = 0; position < 52; ++position) {
        ASSERT_EQ(seen[position].size(), 52u) << "position " << position + 1;
        for (const auto& [key, times] : seen[position])
            EXPECT_GT(times, 20) << key << " at position " << position + 1;  // about 58 expected
    }
    // An eight-deck shoe: both ends see many different cards.
    auto big = NewShoe(8);
    std::set<std::string> atTop, atBottom;
    for (int n = 0; n < 300; ++n) {
        big->Shuffle();
        atTop.insert(big->Cards().front()->AbsoluteIndex);
        atBottom.insert(big->Cards().back()->AbsoluteIndex);
    }
    EXPECT_GT(atTop.size(), 150u);
    EXPECT_GT(atBottom.size(), 150u);
}

TEST_F(DeckFixture, DealShowsTheCardAndUpdatesTheTable) {
    st.NoDealPause = false;
    st.table.ShortPause = 100;
    st.table.Sounds = 1;
    auto shoe = NewShoe(1);
    const std::string topKey = shoe->Item(1)->AbsoluteIndex;
    t.view.events.clear();
    auto card = shoe->Deal(120, 40, 1);
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->AbsoluteIndex, topKey);
    EXPECT_TRUE(card->FACEUP);
    EXPECT_EQ(card->CurX, 120);
    EXPECT_EQ(card->CurY, 40);
    EXPECT_EQ(shoe->CardsRemaining(), 51);
    EXPECT_THROW(shoe->Item(topKey), VerdelleError);  // no longer in the shoe
    const std::string index = std::to_string(card->Absolute);
    const std::vector<std::string> drawn(t.cards.calls.end() - 2, t.cards.calls.end());
    EXPECT_EQ(drawn, (std::vector<std::string>{"status " + index + " 1", "deal 1 " + index + " 120 40"}));
    EXPECT_TRUE(t.view.Has("sound: \\setcard.wav"));
    EXPECT_EQ(t.view.totalPause, 100);
    EXPECT_EQ(t.view.Last("shoe: "), "98%");  // 51 of 52
    EXPECT_FALSE(st.round.CardOnChipArea);

    // Face down, without sound and pause.
    st.NoDealPause = true;
    t.view.events.clear();
    t.view.totalPause = 0;
    card = shoe->Deal(10, 10, 0, CardOwner::Dealer(), true);
    EXPECT_FALSE(card->FACEUP);
    EXPECT_EQ(t.cards.calls[t.cards.calls.size() - 2], "status " + std::to_string(card->Absolute) + " 0");
    EXPECT_FALSE(t.view.HasPrefix("sound:"));
    EXPECT_EQ(t.view.totalPause, 0);
}

TEST_F(DeckFixture, CardsReachingOverTheChipAreaAreDrawnThereToo) {
    struct Case {
        int32_t x, y;
        bool over = false;
    };
    const Case cases[] = {{285, 300}, {286, 183}, {286, 184, true}, {400, 300, true}, {400, 100}, {10, 300}};
    for (const auto& c : cases) {
        auto shoe = NewShoe(1);
        st.round.CardOnChipArea = false;
        t.cards.calls.clear();
        auto card = shoe->Deal(c.x, c.y, 1);
        const std::string expected = "draw 2 " + std::to_string(card->Absolute) + " " + std::to_string(c.x - 356) +
                                     " " + std::to_string(c.y - 279);
        EXPECT_EQ(st.round.CardOnChipArea, c.over) << c.x << "," << c.y;
        EXPECT_EQ(t.cards.calls.back() == expected, c.over) << c.x << "," << c.y;
    }
}

TEST_F(DeckFixture, SameIndexFromTwoDecksCanLieUpAndDownAtOnce) {
    // The status is set right before each drawing, so the second ace of
    // spades face down does not turn the first one over.
    auto shoe = NewShoe(2);
    shoe->Stack({{1, 4}, {1, 4}});
    t.cards.calls.clear();
    auto up = shoe->Deal(10, 10, 1);
    auto down = shoe->Deal(100, 10, 0);
    EXPECT_NE(up->AbsoluteIndex, down->AbsoluteIndex);
    EXPECT_EQ(t.cards.calls,
              (std::vector<std::string>{"status 40 1", "deal 1 40 10 10", "status 40 0", "deal 1 40 100 10"}));
    EXPECT_TRUE(up->FACEUP);
    EXPECT_FALSE(down->FACEUP);
}

TEST_F(DeckFixture, OnlyFaceUpCardsFeedTheRunningCount) {
    st.options.CountingMode = true;
    st.options.CountValues = {0, -1, 1, 1, 1, 1, 1, 0, 0, 0, -1};
    st.options.StartCount = -4;
    cDeck& shoe = TableShoe(1);
    EXPECT_EQ(st.RunningCount, -4);
    shoe.Stack({{5, 1}, {6, 2}, {13, 3}, {2, 4}});
    shoe.Deal(10, 10, 1);  // +1
    shoe.Deal(10, 10, 0);  // face down: nothing
    shoe.Deal(10, 10, 1);  // -1
    shoe.Deal(10, 10, 1);  // +1
    EXPECT_EQ(st.RunningCount, -3);
}

TEST_F(DeckFixture, CutCardShowsOnceTheShoeIsDownToTheShufflePoint) {
    st.table.ShufflePointText = "1/4 Cards Remaining";
    cDeck& shoe = TableShoe(1);
    ASSERT_EQ(st.table.ShufflePoint, 13);
    while (shoe.CardsRemaining() > 14) shoe.Deal(10, 10, 1);
    EXPECT_EQ(t.view.Last("cutcard: "), "0");
    shoe.Deal(10, 10, 1);  // 13 left
    EXPECT_EQ(t.view.Last("cutcard: "), "1");

    // Dealt after every round, the cut card never shows.
    st.table.ShufflePointText = "After Every Round";
    cDeck& everyRound = TableShoe(1);
    t.view.events.clear();
    while (everyRound.CardsRemaining() > 0) everyRound.Deal(10, 10, 1);
    EXPECT_FALSE(t.view.Has("cutcard: 1"));
}

TEST_F(DeckFixture, PendingReshuffleStartsANewShoeAndCount) {
    st.options.StartCount = 2;
    cDeck& shoe = TableShoe(1);
    for (int n = 0; n < 30; ++n) shoe.Deal(10, 10, 1);
    st.RunningCount = 9;
    st.ReshufflePending = true;
    auto card = shoe.Deal(10, 10, 0);
    ASSERT_NE(card, nullptr);
    EXPECT_FALSE(st.ReshufflePending);
    EXPECT_EQ(shoe.CardsRemaining(), 51);
    EXPECT_EQ(st.RunningCount, 2);
}

TEST_F(DeckFixture, ShoeRunningEmptyMidHandIsRebuiltWithoutTheTableCards) {
    st.table.ShufflePointText = "0 Cards Remaining";
    st.options.StartCount = -1;
    st.options.CountingMode = true;
    st.options.CountValues = {0, -1, 1, 1, 1, 1, 1, 0, 0, 0, -1};
    SetTableHands();
    cDeck& shoe = TableShoe(1);
    // The shoe's last five cards: three to the player, two to the dealer.
    while (shoe.CardsRemaining() > 5) shoe.Deal(10, 10, 0);
    for (int n = 0; n < 3; ++n) st.round.PlayerHand->Add(shoe.Deal(10, 200, 1));
    for (int n = 0; n < 2; ++n) st.round.DealerHand->Add(shoe.Deal(10, 10, n));
    EXPECT_EQ(t.view.Last("cutcard: "), "1");
    std::set<std::string> onTable;
    for (const auto& card : st.round.PlayerHand->Cards()) onTable.insert(card->AbsoluteIndex);
    for (const auto& card : st.round.DealerHand->Cards()) onTable.insert(card->AbsoluteIndex);

    auto next = shoe.Deal(10, 300, 0);
    ASSERT_NE(next, nullptr);
    EXPECT_FALSE(onTable.contains(next->AbsoluteIndex));
    EXPECT_EQ(shoe.CardsRemaining(), 52 - 5 - 1);
    const auto keys = Keys(shoe);
    for (const auto& key : onTable) EXPECT_EQ(std::count(keys.begin(), keys.end(), key), 0) << key;
    EXPECT_EQ(st.RunningCount, -1);  // restarted; the new card lies face down
    EXPECT_EQ(t.view.Last("cutcard: "), "0");
    EXPECT_TRUE(t.errors.reports.empty());
}

TEST_F(DeckFixture, FlashCardsKeepTheTableCardsInTheirShoe) {
    SetTableHands();
    st.FlashCardsOpen = true;
    auto shoe = NewShoe(1);
    st.round.PlayerHand->Add(shoe->Deal(10, 10, 1));
    shoe->NewDeck(true);
    EXPECT_EQ(shoe->CardsRemaining(), 52);
}

// The flash cards' shoe runs through its own builds and rebuilds without
// touching the table: its cut card, shuffle point, marker, gauge, count
// display and pending reshuffle stay as the table left them.
TEST_F(DeckFixture, PracticeShoeTouchesNothingOfTheTable) {
    st.options.CountingMode = true;
    st.options.CountValues = {0, -1, 1, 1, 1, 1, 1, 0, 0, 0, -1};
    st.table.ShufflePointText = "1/4 Cards Remaining";
    cDeck& table = TableShoe(6);
    while (table.CardsRemaining() > 70) table.Deal(10, 10, 0);
    ASSERT_EQ(st.table.ShufflePoint, 78);
    ASSERT_EQ(t.view.Last("cutcard: "), "1");
    st.ReshufflePending = true;
    t.view.events.clear();

    st.FlashCardsOpen = true;
    cDeck practice(*t.game, cDeck::Role::Practice);
    practice.SetPictureBox(CardSurface::FlashCards);
    practice.Init(1);
    EXPECT_EQ(practice.OwnShufflePoint(), 13);
    for (int n = 0; n < 60; ++n) ASSERT_NE(practice.Deal(15, 22, 1, CardOwner{}, true), nullptr);  // through a rebuild
    st.FlashCardsOpen = false;

    EXPECT_EQ(st.table.ShufflePoint, 78);
    EXPECT_TRUE(st.ReshufflePending);
    for (const char* prefix : {"cutcard: ", "marker: ", "shoe: ", "count: "})
        EXPECT_FALSE(t.view.HasPrefix(prefix)) << prefix;
    EXPECT_EQ(practice.CardsRemaining(), 52 - 8);
    // The table then reshuffles as it was due to, before its next card.
    table.Deal(10, 10, 0);
    EXPECT_EQ(table.CardsRemaining(), 6 * 52 - 1);
    EXPECT_FALSE(st.ReshufflePending);
}

TEST_F(DeckFixture, DealSpecificTakesTheFirstOfThatRankElseTheTopCard) {
    auto shoe = NewShoe(1);
    for (int ace = 0; ace < 4; ++ace) {
        std::string firstAce;
        for (const auto& card : shoe->Cards())
            if (card->Name == "Ace") {
                firstAce = card->AbsoluteIndex;
                break;
            }
        auto card = shoe->DealSpecific("Ace", 10, 10, 1);
        EXPECT_EQ(card->AbsoluteIndex, firstAce);
    }
    // No ace left: the top card.
    const std::string topKey = shoe->Item(1)->AbsoluteIndex;
    auto card = shoe->DealSpecific("Ace", 10, 10, 1);
    EXPECT_EQ(card->AbsoluteIndex, topKey);
    EXPECT_EQ(shoe->CardsRemaining(), 47);
}

TEST_F(DeckFixture, StackedCardsComeFirstEvenAcrossARebuild) {
    SetTableHands();
    cDeck& shoe = TableShoe(1);
    shoe.Stack({{1, 4}, {13, 3}, {7, 1}});
    auto ace = shoe.Deal(10, 10, 1);
    EXPECT_EQ(ace->ShortName(), "AS");
    EXPECT_THROW(shoe.Item(ace->AbsoluteIndex), VerdelleError);  // taken out of the shoe
    st.round.PlayerHand->Add(std::move(ace));
    EXPECT_EQ(shoe.CardsRemaining(), 51);

    st.ReshufflePending = true;  // rebuilt before the next card
    auto king = shoe.DealSpecific("Ace", 10, 10, 1);
    EXPECT_EQ(king->ShortName(), "KH");
    EXPECT_EQ(shoe.CardsRemaining(), 50);  // 52 less the ace on the table and the king
    EXPECT_EQ(shoe.Deal(10, 10, 1)->ShortName(), "7C");
    EXPECT_EQ(shoe.StackedCount(), 0u);
    EXPECT_EQ(shoe.CardsRemaining(), 49);
}

TEST_F(DeckFixture, StackedCardTheShoeNoLongerHoldsIsMadeUnderANewKey) {
    auto shoe = NewShoe(1);
    shoe->Stack({{1, 4}});
    auto first = shoe->Deal(10, 10, 1);
    shoe->Stack({{1, 4}, {1, 4}});
    auto second = shoe->Deal(10, 10, 1);
    auto third = shoe->Deal(10, 10, 1);
    for (const auto* card : {second.get(), third.get()}) {
        EXPECT_EQ(card->ShortName(), "AS");
        EXPECT_EQ(card->Absolute, 40);
        EXPECT_FALSE(KeyRange(1, 52).contains(card->AbsoluteIndex)) << card->AbsoluteIndex;
    }
    EXPECT_NE(second->AbsoluteIndex, third->AbsoluteIndex);
    EXPECT_EQ(shoe->CardsRemaining(), 51);
    EXPECT_TRUE(t.errors.reports.empty());
}

TEST_F(DeckFixture, PercentDeltIsWhatRemainsRoundedHalfToEven) {
    struct Case {
        int16_t decks;
        int remaining;
        int32_t percent;
    };
    const Case cases[] = {
        {1, 52, 100},  {1, 26, 50}, {6, 1, 0}, {1, 0, 0}, {8, 52, 12},  // 12.5
        {8, 156, 38},                                                   // 37.5
        {8, 415, 100},                                                  // 99.76
    };
    for (const auto& c : cases) {
        auto shoe = NewShoe(c.decks);
        while (shoe->CardsRemaining() > c.remaining) shoe->Deal(10, 10, 1);
        EXPECT_EQ(shoe->PercentDelt(), c.percent) << c.decks << " decks, " << c.remaining << " left";
    }
}

// A position or key the shoe does not hold fails the command that asked,
// reported once as cDeck's.
TEST_F(DeckFixture, ItemOutsideTheShoeFailsAsCDeckItem) {
    auto shoe = NewShoe(1);
    EXPECT_EQ(shoe->Item(1), shoe->Cards().front().get());
    EXPECT_EQ(shoe->Item(52), shoe->Cards().back().get());
    const std::function<void()> outside[] = {[&] { shoe->Item(0); }, [&] { shoe->Item(53); },
                                             [&] { shoe->Item("C99"); }};
    for (const auto& ask : outside) {
        t.errors.reports.clear();
        EXPECT_FALSE(RunCommand(*t.game, "frmMain.HotKeyUp", ask));
        ASSERT_EQ(t.errors.reports.size(), 1u);
        EXPECT_TRUE(ReportedAs(t.errors, "Module cDeck.Item."));
    }
}

TEST_F(DeckFixture, InitTakesZeroDecksAsOne) {
    auto shoe = NewShoe(0);
    EXPECT_EQ(shoe->NumDecks(), 1);
    EXPECT_EQ(shoe->TotalCards(), 52);
    EXPECT_EQ(shoe->CardsRemaining(), 52);
}

}  // namespace
}  // namespace vd
