// Random play through the engine: every house rule drawn at random, side
// bets, random legal and illegal actions, doubles and splits taken at nearly
// every chance the rules and the money allow, insurance and surrender, random
// answers. After every action:
//  - bank: CurrentBalance - TableBalance stays the same through a game: every
//    move of the table money (bets, doubles, splits, insurance, side bets and
//    their settlements) is a move of the player's money too.
//  - money: W = TableBalance + the circle + the open insurance stake + the
//    side bet standing, where the circle is the sum of the hands' stakes
//    during a hand and the chips laid in the circle between hands. W changes
//    by exactly what the action settled, worked out from the cards by the
//    rules of the table: each hand settled (win +stake, BlackJack +1.5 x bet
//    rounded half up, push 0, loss -stake, a bust -stake, six cards +stake,
//    surrender -half; against a dealer BlackJack: a player BlackJack pushes,
//    a surrender loses the whole bet, and with a hole card only the first
//    hand's own bet is lost), the insurance (+2 x stake against a BlackJack,
//    -stake otherwise) and the side bet (its win by its table, less the
//    stake). Where the round's last action clears the cards from the table,
//    the round's result is held within what the stakes allow.
//  - every hand of a finished round has been settled;
//  - cards: no card key is on the table twice, none is both on the table and
//    in the shoe, and none comes back in a later round of the same shoe;
//  - count: RunningCount = StartCount + the count values of the face-up cards
//    of the shoe so far.
// VERDELLE_PROPERTY_HANDS sets the number of hands (100000 by default).
#include <array>
#include <cstdlib>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/SettingsTable.h"
#include "engine/core/cChips.h"
#include "engine/core/cDeck.h"
#include "engine/core/cHand.h"
#include "engine/core/cHands.h"
#include "engine/table/BetChips.h"
#include "engine/table/SideBets.h"
#include "support/TableScenario.h"

namespace vd::test {
namespace {

int32_t Pick(RandomSource& r, int32_t n) { return r.UniformOneTo(n); }

bool IsSeven(const cCard* c) { return c && c->Value == 7; }

// The soft total when it is usable, else the hard total.
int32_t Total(const cHand& h) {
    const int32_t soft = h.SoftTotal(), hard = h.HardTotal();
    return (soft > hard && soft <= 21) ? soft : hard;
}

// What a hand held before an action.
struct HandBefore {
    int32_t bet = 0;
    bool settled = false;
    bool doubled = false;
};

struct Property {
    explicit Property(uint64_t seed) : t(seed), dice(seed * 7919 + 1) {}

    TableScenario t;
    Mt64RandomSource dice;

    // money
    int64_t bankOffTable = 0;  // CurrentBalance - TableBalance, fixed through a game
    int64_t roundStartW = 0;
    int32_t roundBet = 0;
    std::array<int64_t, 8> doubledFor{};  // what each hand's double added, by hand number
    Money minTable = 0;
    bool roundOpen = false;
    bool roundChecked = true;  // every action of the round was checked exactly
    int64_t roundExpected = 0;
    // the side bet of the round
    int32_t sideStakeAtDeal = 0;
    int32_t sevensCredit = 0;  // what the first two cards paid on Super Sevens
    const cCard* dealtFirst = nullptr;
    const cCard* dealtSecond = nullptr;
    int16_t overUnderTag = 2;
    // cards and count
    std::set<std::string> usedThisShoe;  // keys of earlier rounds of this shoe
    std::set<std::string> onTableThisRound;
    int32_t countOfEarlierRounds = 0;
    bool countCheckable = true;
    int32_t lastRemaining = -1;
    int64_t hands = 0;
    // how often the interesting plays happened
    int64_t splits = 0, doubles = 0, doubledSplitBusts = 0, surrenders = 0, sideBetsSettled = 0;

    GameState& st() { return t.st; }

    void RandomRules() {
        GameState& s = st();
        s.table.NumDecks = static_cast<int16_t>(Pick(dice, 6));
        const char* points[] = {"After Every Round", "1/2 Cards Remaining", "1/4 Cards Remaining",
                                "1/8 Cards Remaining", "0 Cards Remaining"};
        s.table.ShufflePointText = points[Pick(dice, 5) - 1];
        RandomHouseRules(s, dice);
        // Options: the exact checks need the cards of a finished round, so
        // most games leave them on the table.
        s.table.LeaveCardsOnTable = static_cast<int16_t>(Pick(dice, 4) != 1);
        s.table.LetItRide = static_cast<int16_t>(Pick(dice, 4) == 1);
        s.table.TableMin = 5;
        s.table.TableMax = 500;
        s.table.BetIncrement = 5;
        s.table.Sounds = 1;  // a rebuilt shoe shows by its shuffle sound
        s.options.CountingMode = true;
        s.options.CountValues = {0, -1, 1, 1, 1, 1, 1, 0, 0, 0, -1};
        s.options.StartCount = static_cast<int16_t>(Pick(dice, 3) - 2);
    }

    int64_t Circle() {
        GameState& s = st();
        if (s.round.HandInProgress) {
            int64_t sum = 0;
            if (s.round.PlayerHands)
                for (const auto& h : s.round.PlayerHands->Hands()) sum += h->Bet();
            return sum;
        }
        return (s.round.BettedChips && (s.round.ChipsLeftOnFelt || s.round.BetPlaced))
                   ? s.round.BettedChips->TotalValue()
                   : 0;
    }
    int64_t W() { return st().bank.TableBalance + Circle() + st().round.InsuranceBet + st().round.SideBetAmount; }
    int64_t BankOffTable() { return int64_t{st().bank.CurrentBalance} - st().bank.TableBalance; }

    std::vector<const cCard*> TableCards() {
        std::vector<const cCard*> cards;
        GameState& s = st();
        if (s.round.PlayerHands)
            for (const auto& h : s.round.PlayerHands->Hands())
                for (const auto& c : h->Cards()) cards.push_back(c.get());
        if (s.round.DealerHand)
            for (const auto& c : s.round.DealerHand->Cards()) cards.push_back(c.get());
        return cards;
    }

    void NewShoeSeen() {
        usedThisShoe.clear();
        onTableThisRound.clear();
        countOfEarlierRounds = 0;
    }

    // Called before a deal: the last round's cards join the used ones.
    void CloseRoundCards() {
        for (const auto& k : onTableThisRound) usedThisShoe.insert(k);
        if (countCheckable) {
            for (const cCard* c : TableCards())
                if (c->FACEUP) countOfEarlierRounds += c->Count;
        }
        onTableThisRound.clear();
    }

    void CheckCards(const std::string& where) {
        GameState& s = st();
        if (!s.Shoe) return;
        std::set<std::string> inShoe;
        for (const auto& c : s.Shoe->Cards()) inShoe.insert(c->AbsoluteIndex);
        std::set<std::string> seen;
        int32_t faceUpCount = 0;
        for (const cCard* c : TableCards()) {
            ASSERT_TRUE(seen.insert(c->AbsoluteIndex).second) << "card on the table twice " << where;
            ASSERT_FALSE(inShoe.count(c->AbsoluteIndex)) << "card both dealt and in the shoe " << where;
            if (countCheckable) {
                ASSERT_FALSE(usedThisShoe.count(c->AbsoluteIndex)) << "card dealt again " << where;
            }
            onTableThisRound.insert(c->AbsoluteIndex);
            if (c->FACEUP) faceUpCount += c->Count;
        }
        if (countCheckable && s.table.LeaveCardsOnTable == 1) {
            ASSERT_EQ(s.RunningCount, s.options.StartCount + countOfEarlierRounds + faceUpCount)
                << "running count " << where << "\n"
                << Describe();
        }
    }

    // --- what the rules of the table pay -------------------------------------------

    bool DealerBlackJack() {
        const cHand& d = *st().round.DealerHand;
        return d.Count() >= 2 && ((d.Item(1)->Name == "Ace" && d.Item(2)->Value == 10) ||
                                  (d.Item(2)->Name == "Ace" && d.Item(1)->Value == 10));
    }

    // The result of hand n settled for `stake` (of which `extra` came with a
    // double), from its cards and the dealer's.
    int64_t HandResult(int32_t n, int64_t stake, int64_t extra, bool surrendered) {
        GameState& s = st();
        const cHand& h = *s.round.PlayerHands->Item(n);
        const int32_t handCount = s.round.PlayerHands->Count();
        const bool dBJ = DealerBlackJack();
        const int64_t halfKept = RoundHalfEven(static_cast<double>(stake) / 2.0);
        // Against a dealer BlackJack with a hole card only the first hand's
        // own bet is lost (a double's extra comes back); without one every
        // stake is.
        const int64_t lossToBlackJack = s.rules.noHoleCard ? -stake
                                        : n > 1            ? 0
                                        : h.DoubleDown()   ? -(stake - extra)
                                                           : -stake;
        if (surrendered) return dBJ ? -stake : -(stake - halfKept);
        const int32_t p = Total(h);
        if (handCount == 1 && h.Count() == 2 && p == 21)
            return dBJ && !s.rules.blackjackAlwaysWins ? 0 : static_cast<int64_t>(RoundTo(stake * 2.5, 0)) - stake;
        if (h.HardTotal() > 21) return dBJ ? lossToBlackJack : -stake;
        if (s.rules.sixCardWin && h.Count() == 6) return dBJ ? lossToBlackJack : stake;
        if (dBJ) return lossToBlackJack;
        const int32_t dt = Total(*s.round.DealerHand);
        if (dt > 21 || p > dt) return stake;
        if (p == dt) return (dt < 21 && s.rules.playerLosesTies) ? -stake : 0;
        return -stake;
    }

    static int32_t TwoSevensPay(const cCard* a, const cCard* b) {
        if (!IsSeven(a)) return 0;
        if (!IsSeven(b)) return 3;
        return a->Suit == b->Suit ? 100 : 50;
    }

    // The side bet decided in this action: its win, less the stake.
    int64_t SideBetResult(int32_t stake) {
        GameState& s = st();
        if (s.rules.sideBet == SideBet::OverUnder13) {
            const int32_t total = dealtFirst->Value + dealtSecond->Value;
            const bool won = overUnderTag == 1 ? total > 13 : total < 13;
            return (won ? 2 * stake : 0) - stake;
        }
        // Super Sevens: three sevens top up what the first two paid.
        const cHand* first = s.round.PlayerHands->Item(1);
        int32_t win = 0;
        if (first->Count() == 3 && IsSeven(first->Item(1)) && IsSeven(first->Item(2)) && IsSeven(first->Item(3))) {
            const bool oneSuit =
                first->Item(1)->Suit == first->Item(2)->Suit && first->Item(2)->Suit == first->Item(3)->Suit;
            win = (oneSuit ? 5000 : 500) - sevensCredit;
        }
        return win - stake;
    }

    // --- one action -----------------------------------------------------------------

    void NewGame() {
        GameState& s = st();
        t.table.NewGame();
        roundOpen = false;
        NewShoeSeen();
        lastRemaining = s.Shoe ? s.Shoe->CardsRemaining() : -1;
        countCheckable = true;
        // Players bring different money to the table.
        const int32_t stakes[] = {100, 300, 1000, 5000};
        s.bank.TableBalance = stakes[Pick(dice, 4) - 1];
        s.bank.CurrentBalance = s.bank.TableBalance + 10000;
        bankOffTable = BankOffTable();
    }

    std::string BetweenHands(int choice, bool& dealt) {
        GameState& s = st();
        const bool broke = s.bank.TableBalance < s.table.TableMin && Circle() == 0;
        if (broke && Pick(dice, 2) == 1) {
            NewGame();
            return "NewGame";
        }
        if (choice <= 10) {
            const int32_t chips[] = {1, 5, 25, 100};
            t.game.chips().AdjustPlayersBet(static_cast<int16_t>(Pick(dice, 3) == 1 ? 2 : 1), chips[Pick(dice, 4) - 1]);
            return "AdjustBet";
        }
        if (choice <= 13) {
            t.game.chips().RemoveBetPlayed();
            return "RemoveBet";
        }
        if (choice <= 22) {
            const int side = Pick(dice, 6);
            if (side == 1) t.game.sideBets().ChooseOverUnder(static_cast<int16_t>(Pick(dice, 2)));
            if (side <= 4)
                t.game.sideBets().SideBet_Up();
            else
                t.game.sideBets().SideBet_Down();
            return "SideBet";
        }
        if (choice <= 40) {
            t.game.chips().LayBet();
            return "LayBet";
        }
        StartRound();
        if (choice <= 70)
            t.table.NewHand();
        else
            t.table.DealToPlayer();
        dealt = t.view.Has("status: Playing...");
        if (dealt) roundOpen = true;
        return "Deal";
    }

    void StartRound() {
        GameState& s = st();
        CloseRoundCards();
        t.view.events.clear();
        t.tg.cards.calls.clear();
        roundStartW = W();
        roundBet = s.round.Bet;
        doubledFor = {};
        minTable = s.bank.TableBalance;
        roundChecked = true;
        roundExpected = 0;
        sideStakeAtDeal = s.round.SideBetAmount;
        sevensCredit = 0;
        dealtFirst = dealtSecond = nullptr;
        overUnderTag = t.game.sideBets().OverUnderTag();
    }

    std::string InHand() {
        GameState& s = st();
        const cHand* h = s.round.PlayerHands->Item(s.round.CurrentHand);
        const bool pair = h && h->Count() == 2 && h->Item(1)->Value == h->Item(2)->Value;
        // Splits and doubles at nearly every chance; the rest at random,
        // refused plays included.
        if (pair && t.table.PlayPossible("Ps") && Pick(dice, 10) <= 9) return Split();
        if (h && t.table.PlayPossible("Ds") && s.bank.TableBalance > 0 && Pick(dice, 10) <= 7) return Double();
        if (s.round.InsuranceTaken && s.rules.surrender && Pick(dice, 2) == 1) return Surrender();
        const int a = Pick(dice, 10);
        if (a <= 4) {
            t.table.DealToPlayer();
            return "Hit";
        }
        if (a <= 7) {
            t.table.Stand();
            return "Stand";
        }
        if (a == 8) return Double();
        if (a == 9) return Split();
        return Surrender();
    }

    std::string Split() {
        const int32_t before = st().round.PlayerHands->Count();
        t.table.Split();
        if (st().round.PlayerHands && st().round.PlayerHands->Count() > before) ++splits;
        return "Split";
    }
    std::string Double() {
        t.table.DoubleDown();
        return "Double";
    }
    std::string Surrender() {
        t.table.Surrender();
        return "Surrender";
    }

    // The hands before an action, to tell what it settled.
    std::vector<HandBefore> HandsBefore() {
        std::vector<HandBefore> before;
        GameState& s = st();
        if (!s.round.PlayerHands) return before;
        for (int32_t n = 1; n <= s.round.PlayerHands->Count(); ++n) {
            const cHand* h = s.round.PlayerHands->Item(n);
            before.push_back({h->Bet(), t.table.HandSettled(n), h->DoubleDown()});
        }
        return before;
    }

    bool EventSince(size_t from, const std::string& line) {
        for (size_t i = from; i < t.view.events.size(); ++i)
            if (t.view.events[i] == line) return true;
        return false;
    }

    // What the action settled, by the rules of the table.
    int64_t ExpectedChange(const std::string& what, bool dealt, const std::vector<HandBefore>& before,
                           int32_t tableBefore, int32_t sideBefore, int32_t currentBefore, size_t eventsFrom) {
        GameState& s = st();
        int64_t expected = 0;
        if (dealt) {
            dealtFirst = s.round.PlayerHands->Item(1)->Item(1);
            dealtSecond = s.round.PlayerHands->Item(1)->Item(2);
            if (s.rules.sideBet == SideBet::SuperSevens && sideStakeAtDeal > 0)
                sevensCredit = TwoSevensPay(dealtFirst, dealtSecond);
            expected += sevensCredit;
        }
        for (int32_t n = 1; n <= s.round.PlayerHands->Count(); ++n) {
            const cHand* h = s.round.PlayerHands->Item(n);
            const size_t i = static_cast<size_t>(n) - 1;
            const bool newHand = dealt || i >= before.size();
            // A double is made for the bet, or for the table money when that is less.
            const bool doubledNow = !newHand && !before[i].doubled && h->DoubleDown();
            if (doubledNow) doubledFor[static_cast<size_t>(n)] = std::min(tableBefore, before[i].bet);
            if (!newHand && before[i].settled) continue;
            if (!t.table.HandSettled(n)) continue;
            // The stake the hand was settled for.
            int64_t stake = dealt     ? roundBet
                            : newHand ? before[static_cast<size_t>(currentBefore) - 1].bet
                                      : before[i].bet;
            if (doubledNow) {
                stake += doubledFor[static_cast<size_t>(n)];
                if (s.round.PlayerHands->Count() > 1 && h->HardTotal() > 21) ++doubledSplitBusts;
            }
            const bool surrendered = what == "Surrender" && !s.round.HandInProgress;
            expected += HandResult(n, stake, doubledFor[static_cast<size_t>(n)], surrendered);
        }
        const int32_t insurance = RoundHalfEven(roundBet / 2.0);
        const bool insuranceWon = EventSince(eventsFrom, "status: Won Insurance.");
        if (insuranceWon || EventSince(eventsFrom, "status: Lost Insurance.")) {
            EXPECT_EQ(insuranceWon, DealerBlackJack()) << "insurance settled against the cards\n" << Describe();
            expected += insuranceWon ? 2 * insurance : -insurance;
        }
        const int32_t sideStake = dealt ? sideStakeAtDeal : sideBefore;
        if (sideStake > 0 && s.round.SideBetAmount == 0) {
            expected += SideBetResult(sideStake);
            ++sideBetsSettled;
        }
        return expected;
    }

    void Act() {
        GameState& s = st();
        t.view.answers.clear();
        for (int i = 0; i < 3; ++i) t.view.answers.push_back(Pick(dice, 2) == 1);
        if (!s.GameStarted || Pick(dice, 100) == 1) {
            NewGame();
            return;
        }
        const int64_t before = W();
        const bool inHand = s.round.HandInProgress;
        const int32_t tableBefore = s.bank.TableBalance;
        const int32_t sideBefore = s.round.SideBetAmount;
        const int32_t currentBefore = s.round.CurrentHand;
        const std::vector<HandBefore> handsBefore = inHand ? HandsBefore() : std::vector<HandBefore>{};
        size_t eventsBefore = t.view.events.size();
        bool dealt = false;
        std::string what;
        if (!inHand) {
            what = BetweenHands(Pick(dice, 100), dealt);
            if (what == "NewGame") return;
            if (what == "Deal") eventsBefore = 0;
        } else {
            what = InHand();
        }
        if (what == "Double" && s.round.PlayerHands && s.round.PlayerHands->Item(currentBefore) &&
            s.round.PlayerHands->Item(currentBefore)->DoubleDown())
            ++doubles;
        if (what == "Surrender" && t.view.Has("status: Surrendered")) ++surrenders;
        minTable = std::min<Money>(minTable, std::min<Money>(tableBefore, s.bank.TableBalance));
        ASSERT_TRUE(t.tg.errors.reports.empty()) << what << ": " << t.tg.errors.reports.front();
        ASSERT_GE(s.bank.TableBalance, 0) << what;
        ASSERT_EQ(BankOffTable(), bankOffTable) << "the bank did not follow the table money in " << what << "\n"
                                                << Describe();

        // Shoe rebuilds: the round's cards can no longer be matched to a shoe.
        const int32_t remaining = s.Shoe ? s.Shoe->CardsRemaining() : -1;
        bool rebuilt = false;
        for (size_t i = eventsBefore; i < t.view.events.size(); ++i)
            rebuilt |= t.view.events[i] == "sound: \\shuffle.wav";
        if (rebuilt) {
            NewShoeSeen();
            // Only a rebuild before the first card of a deal leaves every card of
            // the round in the new shoe; an empty shoe may be rebuilt mid-round.
            countCheckable = dealt && lastRemaining >= 30;
        }
        lastRemaining = remaining;
        CheckCards(what);
        if (::testing::Test::HasFatalFailure()) return;

        const bool roundEnded = roundOpen && !s.round.HandInProgress;
        const bool cardsLeft =
            s.round.PlayerHands && s.round.PlayerHands->Count() > 0 && s.round.PlayerHands->Item(1)->Count() >= 2;
        if (dealt || inHand) {
            if (cardsLeft) {
                const int64_t expected =
                    ExpectedChange(what, dealt, handsBefore, tableBefore, sideBefore, currentBefore, eventsBefore);
                ASSERT_EQ(W() - before, expected) << "money moved other than the settlement in " << what << "\n"
                                                  << Describe();
                roundExpected += expected;
                if (roundEnded) {
                    for (int32_t n = 1; n <= s.round.PlayerHands->Count(); ++n)
                        ASSERT_TRUE(t.table.HandSettled(n)) << "hand " << n << " never settled\n" << Describe();
                }
            } else {
                // The round ended and its cards left the table.
                ASSERT_TRUE(roundEnded) << "cards gone in the middle of a round in " << what;
                roundChecked = false;
            }
        } else {
            ASSERT_EQ(W(), before) << "money moved between hands in " << what;
        }
        if (roundEnded) RoundEnded();
        if (t.view.events.size() > 4000) t.view.events.erase(t.view.events.begin(), t.view.events.begin() + 2000);
        if (t.tg.cards.calls.size() > 4000) t.tg.cards.calls.clear();
    }

    void RoundEnded() {
        const int64_t net = W() - roundStartW;
        if (roundChecked) {
            ASSERT_EQ(net, roundExpected) << "round settled wrongly\n" << Describe();
        } else {
            // Every stake of the round came from the table; side bets pay at most 5000.
            const int64_t staked = roundStartW - minTable;
            ASSERT_GE(net, -staked) << "lost more than was staked\n" << Describe();
            ASSERT_LE(net, 2 * staked + roundBet + 5000) << "won more than the stakes allow\n" << Describe();
        }
        roundOpen = false;
        ++hands;
    }

    std::string Describe() {
        GameState& s = st();
        std::string d = "player:";
        if (s.round.PlayerHands)
            for (const auto& h : s.round.PlayerHands->Hands()) {
                for (const auto& c : h->Cards()) d += " " + c->ShortName();
                d += " (bet " + std::to_string(h->Bet()) + (h->DoubleDown() ? " doubled" : "") + ") |";
            }
        d += " dealer:";
        if (s.round.DealerHand)
            for (const auto& c : s.round.DealerHand->Cards()) d += " " + c->ShortName() + (c->FACEUP ? "" : "(down)");
        d += "\nrules:";
        for (const SettingRow* row : SettingRowsOf(SettingsGroup::HouseRules))
            if (std::holds_alternative<RuleCode>(row->field))
                d += " " + std::string(row->key) + "=" + std::to_string(HouseRuleCode(s.rules, row->key));
        d += " letItRide " + std::to_string(s.table.LetItRide) + " bet " + std::to_string(roundBet) + "\n";
        for (const auto& e : t.view.events)
            if (e.rfind("status", 0) == 0 || e.rfind("bal", 0) == 0 || e.rfind("advice", 0) == 0 ||
                e.rfind("question", 0) == 0 || e.rfind("s7", 0) == 0 || e.rfind("ou", 0) == 0)
                d += e + "\n";
        return d;
    }
};

int64_t HandsWanted() {
    if (const char* env = std::getenv("VERDELLE_PROPERTY_HANDS")) return std::atoll(env);
    return 100000;
}

TEST(MoneyProperty, RandomPlayConservesMoneyCardsAndCount) {
    const int64_t wanted = HandsWanted();
    int64_t hands = 0, splits = 0, doubles = 0, doubledSplitBusts = 0, surrenders = 0, sideBets = 0;
    // VERDELLE_PROPERTY_SEED starts at another seed, to replay a failure.
    const char* firstSeed = std::getenv("VERDELLE_PROPERTY_SEED");
    for (uint64_t seed = firstSeed ? std::strtoull(firstSeed, nullptr, 10) : 1; hands < wanted; ++seed) {
        Property p(seed);
        p.RandomRules();
        for (int action = 0; action < 4000 && hands + p.hands < wanted; ++action) {
            p.Act();
            if (::testing::Test::HasFatalFailure() || ::testing::Test::HasNonfatalFailure()) {
                ADD_FAILURE() << "seed " << seed << " after " << p.hands << " hands";
                return;
            }
        }
        hands += p.hands;
        splits += p.splits;
        doubles += p.doubles;
        doubledSplitBusts += p.doubledSplitBusts;
        surrenders += p.surrenders;
        sideBets += p.sideBetsSettled;
    }
    // The plays this test is about did happen, and often.
    EXPECT_GT(splits, hands / 50);
    EXPECT_GT(doubles, hands / 20);
    EXPECT_GT(doubledSplitBusts, 0);
    EXPECT_GT(surrenders, 0);
    EXPECT_GT(sideBets, hands / 10);
    RecordProperty("hands", std::to_string(hands));
    std::printf(
        "played %lld hands: %lld splits, %lld doubles (%lld split hands busted by a double), "
        "%lld surrenders, %lld side bets settled\n",
        static_cast<long long>(hands), static_cast<long long>(splits), static_cast<long long>(doubles),
        static_cast<long long>(doubledSplitBusts), static_cast<long long>(surrenders),
        static_cast<long long>(sideBets));
}

}  // namespace
}  // namespace vd::test
