#include "engine/analysis/TotalValues.h"

#include <algorithm>
#include <limits>

#include "engine/core/PlayCheck.h"

namespace vd::analysis {

namespace {

constexpr double kClosed = std::numeric_limits<double>::quiet_NaN();
constexpr int kBust = 22;

// A hand's total after one more card: soft totals as 100 + total, a bust as kBust.
struct Total {
    int value;
    bool soft;
};

Total Add(Total hand, int rank) {
    const int card = RankValue(rank);
    if (hand.soft) {
        if (hand.value + card <= 21) return {hand.value + card, true};
        return {hand.value + card - 10, false};
    }
    if (rank == kAce && hand.value + 11 <= 21) return {hand.value + 11, true};
    if (hand.value + card > 21) return {kBust, false};
    return {hand.value + card, false};
}

class Player {
public:
    Player(const Rules& rules, int up, const RankCounts& shoe, const DealerProbabilities& dealer) : rules_(rules) {
        RankCounts left = shoe;
        --left[up];
        int cards = 0;
        for (int count : left) cards += count;
        for (int rank = 0; rank < kRanks; ++rank) draw_[rank] = static_cast<double>(left[rank]) / cards;
        blackJack_ = dealer[kDealerBlackJack];
        const bool holeCard = !rules.noHoleCard;
        // With a hole card the dealer's BlackJack costs every play alike:
        // the plays are compared given the dealer has none.
        const double given = holeCard && blackJack_ < 1 ? 1 / (1 - blackJack_) : 1;
        const double blackJackLoss = holeCard ? 0 : blackJack_;
        for (int total = 4; total <= 21; ++total) {
            double value = dealer[kDealerBust] * given - blackJackLoss;
            for (int outcome = kDealer17; outcome <= kDealer21; ++outcome) {
                const int dealerTotal = 17 + outcome - kDealer17;
                const double chance = dealer[outcome] * given;
                if (dealerTotal < total) value += chance;
                if (dealerTotal > total || (dealerTotal == total && rules.playerLosesTies)) value -= chance;
            }
            stand_[total] = value;
        }
        surrender_ = holeCard ? -0.5 : -0.5 * (1 - blackJack_) - blackJack_;
        SolveDrawing();
    }

    double Stand(Total hand) const { return hand.value == kBust ? -1 : stand_[std::max(4, hand.value)]; }
    double Hit(Total hand) const { return (hand.soft ? softHit_ : hardHit_)[hand.value]; }
    double Best(Total hand) const {
        if (hand.value == kBust) return -1;
        return (hand.soft ? softBest_ : hardBest_)[hand.value];
    }
    double Surrender() const { return surrender_; }
    double Chance(int rank) const { return draw_[rank]; }

    double Double(Total hand) const {
        double value = 0;
        for (int rank = 0; rank < kRanks; ++rank) value += draw_[rank] * 2 * Stand(Add(hand, rank));
        return value;
    }
    // Index plays are the plays of a hand's first two cards, so a soft
    // total is a hand holding an Ace.
    bool CanDouble(Total hand) const {
        HandShape shape;
        shape.cards = 2;
        shape.hardTotal = hand.soft ? hand.value - 10 : hand.value;
        shape.holdsAce = hand.soft;
        return Allows(rules_, shape, vd::Play::Double);
    }

private:
    double HitValue(Total hand) const {
        double value = 0;
        for (int rank = 0; rank < kRanks; ++rank) value += draw_[rank] * Best(Add(hand, rank));
        return value;
    }
    // Hard totals of 11 and more draw to hard totals only, soft totals to
    // higher soft totals or hard totals of 12 and more, the rest to anything.
    void SolveDrawing() {
        auto solve = [&](Total hand) {
            const double hit = HitValue(hand);
            (hand.soft ? softHit_ : hardHit_)[hand.value] = hit;
            (hand.soft ? softBest_ : hardBest_)[hand.value] = std::max(hit, Stand(hand));
        };
        for (int total = 21; total >= 11; --total) solve({total, false});
        for (int total = 21; total >= 12; --total) solve({total, true});
        for (int total = 10; total >= 2; --total) solve({total, false});
    }

    const Rules& rules_;
    std::array<double, kRanks> draw_{};
    double blackJack_ = 0;
    double surrender_ = 0;
    std::array<double, 22> stand_{}, hardHit_{}, softHit_{}, hardBest_{}, softBest_{};
};

TotalValues::Plays TwoCardPlays(const Rules& rules, const Player& player, Total hand) {
    TotalValues::Plays plays;
    plays.fill(kClosed);
    plays[static_cast<int>(IndexAction::Stand)] = player.Stand(hand);
    plays[static_cast<int>(IndexAction::Hit)] = player.Hit(hand);
    if (player.CanDouble(hand)) plays[static_cast<int>(IndexAction::Double)] = player.Double(hand);
    if (rules.surrender) plays[static_cast<int>(IndexAction::Surrender)] = player.Surrender();
    return plays;
}

Total PairTotal(int first, int second) {
    if (first == kAce && second == kAce) return {12, true};
    if (first == kAce || second == kAce) return {11 + RankValue(first == kAce ? second : first), true};
    return {RankValue(first) + RankValue(second), false};
}

// A split hand's value once its second card came and no resplit follows.
double SplitHandValue(const Rules& rules, const Player& player, int pair, int second) {
    const Total hand = PairTotal(pair, second);
    if (pair == kAce && !rules.drawToSplitAces) return player.Stand(hand);
    double value = player.Best(hand);
    if (rules.doubleAfterSplit && player.CanDouble(hand)) value = std::max(value, player.Double(hand));
    return value;
}

// The split's value over all its hands: each hand waits for its second card;
// a pair card makes it two hands again while the rules allow more hands.
double SplitValue(const Rules& rules, const Player& player, int pair) {
    const double pairCard =
        pair == kTen && !rules.splitByValue ? player.Chance(kTen) / 4 : player.Chance(pair);  // tens of one rank
    double others = 0;
    for (int rank = 0; rank < kRanks; ++rank) others += player.Chance(rank) * SplitHandValue(rules, player, pair, rank);
    const double pairHand = SplitHandValue(rules, player, pair, pair);
    others -= pairCard * pairHand;
    const int maxHands = pair == kAce && !rules.resplitAces ? 2 : rules.maxSplits + 1;
    // value[hands][waiting]: what the waiting hands bring, with `hands` in play.
    std::array<std::array<double, 8>, 8> value{};
    for (int hands = maxHands; hands >= 2; --hands)
        for (int waiting = 1; waiting <= hands; ++waiting) {
            const double rest = value[hands][waiting - 1];
            double next = others + (1 - pairCard) * rest;
            if (hands < maxHands)
                next += pairCard * value[hands + 1][waiting + 1];
            else
                next += pairCard * (pairHand + rest);
            value[hands][waiting] = next;
        }
    return value[2][2];
}

}  // namespace

TotalValues ValueTotals(const Rules& rules, int up, const RankCounts& shoe, const DealerProbabilities& dealer) {
    const Player player(rules, up, shoe, dealer);
    TotalValues values;
    for (int total = 4; total <= 21; ++total) values.hard[total] = TwoCardPlays(rules, player, {total, false});
    for (int total = 12; total <= 21; ++total) values.soft[total] = TwoCardPlays(rules, player, {total, true});
    for (int pair = 0; pair < kRanks; ++pair) {
        values.pair[pair] = TwoCardPlays(rules, player, PairTotal(pair, pair));
        values.pair[pair][static_cast<int>(IndexAction::Split)] = SplitValue(rules, player, pair);
    }
    if (up == kAce) {
        double left = 0;
        for (int rank = 0; rank < kRanks; ++rank) left += shoe[rank] - (rank == up ? 1 : 0);
        values.insurance = 3 * shoe[kTen] / left - 1;
    }
    return values;
}

}  // namespace vd::analysis
