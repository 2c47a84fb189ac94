#include "engine/analysis/UpCardModel.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/PlayCheck.h"

namespace vd::analysis {

namespace {

constexpr double kNotAllowed = std::numeric_limits<double>::quiet_NaN();

double MaxAllowed(std::initializer_list<double> values) {
    double best = kNotAllowed;
    for (double value : values)
        if (!std::isnan(value) && (std::isnan(best) || value > best)) best = value;
    return best;
}

}  // namespace

double RootValues::Best() const { return MaxAllowed({stand, hit, dbl, split, surrender}); }

UpCardModel::UpCardModel(const Rules& rules, int upRank, const RankCounts& shoe)
    : rules_(rules), up_(upRank), shoe_(shoe) {
    shoeTotal_ = 0;
    for (int n : shoe_) shoeTotal_ += n;
    blackJackRank_ = upRank == kAce ? kTen : upRank == kTen ? kAce : -1;
    const bool underAce = rules.peek != Peek::Never && upRank == kAce;
    const bool underTen = rules.peek == Peek::UnderAceOrTen && upRank == kTen;
    peeked_ = !rules.noHoleCard && (underAce || underTen);
    for (int total = 0; total <= 21; ++total) {
        for (int dealerTotal = 17; dealerTotal <= 21; ++dealerTotal) {
            double pay = total > dealerTotal ? 1 : total < dealerTotal ? -1 : 0;
            if (total == dealerTotal && total < 21 && rules.playerLosesTies) pay = -1;
            payoff_[total][kDealer17 + dealerTotal - 17] = pay;
        }
        payoff_[total][kDealerBust] = 1;
        // With a hole card the BlackJack's cost is counted once, at the root.
        payoff_[total][kDealerBlackJack] = rules.noHoleCard ? -1 : 0;
    }
}

bool UpCardModel::InTree(const HandTree& tree, int hand) const { return (*tree.dealerRow)[hand] >= 0; }

UpCardModel::Removed UpCardModel::RemovedBy(const HandTree& tree, int hand) const {
    const HandNode& node = (*tree.space)[hand];
    Removed removed{tree.extra, 0};
    for (int rank = 0; rank < kRanks; ++rank) {
        removed.cards[rank] += node.cards[rank] - tree.space->Start()[rank];
        removed.count += removed.cards[rank];
    }
    return removed;
}

double UpCardModel::NoBlackJackChance(const Removed& removed, int extraRank) const {
    if (rules_.noHoleCard || blackJackRank_ < 0) return 1;
    const int cards = shoeTotal_ - removed.count - (extraRank >= 0 ? 1 : 0);
    if (cards <= 0) return 1;
    const int blackJackCards = shoe_[blackJackRank_] - removed.cards[blackJackRank_] - (extraRank == blackJackRank_);
    return 1 - static_cast<double>(std::max(blackJackCards, 0)) / cards;
}

std::array<double, kRanks> UpCardModel::DrawChances(const HandTree& tree, int hand) const {
    std::array<double, kRanks> chances{};
    const Removed removed = RemovedBy(tree, hand);
    const int cards = shoeTotal_ - removed.count;
    if (cards <= 0) return chances;
    for (int rank = 0; rank < kRanks; ++rank)
        chances[rank] = static_cast<double>(std::max(shoe_[rank] - removed.cards[rank], 0)) / cards;
    return chances;
}

double UpCardModel::DealerBlackJackChance(const HandTree& tree, int hand) const {
    if (blackJackRank_ < 0) return 0;
    const Removed removed = RemovedBy(tree, hand);
    const int cards = shoeTotal_ - removed.count;
    if (cards <= 0) return 0;
    return static_cast<double>(std::max(shoe_[blackJackRank_] - removed.cards[blackJackRank_], 0)) / cards;
}

double UpCardModel::Stand(const HandNode& hand, const DealerProbabilities& dealer) const {
    const double* pay = payoff_[hand.Total()];
    double value = 0;
    for (int o = 0; o < kDealerOutcomes; ++o) value += pay[o] * dealer[o];
    return value;
}

double UpCardModel::Hit(const HandTree& tree, int hand, const Removed& removed, const std::vector<double>& next) const {
    const HandNode& node = (*tree.space)[hand];
    const int cards = shoeTotal_ - removed.count;
    if (cards <= 0) return kNotAllowed;
    double value = 0;
    for (int rank = 0; rank < kRanks; ++rank) {
        const int left = shoe_[rank] - removed.cards[rank];
        if (left <= 0) continue;
        const int child = node.next[rank];
        double outcome = 0;
        if (child == HandNode::kBust) {
            outcome = -NoBlackJackChance(removed, rank);
        } else if (child == HandNode::kUnavailable) {
            continue;
        } else if (rules_.sixCardWin && (*tree.space)[child].count == 6) {
            outcome = NoBlackJackChance(removed, rank);
        } else {
            outcome = next[child];
        }
        value += outcome * left;
    }
    return value / cards;
}

double UpCardModel::Double(const HandTree& tree, int hand, const Removed& removed,
                           const std::vector<double>& stand) const {
    const HandNode& node = (*tree.space)[hand];
    const int cards = shoeTotal_ - removed.count;
    if (cards <= 0) return kNotAllowed;
    double value = 0;
    for (int rank = 0; rank < kRanks; ++rank) {
        const int left = shoe_[rank] - removed.cards[rank];
        if (left <= 0) continue;
        const int child = node.next[rank];
        if (child == HandNode::kUnavailable) continue;
        const double outcome = child == HandNode::kBust ? -NoBlackJackChance(removed, rank) : stand[child];
        value += outcome * left;
    }
    return 2 * value / cards;
}

bool UpCardModel::CanDouble(const HandNode& hand, bool splitHand, bool oneCardEach) const {
    // A double on 21 can only lose value: it is never weighed.
    if (hand.count < 2 || hand.Total() == 21) return false;
    HandShape shape;
    shape.cards = hand.count;
    shape.hardTotal = hand.hard;
    shape.holdsAce = hand.ace;
    shape.handCount = splitHand ? 2 : 1;
    shape.firstCardAce = oneCardEach;  // only split Aces take one card each
    return Allows(rules_, shape, vd::Play::Double);
}

void UpCardModel::SolveOptimal(const HandTree& tree, const std::vector<DealerProbabilities>& dealer,
                               TreeValues& values) const {
    const int size = tree.space->Size();
    for (auto* column : {&values.stand, &values.hit, &values.dbl, &values.best}) column->assign(size, kNotAllowed);
    const bool splitHand = tree.pairRank >= 0;
    for (int i = size - 1; i >= 0; --i) {
        if (!InTree(tree, i)) continue;
        const HandNode& node = (*tree.space)[i];
        const double stand = Stand(node, dealer[(*tree.dealerRow)[i]]);
        values.stand[i] = stand;
        if (tree.oneCardEach || node.Total() == 21) {
            values.best[i] = stand;
            continue;
        }
        const Removed removed = RemovedBy(tree, i);
        values.hit[i] = Hit(tree, i, removed, values.best);
        if (CanDouble(node, splitHand, tree.oneCardEach)) values.dbl[i] = Double(tree, i, removed, values.stand);
        values.best[i] = MaxAllowed({stand, values.hit[i], values.dbl[i]});
    }
}

double UpCardModel::PlayValue(const HandTree& tree, int hand, Play play, const TreeValues& optimal,
                              const std::vector<double>& values) const {
    switch (play) {
        case Play::Hit:
            if ((*tree.space)[hand].Total() == 21 || tree.oneCardEach) return optimal.stand[hand];
            return Hit(tree, hand, RemovedBy(tree, hand), values);
        case Play::Double:
            return optimal.dbl[hand];
        default:
            return optimal.stand[hand];
    }
}

void UpCardModel::SolveChart(const HandTree& tree, const StrategyChart& chart, const TreeValues& optimal,
                             std::vector<double>& values) const {
    const int size = tree.space->Size();
    values.assign(size, kNotAllowed);
    const bool splitHand = tree.pairRank >= 0;
    for (int i = size - 1; i >= 0; --i) {
        if (!InTree(tree, i)) continue;
        const HandNode& node = (*tree.space)[i];
        if (tree.oneCardEach || node.Total() == 21) {
            values[i] = optimal.stand[i];
            continue;
        }
        if (!splitHand && node.count == 2 && tree.space->Start() == RankCounts{}) continue;  // a starting hand
        StrategyCode code;
        if (splitHand && node.count == 2 && node.cards[tree.pairRank] == 2)
            code = chart.pairs[tree.pairRank][up_];
        else if (node.Soft())
            code = chart.soft[node.Total()][up_];
        else
            code = chart.hard[std::max<int>(node.hard, StrategyChart::kMinHard)][up_];
        const Play play = ResolveCode(code, CanDouble(node, splitHand, false), false, false);
        values[i] = PlayValue(tree, i, play, optimal, values);
    }
}

double UpCardModel::NaturalValue(double dealerBlackJackChance) const {
    const double pays = PayoutRatio(rules_.blackjackPays);
    if (rules_.blackjackAlwaysWins) return pays;
    if (rules_.noHoleCard && up_ == kTen && rules_.blackjackPaidAtOnceAgainstTen) return pays;
    return (1 - dealerBlackJackChance) * pays;
}

RootValues UpCardModel::ToRoundValues(RootValues joint, double dealerBlackJackChance, bool firstHand) const {
    const double cost = !rules_.noHoleCard && firstHand ? -dealerBlackJackChance : 0;
    RootValues round = joint;
    for (double* value : {&round.stand, &round.hit, &round.dbl, &round.split}) *value += cost;
    // Late surrender, as the table pays it: half the bet back once the dealer's
    // BlackJack is ruled out, whether by the peek or by the hole card (or the
    // second card, without a hole card) turned at the surrender; the whole
    // bet lost to a BlackJack.
    if (!std::isnan(joint.surrender)) round.surrender = -dealerBlackJackChance - 0.5 * (1 - dealerBlackJackChance);
    return round;
}

bool UpCardModel::FixedHand(const HandTree& tree, const HandNode& node) const {
    return tree.oneCardEach || node.Total() == 21;
}

void UpCardModel::ChoosePlays(const HandTree& tree, const std::vector<int>& choiceNode, const TreeValues& choice,
                              std::vector<Play>& plays) const {
    const int size = tree.space->Size();
    plays.assign(size, Play::Stand);
    for (int i = 0; i < size; ++i) {
        const HandNode& node = (*tree.space)[i];
        const int at = choiceNode[i];
        if (node.count < 2 || at < 0 || FixedHand(tree, node)) continue;
        double best = choice.stand[at];
        if (!std::isnan(choice.hit[at]) && choice.hit[at] > best) {
            best = choice.hit[at];
            plays[i] = Play::Hit;
        }
        if (CanDouble(node, true, tree.oneCardEach) && !std::isnan(choice.dbl[at]) && choice.dbl[at] > best)
            plays[i] = Play::Double;
    }
}

void UpCardModel::SolveFixed(const HandTree& tree, const std::vector<DealerProbabilities>& dealer,
                             const std::vector<Play>& plays, TreeValues& values, const std::vector<char>* reach) const {
    const int size = tree.space->Size();
    for (auto* column : {&values.stand, &values.hit, &values.dbl, &values.best}) column->assign(size, kNotAllowed);
    const bool all = reach == nullptr;
    for (int i = size - 1; i >= 0; --i) {
        const char needs = all ? kStands | kPlays : (*reach)[i];
        if (!needs || !InTree(tree, i)) continue;
        const HandNode& node = (*tree.space)[i];
        const bool fixed = FixedHand(tree, node);
        const Play play = fixed ? Play::Stand : plays[i];
        if ((needs & kStands) || play == Play::Stand) values.stand[i] = Stand(node, dealer[(*tree.dealerRow)[i]]);
        if (!(needs & kPlays)) continue;
        if (fixed) {
            values.best[i] = values.stand[i];
            continue;
        }
        const Removed removed = RemovedBy(tree, i);
        if (all || play == Play::Hit) values.hit[i] = Hit(tree, i, removed, values.best);
        if ((all || play == Play::Double) && CanDouble(node, true, tree.oneCardEach))
            values.dbl[i] = Double(tree, i, removed, values.stand);
        const double chosen = play == Play::Hit ? values.hit[i] : play == Play::Double ? values.dbl[i] : kNotAllowed;
        values.best[i] = std::isnan(chosen) ? values.stand[i] : chosen;
    }
}

}  // namespace vd::analysis
