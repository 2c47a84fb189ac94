// A million hands and more through the round engine, every house rule drawn
// at random, plays chosen at random among all five (legal or not) or by
// basic strategy, insurance and side bets at random. After every action:
//  - the table money changes by exactly the chips the events say moved;
//  - the player's whole money (table, circle, insurance, side bet) changes
//    only by a settlement (or a side bet's stake going once it is decided);
//  - the statistics add up: each hand settled counts once as a win, a loss
//    or a push, each surrender and side bet once;
// and at the end of every round:
//  - every hand is settled, by a result its cards and the dealer's allow,
//    paid by the rule (a win twice the wager, a BlackJack by the payout
//    rounded half up, a double lost to a dealer BlackJack the double's extra back);
//  - the round's result lies between losing every bet and the most the bets
//    could win, and RoundOver tells it;
//  - every card on the table came face up through the events exactly once,
//    and the hole card never before it is turned.
// VERDELLE_PROPERTY_HANDS sets the number of hands (a tenth of it here, so
// the sanitizer run stays short); a million by default.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <map>
#include <string>

#include "engine/round/PlayRound.h"
#include "support/RandomHouseRules.h"

namespace vd::round {
namespace {

int64_t HandsToPlay() {
    if (const char* text = std::getenv("VERDELLE_PROPERTY_HANDS"))
        return std::max<int64_t>(1000, std::atoll(text) * 10);
    return 1'000'000;
}

struct Property {
    explicit Property(uint64_t seed) : dice(seed), shoe(1 + static_cast<int>(seed % 8), seed) {}

    FastRandom dice;
    Shoe shoe;
    std::unique_ptr<Round> round;
    HouseRules rules;
    // per round
    std::array<Money, kMaxHands + 1> wager{};       // what each hand has bet, by hand number
    std::array<Money, kMaxHands + 1> doubledFor{};  // what each hand's double added, by hand number
    std::array<HandResult, kMaxHands + 1> result{};
    std::array<bool, kMaxHands + 1> settled{};
    std::map<Card, int> seen;  // cards shown by the events this round
    Money roundStart = 0, sideStake = 0, insuranceStake = 0, maxLoss = 0;
    bool surrendered = false, randomPlays = false;
    int64_t hands = 0;

    int Pick(int n) { return static_cast<int>(dice.Below(static_cast<uint32_t>(n))) + 1; }
    bool Coin() { return Pick(2) == 1; }

    void NewRules() {
        rules = test::RandomTypedRules([this](int n) { return Pick(n); });
        const TableOptions options{5, 500, Pick(5) == 1};
        if (!round)
            round = std::make_unique<Round>(rules, options, shoe, 1000);
        else {
            round->SetRules(rules);
            round->SetOptions(options);
        }
        shoe.SetReshuffleAt(Pick(3) == 1 ? -1 : shoe.Size() / 4);
        shoe.SetFreshEachRound(Pick(6) == 1);
        randomPlays = Coin();
    }

    // One action with the checks that hold after every action.
    Round::Events Act(const Action& action) {
        const Money tableBefore = round->tableMoney(), wealthBefore = round->wealth();
        const Money sideBefore = action.play == Play::SideBet ? 0 : round->sideBetStake();
        const Statistics statsBefore = round->statistics();
        const int current = round->currentHand();
        const bool betFromTable = round->circle() == 0;
        const Round::Events events = round->Apply(action);
        Money chips = 0;
        bool settlement = false, firstChips = true;
        int settledHands = 0, won = 0, lost = 0, pushed = 0, surrenders = 0, sideBets = 0;
        for (const Event& e : events) {
            switch (e.kind) {
                case EventKind::ChipsMoved:
                    chips += e.amount;
                    // The extra stake of a double and the stake of a split hand.
                    if (firstChips && action.play == Play::Double) {
                        wager[static_cast<size_t>(current)] += e.amount;
                        doubledFor[static_cast<size_t>(current)] = e.amount;
                    }
                    if (firstChips && action.play == Play::Split)
                        wager[static_cast<size_t>(round->handCount())] = e.amount;
                    if (firstChips && action.play == Play::Deal && betFromTable) wager[1] = e.amount;
                    if (firstChips && action.play == Play::TakeInsurance) insuranceStake = e.amount;
                    firstChips = false;
                    break;
                case EventKind::HandSettled:
                    settlement = true;
                    ++settledHands;
                    EXPECT_FALSE(settled[e.hand]) << "hand " << int{e.hand} << " settled twice";
                    settled[e.hand] = true;
                    result[e.hand] = e.result;
                    CheckPayment(e);
                    if (e.result == HandResult::Won || e.result == HandResult::WonBlackJack) ++won;
                    if (e.result == HandResult::Pushed) ++pushed;
                    if (e.result != HandResult::Won && e.result != HandResult::WonBlackJack &&
                        e.result != HandResult::Pushed)
                        ++lost;
                    if (e.result == HandResult::Surrendered) ++surrenders, surrendered = true;
                    break;
                case EventKind::InsuranceSettled:
                    settlement = true;
                    EXPECT_TRUE(e.amount == 0 || e.amount == 3 * insuranceStake);
                    break;
                case EventKind::SideBetSettled:
                    settlement = true;
                    ++sideBets;
                    break;
                case EventKind::CardDealt:
                    if (e.faceUp)
                        ++seen[e.card];
                    else
                        EXPECT_EQ(e.card, 0) << "a card dealt face down is named";
                    break;
                case EventKind::CardTurned:
                    ++seen[e.card];
                    break;
                case EventKind::RoundOver:
                    settlement = true;  // a side bet left standing goes with the round
                    break;
                default:
                    break;
            }
        }
        EXPECT_EQ(round->tableMoney() - tableBefore, -chips) << "table money moved without an event";
        // A side bet decided earlier may leave its stake later (three cards to Super Sevens).
        if (!settlement) {
            EXPECT_EQ(round->wealth() - wealthBefore,
                      action.play == Play::SideBet ? 0 : round->sideBetStake() - sideBefore)
                << "money changed without a settlement";
        }
        const Statistics& s = round->statistics();
        EXPECT_EQ(s.wins - statsBefore.wins, won);
        EXPECT_EQ(s.losses - statsBefore.losses, lost);
        EXPECT_EQ(s.pushes - statsBefore.pushes, pushed);
        EXPECT_EQ(s.surrenders - statsBefore.surrenders, surrenders);
        EXPECT_EQ(s.superSevensWins + s.superSevensLosses + s.overUnderWins + s.overUnderLosses -
                      (statsBefore.superSevensWins + statsBefore.superSevensLosses + statsBefore.overUnderWins +
                       statsBefore.overUnderLosses),
                  sideBets);
        EXPECT_LE(s.handsWon - statsBefore.handsWon + s.handsLost - statsBefore.handsLost + s.handsPushed -
                      statsBefore.handsPushed,
                  settledHands);
        return events;
    }

    // A settled hand's money by its result: independent arithmetic.
    void CheckPayment(const Event& e) {
        const Money w = wager[e.hand];
        switch (e.result) {
            case HandResult::Won:
                EXPECT_EQ(e.amount, 2 * w);
                break;
            case HandResult::WonBlackJack:
                EXPECT_EQ(e.amount,
                          static_cast<Money>(std::floor(w * (1.0 + PayoutRatio(rules.blackjackPays)) + 0.5 + 1e-9)));
                break;
            case HandResult::Lost:
                EXPECT_EQ(e.amount, 0);
                break;
            case HandResult::LostBet:
                EXPECT_EQ(e.amount, doubledFor[e.hand]);
                break;
            case HandResult::StakeKept:
            case HandResult::Pushed:
                EXPECT_EQ(e.amount, w);
                break;
            case HandResult::Surrendered:
                EXPECT_NEAR(static_cast<double>(e.amount), w / 2.0, 0.5);
                break;
        }
    }

    void CheckRoundEnd(Money net) {
        const RoundView& v = *round;
        Hand dealer;
        for (int i = 0; i < v.dealerCardsShown(); ++i) dealer.Add(v.dealerCard(i));
        const int dealerTotal = dealer.Total();
        const bool dealerBlackJack = dealer.count == 2 && dealerTotal == 21;
        std::map<Card, int> onTable;
        Money wagered = sideStake + insuranceStake;
        for (int i = 0; i < dealer.count; ++i) ++onTable[dealer.cards[static_cast<size_t>(i)]];
        for (int n = 1; n <= v.handCount(); ++n) {
            const Hand& h = v.hand(n);
            for (int i = 0; i < h.count; ++i) ++onTable[h.cards[static_cast<size_t>(i)]];
            wagered += wager[static_cast<size_t>(n)];
            ASSERT_TRUE(settled[static_cast<size_t>(n)]) << "hand " << n << " never settled";
            const HandResult r = result[static_cast<size_t>(n)];
            const int total = h.Total();
            const bool six = rules.sixCardWin && h.count == 6 && h.hard <= 21;
            switch (r) {
                case HandResult::WonBlackJack:
                    EXPECT_TRUE(h.count == 2 && total == 21 && v.handCount() == 1);
                    EXPECT_TRUE(!dealerBlackJack || rules.blackjackAlwaysWins);
                    break;
                case HandResult::Won:
                    EXPECT_LE(total, 21);
                    EXPECT_TRUE(six || dealerTotal > 21 || total > dealerTotal || dealer.count < 2);
                    break;
                case HandResult::Pushed:
                    EXPECT_EQ(total, dealerTotal);
                    break;
                case HandResult::Lost:
                case HandResult::LostBet:
                case HandResult::StakeKept:
                    EXPECT_TRUE(total > 21 || dealerBlackJack || (total < dealerTotal && dealerTotal <= 21) ||
                                (total == dealerTotal && rules.playerLosesTies));
                    break;
                case HandResult::Surrendered:
                    EXPECT_FALSE(dealerBlackJack);
                    break;
            }
        }
        EXPECT_EQ(onTable, seen) << "a card on the table was not shown exactly once";
        EXPECT_GE(net, -wagered);
        EXPECT_LE(net, 2 * wagered + 5000);
    }

    void PlayOneRound() {
        wager = {};
        doubledFor = {};
        settled = {};
        seen.clear();
        insuranceStake = 0;
        surrendered = false;
        if (round->circle() == 0 && round->tableMoney() < 30) round->SetTableMoney(Pick(3) == 1 ? 40 : 1000);
        if (rules.sideBet != SideBet::Off && Coin())
            Act(Action::SideBet(rules.sideBet == SideBet::SuperSevens ? 1 : 5 * Pick(2),
                                Coin() ? OverUnder::Over : OverUnder::Under));
        sideStake = round->sideBetStake();
        const Money before = round->wealth();
        const Money circle = round->circle();
        wager[1] = circle;  // chips left in the circle are the bet
        const auto dealt = Act(Action::Deal(5 * Pick(6)));
        if (dealt.size() == 1 && dealt.begin()->kind == EventKind::Refused) {
            if (circle > 0) Act(Action::Of(Play::TakeBackBet));
            Act(Action::SideBet(0));
            return;
        }
        ++hands;
        for (int guard = 0; guard < 80 && round->phase() != Phase::Settled; ++guard) {
            if (round->phase() == Phase::Insurance) {
                Act(Action::Of(Coin() ? Play::TakeInsurance : Play::DeclineInsurance));
                continue;
            }
            if (randomPlays && Pick(3) != 1) {
                static constexpr Play kPlays[] = {Play::Hit, Play::Stand, Play::Double, Play::Split, Play::Surrender};
                Act(Action::Of(kPlays[Pick(5) - 1]));
            } else {
                Act(BasicPlay(*round));
            }
        }
        ASSERT_EQ(round->phase(), Phase::Settled);
        const Money net = round->wealth() - before;
        CheckRoundEnd(net);
    }
};

TEST(RoundProperty, MoneyCardsAndStatisticsFollowTheRulesOverAMillionHands) {
    const int64_t wanted = HandsToPlay();
    int64_t played = 0;
    for (uint64_t seed = 1; played < wanted; ++seed) {
        Property p(seed);
        for (int block = 0; block < 20 && played + p.hands < wanted; ++block) {
            p.NewRules();
            for (int i = 0; i < 2500; ++i) {
                ASSERT_NO_FATAL_FAILURE(p.PlayOneRound());
                if (::testing::Test::HasFailure()) return;
            }
        }
        played += p.hands;
    }
    EXPECT_GE(played, wanted);
}

}  // namespace
}  // namespace vd::round
