#include "engine/analysis/PlayValues.h"

#include <cmath>
#include <limits>
#include <memory>
#include <stdexcept>
#include <unordered_map>

#include "engine/analysis/DealerGraph.h"
#include "engine/analysis/ExactAnalyzer.h"
#include "engine/analysis/HandSpace.h"
#include "engine/analysis/Parallel.h"
#include "engine/analysis/SplitValue.h"
#include "engine/analysis/UpCardModel.h"
#include "engine/core/PlayCheck.h"

namespace vd::analysis {

namespace {

constexpr double kNotAllowed = std::numeric_limits<double>::quiet_NaN();
constexpr int kRowsPerTask = 256;

// The rows of dealer probabilities for the cards each hand of the trees drew.
class DealerRows {
public:
    // `extra`: cards out of the shoe besides those the hands drew (-1: one put back).
    void Add(const HandSpace& space, std::vector<int32_t>& rows, bool oneCardEach, const RankCounts& extra = {}) {
        rows.assign(space.Size(), -1);
        for (int i = 0; i < space.Size(); ++i) {
            const HandNode& node = space[i];
            if (node.count < 2 || (oneCardEach && node.count != 2)) continue;
            RankCounts drawn{};
            uint64_t key = 0;
            for (int rank = 0; rank < kRanks; ++rank) {
                drawn[rank] = node.cards[rank] - space.Start()[rank] + extra[rank];
                key = key * 64 + static_cast<uint64_t>(drawn[rank] + 1);  // a card put back is -1
            }
            auto [found, added] = index_.try_emplace(key, static_cast<int32_t>(drawn_.size()));
            if (added) drawn_.push_back(drawn);
            rows[i] = found->second;
        }
    }

    std::vector<DealerProbabilities> Compute(const Rules& rules, int up, const Shoe& shoe, int threads,
                                             std::stop_token stop) const {
        const DealerGraph graph(up, rules.hitSoft17, shoe.counts);
        std::vector<DealerProbabilities> dealer(drawn_.size());
        const int rows = static_cast<int>(drawn_.size());
        const int tasks = (rows + kRowsPerTask - 1) / kRowsPerTask;
        ParallelFor(tasks, threads, stop, [&](int task) {
            std::array<RankCounts, DealerGraph::kLanes> shoes;
            const int end = std::min(rows, (task + 1) * kRowsPerTask);
            for (int row = task * kRowsPerTask; row < end; row += DealerGraph::kLanes) {
                const int count = std::min(DealerGraph::kLanes, end - row);
                for (int lane = 0; lane < count; ++lane)
                    for (int rank = 0; rank < kRanks; ++rank)
                        shoes[lane][rank] = std::max(0, shoe.counts[rank] - drawn_[row + lane][rank]);
                graph.Evaluate(shoes.data(), count, &dealer[row]);
            }
        });
        return dealer;
    }

private:
    std::vector<RankCounts> drawn_;
    std::unordered_map<uint64_t, int32_t> index_;
};

struct Facts {
    RankCounts held{};
    int hard = 0;
    bool natural = false;
    bool pair = false;
    bool splitAce = false;  // a hand of split Aces that takes no more cards
};

Facts Examine(const Rules& rules, const HandInPlay& hand) {
    if (hand.cards.size() < 2) throw std::invalid_argument("a hand needs two cards or more");
    if (hand.up < 0 || hand.up >= kRanks) throw std::invalid_argument("no such up card");
    if (hand.hands < 1 || hand.hands > rules.maxSplits + 1)
        throw std::invalid_argument("more hands than the rules allow");
    Facts facts;
    for (int rank : hand.cards) {
        if (rank < 0 || rank >= kRanks) throw std::invalid_argument("no such card");
        ++facts.held[rank];
        facts.hard += RankValue(rank);
    }
    if (facts.hard > 21) throw std::invalid_argument("the hand is over 21");
    const bool twoCards = hand.cards.size() == 2;
    facts.natural = twoCards && hand.hands == 1 && facts.held[kAce] == 1 && facts.held[kTen] == 1;
    facts.pair = twoCards && hand.cards[0] == hand.cards[1] &&
                 (hand.cards[0] != kTen || rules.splitByValue || hand.tensOfOneRank);
    facts.splitAce = hand.hands > 1 && hand.cards[0] == kAce && !rules.drawToSplitAces;
    return facts;
}

// What the rules look at in the hand, as the table sees it.
HandShape ShapeOf(const HandInPlay& hand, const Facts& facts) {
    HandShape shape;
    shape.cards = static_cast<int>(hand.cards.size());
    shape.hardTotal = facts.hard;
    shape.holdsAce = facts.held[kAce] > 0;
    shape.firstCardAce = hand.cards[0] == kAce;
    shape.sameValue = shape.cards >= 2 && hand.cards[0] == hand.cards[1];
    shape.sameRank = shape.sameValue && (hand.cards[0] != kTen || hand.tensOfOneRank);
    shape.handCount = hand.hands;
    return shape;
}

bool SplitAllowed(const Rules& rules, const HandInPlay& hand, const Facts& facts) {
    return Allows(rules, ShapeOf(hand, facts), vd::Play::Split);
}

// The most hands this pair can become, its own two included.
int PairMaxHands(const Rules& rules, const HandInPlay& hand) {
    if (hand.cards[0] == kAce && !rules.resplitAces) return 2;
    return rules.maxSplits + 1 - (hand.hands - 1);
}

std::vector<PlayValue> Collect(const UpCardModel& model, const RootValues& joint, double blackJack, bool firstHand) {
    RootValues shown = model.ToRoundValues(joint, blackJack, firstHand);
    if (model.Peeked() && blackJack < 1) {
        // The dealer looked: no BlackJack. Joint values become values given that.
        for (double* value : {&shown.stand, &shown.hit, &shown.dbl, &shown.split})
            *value = (*value + (firstHand ? blackJack : 0)) / (1 - blackJack);
        if (!std::isnan(shown.surrender)) shown.surrender = -0.5;
    }
    std::vector<PlayValue> plays;
    const std::pair<Play, double> all[] = {{Play::Stand, shown.stand},
                                           {Play::Hit, shown.hit},
                                           {Play::Double, shown.dbl},
                                           {Play::Split, shown.split},
                                           {Play::Surrender, shown.surrender}};
    for (const auto& [play, value] : all)
        if (!std::isnan(value)) plays.push_back({play, value});
    return plays;
}

// The split's value (ExactAnalyzer.h): its hands play the best play of an
// unsplit hand of the same cards. `rows` holds the split hands' rows per
// level, then those of the unsplit hands.
double SplitHandsValue(const UpCardModel& model, const HandSpace& space, const std::vector<std::vector<int32_t>>& rows,
                       const std::vector<DealerProbabilities>& dealer, const SplitShoe& shoe, bool oneCardEach) {
    const int pair = shoe.pairRank;
    std::vector<HandTree> trees;
    for (size_t level = 0; level + 1 < rows.size(); ++level) {
        RankCounts extra{};
        extra[pair] = static_cast<int>(level);
        trees.push_back(HandTree{&space, extra, &rows[level], pair, oneCardEach});
    }
    RankCounts back{};
    back[pair] = -1;
    const HandTree unsplit{&space, back, &rows.back(), -1, false};
    TreeValues choice;
    model.SolveOptimal(unsplit, dealer, choice);
    std::vector<int> sameHand(space.Size());
    for (int i = 0; i < space.Size(); ++i) sameHand[i] = i;
    std::vector<Play> plays;
    model.ChoosePlays(trees[0], sameHand, choice, plays);
    SplitHandValues values(trees.size());
    for (size_t level = 0; level < trees.size(); ++level) {
        TreeValues fixed;
        model.SolveFixed(trees[level], dealer, plays, fixed);
        for (int rank = 0; rank < kRanks; ++rank) {
            const int node = space[0].next[rank];
            const double value = node >= 0 ? fixed.best[node] : 0.0;
            values[level][rank] = std::isnan(value) ? 0.0 : value;
        }
    }
    return SplitValue(shoe, values);
}

// The shoe must hold the cards for the dealer to finish against the hand as
// it stands; otherwise no value means anything.
void CheckDealerCanFinish(const DealerProbabilities& outcomes) {
    double total = 0;
    for (double chance : outcomes) total += chance;
    if (!(total > 1 - 1e-9)) throw std::invalid_argument("too few cards are left for the dealer to finish the hand");
}

}  // namespace

std::optional<std::vector<PlayValue>> ValuePlays(const Rules& rules, const HandInPlay& hand, std::stop_token stop,
                                                 int threads) {
    CheckRules(rules);
    const Facts facts = Examine(rules, hand);
    const HandSpace space(facts.held, hand.shoe.counts);
    std::vector<int32_t> mainRows;
    DealerRows rows;
    rows.Add(space, mainRows, facts.splitAce);

    const bool split = SplitAllowed(rules, hand, facts);
    const int pair = hand.cards[0];
    RankCounts one{};
    one[pair] = 1;
    std::unique_ptr<HandSpace> splitSpace;
    const bool oneCardEach = pair == kAce && !rules.drawToSplitAces;
    const int maxHands = split ? PairMaxHands(rules, hand) : 2;
    // Per level (SplitValue.h) the rows of the split hands.
    std::vector<std::vector<int32_t>> splitRows;
    if (split) {
        // Room for the other pair card too, which the unsplit hands below may draw.
        RankCounts available = hand.shoe.counts;
        ++available[pair];
        splitSpace = std::make_unique<HandSpace>(one, available);
        const int levels = std::min(SplitLevels(maxHands), hand.shoe.counts[pair] + 1);
        splitRows.resize(levels + 1);
        for (int level = 0; level < levels; ++level) {
            RankCounts extra{};
            extra[pair] = level;
            rows.Add(*splitSpace, splitRows[level], oneCardEach, extra);
        }
        // The same hands unsplit, from the shoe with the other pair card in it:
        // their best plays are the split hands' plays.
        RankCounts back{};
        back[pair] = -1;
        rows.Add(*splitSpace, splitRows.back(), false, back);
    }
    const std::vector<DealerProbabilities> dealer = rows.Compute(rules, hand.up, hand.shoe, threads, stop);
    if (stop.stop_requested()) return std::nullopt;
    CheckDealerCanFinish(dealer[static_cast<size_t>(mainRows[0])]);

    const UpCardModel model(rules, hand.up, hand.shoe.counts);
    const bool splitHand = hand.hands > 1;
    const HandTree tree{&space, {}, &mainRows, splitHand ? pair : -1, facts.splitAce};
    const double blackJack = model.DealerBlackJackChance(tree, 0);
    if (facts.natural) {
        const double value = model.Peeked() ? PayoutRatio(rules.blackjackPays) : model.NaturalValue(blackJack);
        return std::vector<PlayValue>{{Play::Stand, value}};
    }
    TreeValues values;
    model.SolveOptimal(tree, dealer, values);
    RootValues joint{values.stand[0], values.hit[0], values.dbl[0], kNotAllowed, kNotAllowed};
    if (Allows(rules, ShapeOf(hand, facts), vd::Play::Surrender)) joint.surrender = 0;
    if (split) {
        SplitShoe splitShoe;
        splitShoe.left = hand.shoe.counts;
        splitShoe.pairRank = pair;
        splitShoe.pairCards = hand.shoe.counts[pair];
        if (pair == kTen && !rules.splitByValue)
            splitShoe.pairCards = std::max(0.0, (hand.shoe.counts[kTen] + 2) / 4.0 - 2);
        splitShoe.maxHands = maxHands;
        joint.split = SplitHandsValue(model, *splitSpace, splitRows, dealer, splitShoe, oneCardEach);
    }
    return Collect(model, joint, blackJack, hand.hands == 1);
}

}  // namespace vd::analysis
