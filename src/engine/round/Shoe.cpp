#include "engine/round/Shoe.h"

#include <algorithm>
#include <random>
#include <stdexcept>

namespace vd::round {

namespace {

uint64_t SplitMix64(uint64_t& x) {
    uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

constexpr uint64_t Rotl(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

}  // namespace

FastRandom::FastRandom(uint64_t seed) {
    for (auto& word : s_) word = SplitMix64(seed);
}

FastRandom::FastRandom() {
    std::random_device device;
    for (auto& word : s_) word = (static_cast<uint64_t>(device()) << 32) ^ device();
    // An all-zero state would stay zero for ever.
    if (s_[0] == 0 && s_[1] == 0 && s_[2] == 0 && s_[3] == 0) s_[0] = 1;
}

uint64_t FastRandom::Next() {
    const uint64_t result = Rotl(s_[1] * 5, 7) * 9;
    const uint64_t t = s_[1] << 17;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = Rotl(s_[3], 45);
    return result;
}

uint32_t FastRandom::Below(uint32_t n) {
    uint64_t product = static_cast<uint64_t>(static_cast<uint32_t>(Next() >> 32)) * n;
    auto low = static_cast<uint32_t>(product);
    if (low < n) {
        const uint32_t threshold = (0u - n) % n;
        while (low < threshold) {
            product = static_cast<uint64_t>(static_cast<uint32_t>(Next() >> 32)) * n;
            low = static_cast<uint32_t>(product);
        }
    }
    return static_cast<uint32_t>(product >> 32);
}

Shoe::Shoe(int decks, uint64_t seed) : random_(seed) { Fill(decks); }

Shoe::Shoe(int decks) { Fill(decks); }

void Shoe::Fill(int decks) {
    if (decks < 1 || decks > 8) throw std::invalid_argument("a shoe holds 1 to 8 decks");
    cards_.clear();
    for (int d = 0; d < decks; ++d)
        for (int suit = 1; suit <= 4; ++suit)
            for (int rank = 1; rank <= 13; ++rank) cards_.push_back(MakeCard(rank, suit));
    size_ = static_cast<int>(cards_.size());
    Shuffle();
}

void Shoe::Shuffle() {
    for (int i = size_ - 1; i > 0; --i) {
        const uint32_t j = random_.Below(static_cast<uint32_t>(i + 1));
        std::swap(cards_[static_cast<size_t>(i)], cards_[j]);
    }
    next_ = 0;
}

bool Shoe::StartRound() {
    if (source_) return false;
    if (fresh_) {
        next_ = 0;
        return true;
    }
    if (reshuffleAt_ == -1 || Remaining() <= reshuffleAt_) {
        Shuffle();
        return true;
    }
    return false;
}

void Shoe::Stack(std::initializer_list<Card> cards) { Stack(cards.begin(), static_cast<int>(cards.size())); }

void Shoe::Stack(const Card* cards, int count) {
    if (stackCount_ + count > kStackCapacity) throw std::length_error("too many cards stacked on the shoe");
    for (int i = 0; i < count; ++i) {
        stack_[static_cast<size_t>((stackHead_ + stackCount_) % kStackCapacity)] = cards[i];
        ++stackCount_;
    }
}

Card Shoe::TakeStacked() {
    const Card card = stack_[static_cast<size_t>(stackHead_)];
    stackHead_ = (stackHead_ + 1) % kStackCapacity;
    --stackCount_;
    return card;
}

}  // namespace vd::round
