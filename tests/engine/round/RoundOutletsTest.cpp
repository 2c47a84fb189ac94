// The round engine dealing from another shoe and showing its events as they
// happen: the way a table with a shoe of its own plays through it. And the
// money a table moves outside the round's actions: chips laid in the circle
// before the deal, money brought from the bank in the middle of a round.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <vector>

#include "engine/round/Round.h"

namespace vd::round {
namespace {

// Deals the listed cards in order and notes how many events had been shown
// when each card was asked for.
struct ListedCards : CardSource {
    std::vector<Card> cards;
    size_t next = 0;
    const std::vector<Event>* shown = nullptr;
    std::vector<size_t> eventsShownAtDraw;
    Card Next(bool& reshuffled) override {
        reshuffled = next == cards.size();
        if (reshuffled) next = 0;
        eventsShownAtDraw.push_back(shown->size());
        return cards[next++];
    }
};

struct Recorder : EventSink {
    std::vector<Event> events;
    void OnEvent(const Event& event) override { events.push_back(event); }
};

std::vector<Event> Copy(Round::Events events) { return {events.begin(), events.end()}; }

bool SameEvents(const std::vector<Event>& a, const std::vector<Event>& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i].kind != b[i].kind || a[i].hand != b[i].hand || a[i].card != b[i].card || a[i].amount != b[i].amount ||
            a[i].text != b[i].text)
            return false;
    return true;
}

TEST(RoundOutlets, CardsComeFromTheSourceAndEachEventIsShownBeforeTheNextCard) {
    const Card nine = MakeCard(9, 1), seven = MakeCard(7, 2), ten = MakeCard(10, 3), six = MakeCard(6, 4),
               king = MakeCard(13, 1);
    ListedCards source;
    source.cards = {nine, seven, ten, six, king};
    Recorder sink;
    source.shown = &sink.events;
    Shoe shoe(1, 3);
    shoe.SetSource(&source);
    EXPECT_FALSE(shoe.StartRound()) << "the source keeps its own reshuffles";
    Round round(HouseRules{}, TableOptions{}, shoe, 100);
    round.SetEventSink(&sink);

    std::vector<Event> returned = Copy(round.Apply(Action::Deal(10)));
    ASSERT_EQ(round.phase(), Phase::PlayerHands);
    EXPECT_EQ(round.hand(1).cards[0], nine);
    EXPECT_EQ(round.hand(1).cards[1], ten);
    EXPECT_EQ(round.dealerUpCard(), seven);
    const std::vector<Event> stand = Copy(round.Apply(Action::Of(Play::Stand)));
    returned.insert(returned.end(), stand.begin(), stand.end());

    EXPECT_TRUE(SameEvents(sink.events, returned)) << "the sink sees what Apply returns, in its order";
    // 19 against 7, 6, K: the dealer busts on the fifth card.
    ASSERT_EQ(source.eventsShownAtDraw.size(), 5u);
    for (size_t i = 0; i < source.eventsShownAtDraw.size(); ++i) {
        const auto shownThen = sink.events.begin() + static_cast<std::ptrdiff_t>(source.eventsShownAtDraw[i]);
        const auto cardsShown = std::count_if(sink.events.begin(), shownThen,
                                              [](const Event& e) { return e.kind == EventKind::CardDealt; });
        EXPECT_EQ(cardsShown, static_cast<std::ptrdiff_t>(i)) << "every card before card " << i + 1 << " was shown";
    }
    EXPECT_EQ(round.tableMoney(), 110);
}

TEST(RoundOutlets, ChipsLaidInTheCircleAreTheBetAndBankMoneyIsNoPartOfTheResult) {
    Shoe shoe(1, 3);
    // Player 6, 5; dealer 10 up, 7 in the hole; the double draws a 10: 21 against 17.
    const Card cards[] = {MakeCard(6, 1), MakeCard(10, 1), MakeCard(5, 2), MakeCard(7, 3), MakeCard(10, 2)};
    shoe.Stack(cards, 5);
    Round round(HouseRules{}, TableOptions{}, shoe, 5);  // 5 left on the table after laying 20
    round.SetChipsInCircle(20);
    Money moved = 0;
    for (const Event& e : round.Apply(Action::Deal(20)))
        if (e.kind == EventKind::ChipsMoved) moved += e.amount;
    EXPECT_EQ(moved, 0) << "the laid chips left the table money when they were laid";
    EXPECT_EQ(round.hand(1).stake, 20);

    round.BringMoney(100);  // short of money for the double: the player brings more
    Money result = 0;
    for (const Event& e : round.Apply(Action::Of(Play::Double)))
        if (e.kind == EventKind::RoundOver) result = e.amount;
    EXPECT_EQ(result, 40) << "the doubled bet won; the money brought is not a win";
    EXPECT_EQ(round.tableMoney(), 5 + 100 - 20 + 80);
}

}  // namespace
}  // namespace vd::round
