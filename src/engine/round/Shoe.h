#pragma once
// The round engine's shoe: the cards of one to eight decks in a flat array,
// shuffled by a fast generator of our own, with cards stacked on top for
// tests and scripts, and a mode that deals every round from a full shoe.

#include <array>
#include <cstdint>
#include <initializer_list>
#include <vector>

#include "engine/round/Card.h"

namespace vd::round {

// xoshiro256**: 256 bits of state, every one of them seeded, fast enough to
// shuffle millions of shoes. Reduced to a range by our own code (Lemire's
// multiply-and-reject), so deals repeat on every standard library.
class FastRandom {
public:
    explicit FastRandom(uint64_t seed);  // repeatable: the state from SplitMix64 of the seed
    FastRandom();                        // the whole state from std::random_device
    uint64_t Next();
    // A whole number in [0, n), without bias; n > 0.
    uint32_t Below(uint32_t n);

private:
    std::array<uint64_t, 4> s_{};
};

// Where a shoe takes its cards from when another shoe holds them (the
// table's, which shows each card as it is dealt): asked once per card, at
// the moment the round draws it.
class CardSource {
public:
    virtual ~CardSource() = default;
    // The next card; reshuffled set when the source made a new shoe for it.
    virtual Card Next(bool& reshuffled) = 0;
};

class Shoe {
public:
    // Every round is dealt from the shoe as it stands until fewer than
    // reshuffleAt cards remain (the cut card); -1 reshuffles before every
    // round, as the table's "After Every Round".
    Shoe(int decks, uint64_t seed);
    explicit Shoe(int decks);  // seeded from the system

    void SetReshuffleAt(int cardsRemaining) { reshuffleAt_ = cardsRemaining; }
    // Each round draws from a full shoe without replacement: the cards of the
    // last round go back at once (a partial shuffle per card dealt).
    void SetFreshEachRound(bool fresh) { fresh_ = fresh; }

    // Every card from now on comes from source (cards stacked here still
    // come first); nullptr deals from this shoe again. The source keeps its
    // own reshuffles: StartRound then reports none.
    void SetSource(CardSource* source) { source_ = source; }

    // Puts cards on top: they are dealt next, in this order, before the shoe.
    void Stack(std::initializer_list<Card> cards);
    void Stack(const Card* cards, int count);
    int StackedCount() const { return stackCount_; }

    // At the start of a round: true when the round starts from a fresh shoe
    // (a reshuffle, or every round in the fresh mode).
    bool StartRound();
    // The next card. A shoe that runs out mid-round is shuffled again whole;
    // reshuffled tells so.
    Card Draw(bool& reshuffled) {
        if (stackCount_ > 0) return TakeStacked();
        if (source_) return source_->Next(reshuffled);
        if (fresh_) return DrawFresh();
        if (next_ == size_) {
            Shuffle();
            reshuffled = true;
        }
        return cards_[next_++];
    }

    int Size() const { return size_; }
    int Remaining() const { return size_ - next_; }
    void Shuffle();

private:
    Card TakeStacked();
    Card DrawFresh() {
        const uint32_t pick = next_ + random_.Below(static_cast<uint32_t>(size_ - next_));
        const Card card = cards_[pick];
        cards_[pick] = cards_[next_];
        cards_[next_] = card;
        ++next_;
        if (next_ == size_) next_ = 0;  // a round that uses the whole shoe starts it again
        return card;
    }
    void Fill(int decks);

    static constexpr int kStackCapacity = 512;
    FastRandom random_;
    CardSource* source_ = nullptr;
    std::vector<Card> cards_;
    int size_ = 0;
    int next_ = 0;
    int reshuffleAt_ = 0;
    bool fresh_ = false;
    std::array<Card, kStackCapacity> stack_{};
    int stackHead_ = 0, stackCount_ = 0;
};

}  // namespace vd::round
