#pragma once
// Whether the house rules allow a play on a hand, and if not, why not and
// the sentence the table shows. The table, the advisor, the drills and the exact analysis
// all ask here, so they can never disagree about what a play is allowed.

#include <cstdint>
#include <string>

#include "engine/core/HouseRules.h"

namespace vd {

class cHand;

// The plays a player can make on a hand.
enum class Play { Hit, Stand, Double, Split, Surrender };

// What the rules look at in a hand.
struct HandShape {
    int cards = 0;              // cards in the hand
    int hardTotal = 0;          // the total with every Ace counted 1
    bool holdsAce = false;      // a hand holding an Ace counts as soft for doubling
    bool firstCardAce = false;  // a hand of split Aces starts with its Ace
    bool sameRank = false;      // the first two cards are of one rank (a King and a King)
    bool sameValue = false;     // the first two cards count the same (a King and a Queen)
    int handCount = 1;          // the player's hands this round; more than one after a split
};

// Why the rules refuse a play; None when they allow it. A code rather than
// the sentence, so that what plays many hands asks without building text:
// RefusalSentence gives the words where they are shown.
enum class Refusal : uint8_t {
    None,
    DrawToSplitAce,        // a hit on a split Ace that has taken its card
    DoubleOnNineToEleven,  // the totals a double is allowed on
    DoubleOnTenOrEleven,
    DoubleOnFirstTwo,
    DoubleAfterSplit,
    DoubleOnSoft,
    DoubleOnSplitAce,
    SplitLimit,  // as many hands as the rules' splits make
    SplitAfterCard,
    SplitOneCard,  // nothing to split in a hand of one card: refused without a word
    SplitPairsOnly,
    SplitSameValueOnly,
    ResplitAces,
    SurrenderNever,
    SurrenderFirstTwo,
};

// The sentence the table shows for a refusal, with "House Rules" in its
// plain form; empty for None and for a refusal made without a word.
// maxSplits fills the split limit's count.
std::string RefusalSentence(Refusal refusal, int maxSplits);

// The shape of a hand at the table, among handCount hands.
HandShape ShapeOf(const cHand& hand, int handCount);

// Why the rules refuse the play on the hand; Refusal::None when they allow
// it. Money and the advisor are the table's own business and are not judged
// here.
Refusal CheckPlay(const HouseRules& rules, const HandShape& hand, Play play);

inline bool Allows(const HouseRules& rules, const HandShape& hand, Play play) {
    return CheckPlay(rules, hand, play) == Refusal::None;
}

}  // namespace vd
