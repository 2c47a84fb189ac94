// The hole card is secret until the dealer turns it: nothing the table shows
// between the deal and the dealer's turn may depend on it.
//  - a stacked hand from the field: a split hand busts on a double while the
//    dealer's ten hides an ace or a seven;
//  - random house rules and random play: two tables are dealt the same cards
//    but for the hole card, and every event line up to the hole card's turn
//    is the same at both. The line of the hole card's own deal names it (the
//    console's and the tests' log of every card) and is left out.
// VERDELLE_HOLE_CARD_ROUNDS sets the number of rounds (20000 by default).
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/SettingsTable.h"
#include "engine/core/cChips.h"
#include "engine/core/cHand.h"
#include "engine/core/cHands.h"
#include "engine/table/SideBets.h"
#include "support/TableScenario.h"

namespace vd::test {
namespace {

constexpr const char* kRanks = "A23456789TJQK";
constexpr const char* kSuits = "CDHS";

int32_t Pick(RandomSource& r, int32_t n) { return r.UniformOneTo(n); }

int CardValue(const std::string& card) {
    const char rank = card[0];
    if (rank == 'A') return 1;
    if (rank == 'T' || rank == 'J' || rank == 'Q' || rank == 'K') return 10;
    return rank - '0';
}

bool MakesBlackJack(const std::string& up, const std::string& hole) {
    return (CardValue(up) == 1 && CardValue(hole) == 10) || (CardValue(up) == 10 && CardValue(hole) == 1);
}

// The event lines up to the dealer's turn: everything before the first card
// turned face up, without the line that deals the hole card face down.
std::vector<std::string> BeforeTheDealersTurn(const std::vector<std::string>& events) {
    std::vector<std::string> shown;
    for (const auto& line : events) {
        if (line.rfind("flip: ", 0) == 0) break;
        if (line.rfind("deal: dealer ", 0) == 0 && line.find(" down ") != std::string::npos) continue;
        shown.push_back(line);
    }
    return shown;
}

std::string FirstDifference(const std::vector<std::string>& a, const std::vector<std::string>& b) {
    for (size_t i = 0; i < a.size() || i < b.size(); ++i) {
        const std::string left = i < a.size() ? a[i] : "(nothing)";
        const std::string right = i < b.size() ? b[i] : "(nothing)";
        if (left != right) return "line " + std::to_string(i) + ":\n  " + left + "\n  " + right;
    }
    return {};
}

// --- the hand from the field -------------------------------------------------------

struct SplitBustBeforeTheReveal {
    TableScenario t;
    std::string stateBeforeHandTwo;
    std::vector<std::string> shown;

    explicit SplitBustBeforeTheReveal(const std::string& hole) {
        // Default rules: the dealer peeks under an ace only, so the ten hides
        // its second card. 8 8 split; hand 1 takes a 5, doubles and busts on a
        // 9; hand 2 takes a 10.
        t.st.rules.peek = Peek::UnderAce;
        t.StartGame();
        t.view.events.clear();
        t.Deal(5, {"8S", "TH", "8C", hole, "5H", "9D", "TC"});
        t.table.Split();
        t.table.DoubleDown();
        stateBeforeHandTwo = State();
        shown = BeforeTheDealersTurn(t.view.events);
    }

    std::string State() {
        GameState& st = t.st;
        std::string s = "table " + std::to_string(st.bank.TableBalance) + " won/lost " +
                        std::to_string(st.bank.HandsWon) + "/" + std::to_string(st.bank.HandsLost) + " circle " +
                        std::to_string(st.round.BettedChips ? st.round.BettedChips->TotalValue() : 0) + " hand " +
                        std::to_string(st.round.CurrentHand);
        for (const auto& h : st.round.PlayerHands->Hands()) s += " bet " + std::to_string(h->Bet());
        return s;
    }
};

TEST(HoleCardSecrecy, ASplitHandBustingShowsNothingOfTheHoleCard) {
    SplitBustBeforeTheReveal ace("AD"), seven("7D");
    EXPECT_EQ(ace.stateBeforeHandTwo, seven.stateBeforeHandTwo);
    // The busted double waits in the circle, with the second hand's stake.
    EXPECT_EQ(ace.stateBeforeHandTwo, "table 85 won/lost 0/0 circle 15 hand 2 bet 10 bet 5");
    EXPECT_EQ(ace.shown, seven.shown) << FirstDifference(ace.shown, seven.shown);

    // Turned up, each hole card settles as the rules say. Against the
    // BlackJack only the first hand's own bet is lost: half the double comes
    // back and the second hand keeps its bet. Against 17 the double loses
    // and the 18 wins.
    ace.t.table.Stand();
    seven.t.table.Stand();
    EXPECT_EQ(ace.t.st.bank.TableBalance, 95);
    EXPECT_EQ(ace.t.st.bank.HandsLost, 2);
    EXPECT_EQ(seven.t.st.bank.TableBalance, 95);
    EXPECT_EQ(seven.t.st.bank.HandsWon, 1);
    EXPECT_EQ(seven.t.st.bank.HandsLost, 1);
}

// --- random rules and play -----------------------------------------------------------

int64_t RoundsWanted() {
    if (const char* env = std::getenv("VERDELLE_HOLE_CARD_ROUNDS")) return std::atoll(env);
    return 20000;
}

void RandomRules(GameState& s, RandomSource& dice) {
    s.table.NumDecks = static_cast<int16_t>(Pick(dice, 6));
    RandomHouseRules(s, dice);
    s.rules.noHoleCard = false;  // a hole card to keep secret
    s.table.LeaveCardsOnTable = static_cast<int16_t>(Pick(dice, 2) - 1);
    s.table.LetItRide = static_cast<int16_t>(Pick(dice, 4) == 1);
    s.options.CountingMode = Pick(dice, 2) == 1;
    s.options.CountValues = {0, -1, 1, 1, 1, 1, 1, 0, 0, 0, -1};
}

// The cards of a round: the stacked ones in the order they leave the shoe,
// and a second hole card to deal in place of the first.
struct RoundCards {
    std::vector<std::string> stacked;
    std::string otherHole;
};

// A shuffled shoe's first cards, often with a pair for the player and an ace
// or a ten up; the other hole card gives the same answer to a dealer who
// peeks and, where the dealer does not, as often as it can the other answer
// to "is it a BlackJack?".
std::optional<RoundCards> DealRound(const GameState& s, RandomSource& dice) {
    std::vector<std::string> shoe;
    for (int d = 0; d < s.table.NumDecks; ++d)
        for (int suit = 0; suit < 4; ++suit)
            for (int rank = 0; rank < 13; ++rank) shoe.push_back(std::string{kRanks[rank], kSuits[suit]});
    for (size_t i = shoe.size() - 1; i > 0; --i)
        std::swap(shoe[i], shoe[static_cast<size_t>(Pick(dice, static_cast<int32_t>(i + 1)) - 1)]);
    const size_t stackedCount = s.table.NumDecks == 1 ? 44 : 60;
    auto bringTo = [&](size_t place, auto wanted) {
        for (size_t i = place + 1; i < shoe.size(); ++i)
            if (wanted(shoe[i])) return std::swap(shoe[place], shoe[i]);
    };
    if (Pick(dice, 2) == 1) bringTo(1, [](const std::string& c) { return CardValue(c) == 1 || CardValue(c) == 10; });
    if (Pick(dice, 3) == 1) bringTo(2, [&](const std::string& c) { return c[0] == shoe[0][0]; });
    const std::string& up = shoe[1];
    const bool upAce = CardValue(up) == 1, upTen = CardValue(up) == 10;
    const bool peeked =
        (s.rules.peek == Peek::UnderAce && upAce) || (s.rules.peek == Peek::UnderAceOrTen && (upAce || upTen));
    if (!peeked && (upAce || upTen) && Pick(dice, 2) == 1)
        bringTo(3, [&](const std::string& c) { return MakesBlackJack(up, c); });
    const bool blackJack = MakesBlackJack(up, shoe[3]);
    const bool wantBlackJack = peeked ? blackJack : !blackJack;
    RoundCards round;
    round.stacked.assign(shoe.begin(), shoe.begin() + static_cast<std::ptrdiff_t>(stackedCount));
    for (size_t i = stackedCount; i < shoe.size() && round.otherHole.empty(); ++i)
        if (shoe[i][0] != shoe[3][0] && MakesBlackJack(up, shoe[i]) == wantBlackJack) round.otherHole = shoe[i];
    for (size_t i = stackedCount; i < shoe.size() && round.otherHole.empty(); ++i)
        if (shoe[i][0] != shoe[3][0] && (peeked ? MakesBlackJack(up, shoe[i]) == blackJack : true))
            round.otherHole = shoe[i];
    if (round.otherHole.empty()) return std::nullopt;
    return round;
}

// One table of the pair.
struct Side {
    explicit Side(uint64_t seed) : t(seed) {}
    TableScenario t;

    // Plays the round with the given answers and actions until it ends.
    void Play(uint64_t shoeSeed, const std::vector<std::string>& cards, int32_t bet, bool sideBet,
              const std::deque<bool>& answers, const std::vector<int>& actions) {
        GameState& st = t.st;
        t.tg.random = Mt64RandomSource(shoeSeed);
        t.table.NewGame();
        st.bank.TableBalance = 1000;
        st.bank.CurrentBalance = 1000;
        t.view.events.clear();
        t.view.answers = answers;
        if (sideBet) t.game.sideBets().SideBet_Up();
        t.Deal(bet, cards);
        for (size_t a = 0; a < actions.size() && st.round.HandInProgress; ++a) {
            switch (actions[a]) {
                case 1:
                    t.table.DealToPlayer();
                    break;
                case 2:
                    t.table.Stand();
                    break;
                case 3:
                    t.table.DoubleDown();
                    break;
                case 4:
                    t.table.Split();
                    break;
                default:
                    t.table.Surrender();
                    break;
            }
        }
    }
    int32_t CardsOnTable() const {
        int32_t n = 0;
        if (t.st.round.PlayerHands)
            for (const auto& h : t.st.round.PlayerHands->Hands()) n += h->Count();
        if (t.st.round.DealerHand) n += t.st.round.DealerHand->Count();
        return n;
    }
};

TEST(HoleCardSecrecy, NothingShownBeforeTheDealersTurnDependsOnTheHoleCard) {
    const int64_t wanted = RoundsWanted();
    const auto started = std::chrono::steady_clock::now();
    int64_t rounds = 0, splitBustsBeforeTheReveal = 0, holeCardMattered = 0;
    Mt64RandomSource dice(20);
    for (uint64_t block = 1; rounds < wanted; ++block) {
        // A pair of tables with the same seed and rules plays many rounds.
        Side a(block), b(block);
        const uint64_t rulesSeed = dice.Next64();
        for (Side* side : {&a, &b}) {
            Mt64RandomSource rulesDice(rulesSeed);
            RandomRules(side->t.st, rulesDice);
        }
        const GameState& rules = a.t.st;
        for (int round = 0; round < 200 && rounds < wanted; ++round) {
            const std::optional<RoundCards> cards = DealRound(rules, dice);
            if (!cards) continue;
            std::vector<std::string> otherCards = cards->stacked;
            otherCards[3] = cards->otherHole;
            const int32_t bets[] = {5, 10, 25, 100};
            const int32_t bet = bets[Pick(dice, 4) - 1];
            const bool sideBet = rules.rules.sideBet != SideBet::Off && Pick(dice, 2) == 1;
            std::deque<bool> answers;
            for (int i = 0; i < 4; ++i) answers.push_back(Pick(dice, 2) == 1);
            // Splits and doubles often; refused plays are part of what is shown.
            const int weights[] = {1, 1, 1, 1, 2, 2, 2, 3, 3, 4, 4, 5};
            std::vector<int> actions;
            for (int i = 0; i < 30; ++i) actions.push_back(weights[Pick(dice, 12) - 1]);
            const uint64_t shoeSeed = dice.Next64();

            a.Play(shoeSeed, cards->stacked, bet, sideBet, answers, actions);
            b.Play(shoeSeed, otherCards, bet, sideBet, answers, actions);
            ASSERT_TRUE(a.t.tg.errors.reports.empty()) << a.t.tg.errors.reports.front();
            ASSERT_TRUE(b.t.tg.errors.reports.empty()) << b.t.tg.errors.reports.front();
            // A round that ran past the stacked cards dealt from two shoes that differ.
            if (a.CardsOnTable() >= static_cast<int32_t>(cards->stacked.size())) continue;
            const std::vector<std::string> shownA = BeforeTheDealersTurn(a.t.view.events);
            const std::vector<std::string> shownB = BeforeTheDealersTurn(b.t.view.events);
            ASSERT_EQ(shownA, shownB) << "block " << block << " round " << round << ", up card " << cards->stacked[1]
                                      << ", hole card " << cards->stacked[3] << " or " << cards->otherHole << ", peeks "
                                      << HouseRuleCode(rules.rules, "DealerPeeks") << "\n"
                                      << FirstDifference(shownA, shownB);
            ++rounds;
            bool split = false, bust = false;
            for (const auto& line : shownA) {
                split |= line.rfind("deal: hand 2 ", 0) == 0;
                bust |= line == "status: Player Busts";
            }
            splitBustsBeforeTheReveal += split && bust;
            holeCardMattered += a.t.st.bank.TableBalance != b.t.st.bank.TableBalance;
        }
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    // The plays this test is about did happen, and often.
    EXPECT_GT(splitBustsBeforeTheReveal, rounds / 100);
    EXPECT_GT(holeCardMattered, rounds / 20);
    RecordProperty("rounds", std::to_string(rounds));
    std::printf(
        "played %lld pairs of rounds in %.1f s: %lld with a split hand busted before the reveal, %lld where "
        "the hole card changed the money\n",
        static_cast<long long>(rounds), seconds, static_cast<long long>(splitBustsBeforeTheReveal),
        static_cast<long long>(holeCardMattered));
}

}  // namespace
}  // namespace vd::test
