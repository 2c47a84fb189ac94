#include "engine/analysis/GameInPlay.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

#include "engine/analysis/ExactAnalyzer.h"
#include "engine/core/GameState.h"
#include "engine/core/cCard.h"
#include "engine/core/cDeck.h"
#include "engine/core/cHand.h"
#include "engine/core/cHands.h"

namespace vd::analysis {

namespace {

int RankOf(const cCard& card) { return std::clamp<int>(card.Value, 1, 10) - 1; }

}  // namespace

Rules RulesInForce(const GameState& st) {
    Rules rules = AnalysedRules(st.rules);
    rules.maxSplits = std::clamp(rules.maxSplits, 1, 4);
    return rules;
}

Shoe FullShoe(const GameState& st) { return Shoe::Decks(std::max<int>(1, st.table.NumDecks)); }

std::optional<HandInPlay> CurrentHandInPlay(const GameState& st) {
    if (!st.round.HandInProgress || !st.round.PlayerHands || !st.round.DealerHand || st.round.DealerHand->Count() < 1)
        return std::nullopt;
    const cHand* current = st.round.PlayerHands->Item(st.round.CurrentHand);
    if (!current || current->Count() < 2) return std::nullopt;

    HandInPlay hand;
    hand.up = RankOf(*st.round.DealerHand->Item(1));
    hand.hands = st.round.PlayerHands->Count();
    for (const auto& card : current->Cards()) hand.cards.push_back(RankOf(*card));
    hand.tensOfOneRank = current->Item(1)->Name == current->Item(2)->Name;

    if (st.Shoe && !st.ReshufflePending) {
        for (const auto& card : st.Shoe->Cards()) ++hand.shoe.counts[RankOf(*card)];
        for (const auto& card : st.round.DealerHand->Cards())
            if (!card->FACEUP) ++hand.shoe.counts[RankOf(*card)];
    } else {
        // The next card comes from a new shoe: all but the cards on the table.
        hand.shoe = FullShoe(st);
        std::vector<int> seen;
        for (const auto& card : st.round.DealerHand->Cards())
            if (card->FACEUP) seen.push_back(RankOf(*card));
        for (const auto& playerHand : st.round.PlayerHands->Hands())
            for (const auto& card : playerHand->Cards()) seen.push_back(RankOf(*card));
        for (int rank : seen) hand.shoe.counts[rank] = std::max(0, hand.shoe.counts[rank] - 1);
    }
    return hand;
}

std::optional<double> ExactExpectationPercent(const GameState& st) {
    try {
        const auto game = ExactAnalyzer(RulesInForce(st), FullShoe(st)).Analyze();
        if (!game) return std::nullopt;
        return game->expectedValue * 100;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

std::string PlayValuesText(const GameState& st) {
    try {
        const std::optional<HandInPlay> hand = CurrentHandInPlay(st);
        if (!hand) return {};
        const auto plays = ValuePlays(RulesInForce(st), *hand);
        if (!plays || plays->empty()) return {};
        std::string text = "Exact value of each play for the cards left:";
        for (const PlayValue& play : *plays) {
            std::string name(PlayName(play.play));
            name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
            char value[48];
            std::snprintf(value, sizeof value, "%+.2f%%", play.expectedValue * 100);
            text += "\r\n" + name + ": " + value;
        }
        return text;
    } catch (const std::exception&) {
        return {};
    }
}

}  // namespace vd::analysis
