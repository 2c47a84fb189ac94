#include "engine/core/cDeck.h"

#include <algorithm>
#include <numeric>
#include <unordered_set>

#include "engine/core/ErrorBoundary.h"
#include "engine/core/Game.h"
#include "engine/core/cHand.h"
#include "engine/core/cHands.h"

namespace vd {

namespace {

// The chip area picture lies below and right of this corner of the felt.
constexpr int32_t kChipAreaLeft = 356;
constexpr int32_t kChipAreaTop = 279;

// numerator / denominator to the nearest whole number, halves to even, exactly.
int32_t DivideHalfEven(int32_t numerator, int32_t denominator) {
    const int32_t quotient = numerator / denominator;
    const int32_t twiceRest = 2 * (numerator % denominator);
    if (twiceRest > denominator) return quotient + 1;
    if (twiceRest == denominator) return quotient + (quotient % 2);
    return quotient;
}

struct ShufflePointChoice {
    const char* text;
    int32_t divisor;  // 0: the shuffle point is fixed (see cards)
    int32_t cards;
    double marker;
};

// The choices of the game options' shuffle point list.
constexpr ShufflePointChoice kShufflePoints[] = {
    {"After Every Round", 0, -1, 1.0},      {"1/2 Cards Remaining", 2, 0, 1.0 / 2},
    {"1/3 Cards Remaining", 3, 0, 1.0 / 3}, {"1/4 Cards Remaining", 4, 0, 1.0 / 4},
    {"1/6 Cards Remaining", 6, 0, 1.0 / 6}, {"1/8 Cards Remaining", 8, 0, 1.0 / 8},
    {"0 Cards Remaining", 0, 0, 0.0},
};

}  // namespace

cDeck::cDeck(Game& game, Role role) : game_(game), role_(role) {}

void cDeck::Init(int16_t numDecks) {
    numDecks_ = numDecks < 1 ? int16_t{1} : numDecks;
    totalCards_ = static_cast<int16_t>(52 * numDecks_);
    NewDeck();
}

void cDeck::NewDeck(bool keepTableCards) {
    GameState& st = game_.st;
    const ProcedureScope marked("cDeck.NewDeck");
    if (!IsPractice()) game_.view.ShowCutCard(false);
    cards_.clear();
    shuffleIndex_.assign(static_cast<size_t>(totalCards_) + 1, 0);
    st.RunningCount = st.options.StartCount;
    SetShufflePoint();

    int32_t number = 0;
    cards_.reserve(static_cast<size_t>(totalCards_));
    for (int16_t deck = 1; deck <= numDecks_; ++deck)
        for (int16_t suit = 1; suit <= 4; ++suit)
            for (int16_t rank = 1; rank <= 13; ++rank) cards_.push_back(NewCard(rank, suit, ++number));

    std::iota(shuffleIndex_.begin() + 1, shuffleIndex_.end(), int16_t{1});
    Shuffle();
    if (keepTableCards) RemoveTableCards();
    cardsAfterBuild_ = CardsRemaining();
    DrawFillBar();
}

void cDeck::SetShufflePoint() {
    GameState& st = game_.st;
    for (const auto& choice : kShufflePoints) {
        if (st.table.ShufflePointText != choice.text) continue;
        const int32_t point = choice.divisor > 0 ? DivideHalfEven(totalCards_, choice.divisor) : choice.cards;
        if (IsPractice()) {
            ownShufflePoint_ = point;
            return;
        }
        st.table.ShufflePoint = point;
        game_.view.SetShuffleMarker(choice.marker);
        return;
    }
    // Any other text leaves the shuffle point and its marker as they are.
}

std::unique_ptr<cCard> cDeck::NewCard(int16_t faceValue, int16_t suit, int32_t number) const {
    const GameState& st = game_.st;
    auto card = std::make_unique<cCard>(cCard::Make(faceValue, suit));
    card->AbsoluteIndex = "C" + std::to_string(number);
    if (st.options.CountingMode) card->Count = st.options.CountValues.at(static_cast<size_t>(card->Value));
    return card;
}

void cDeck::Shuffle() {
    const ProcedureScope marked("cDeck.Shuffle");
    const size_t total = cards_.size();
    // The index array normally comes filled 1..total from NewDeck; any other
    // size would pick cards that are not there.
    if (shuffleIndex_.size() != total + 1) {
        shuffleIndex_.assign(total + 1, 0);
        std::iota(shuffleIndex_.begin() + 1, shuffleIndex_.end(), int16_t{1});
    }
    game_.random.Reseed();
    for (size_t i = total; i >= 1; --i) {
        const auto j = static_cast<size_t>(game_.random.UniformOneTo(static_cast<int32_t>(i)));
        std::swap(shuffleIndex_[i], shuffleIndex_[j]);
    }
    std::vector<std::unique_ptr<cCard>> shuffled;
    shuffled.reserve(total);
    for (size_t i = 1; i <= total; ++i)
        shuffled.push_back(std::move(cards_[static_cast<size_t>(shuffleIndex_[i]) - 1]));
    cards_ = std::move(shuffled);
    game_.PlaySoundIfOn("\\shuffle.wav");
}

void cDeck::RemoveTableCards() {
    const GameState& st = game_.st;
    if (IsPractice() || st.FlashCardsOpen || !st.round.PlayerHands || !st.round.DealerHand) return;
    std::unordered_set<std::string> onTable;
    for (const auto& hand : st.round.PlayerHands->Hands())
        for (const auto& card : hand->Cards()) onTable.insert(card->AbsoluteIndex);
    for (const auto& card : st.round.DealerHand->Cards()) onTable.insert(card->AbsoluteIndex);
    std::erase_if(cards_, [&](const std::unique_ptr<cCard>& card) { return onTable.contains(card->AbsoluteIndex); });
}

void cDeck::DrawFillBar() const {
    if (!IsPractice()) game_.view.DrawDeckBar(PercentDelt(), "");
}

std::unique_ptr<cCard> cDeck::Deal(int32_t x, int32_t y, int16_t faceUp, CardOwner owner, bool noSound) {
    const ProcedureScope marked("cDeck.Deal");
    return DealCardOut(TakeCard(nullptr), x, y, faceUp, owner, noSound);
}

std::unique_ptr<cCard> cDeck::Draw(const std::string* rankName) {
    const ProcedureScope marked("cDeck.Deal");
    return TakeCard(rankName);
}

std::unique_ptr<cCard> cDeck::Show(std::unique_ptr<cCard> card, int32_t x, int32_t y, int16_t faceUp, CardOwner owner) {
    const ProcedureScope marked("cDeck.Deal");
    if (!card) throw ObjectNotSet();
    return DealCardOut(std::move(card), x, y, faceUp, owner, false);
}

std::unique_ptr<cCard> cDeck::DealSpecific(const std::string& rankName, int32_t x, int32_t y, int16_t faceUp,
                                           CardOwner owner, bool noSound) {
    const ProcedureScope marked("cDeck.DealSpecific");
    return DealCardOut(TakeCard(&rankName), x, y, faceUp, owner, noSound);
}

// Steps 1 and 2 of a deal: a new shoe when due, then the card out of it.
std::unique_ptr<cCard> cDeck::TakeCard(const std::string* rankName) {
    GameState& st = game_.st;
    bool& reshufflePending = IsPractice() ? ownReshufflePending_ : st.ReshufflePending;
    if (cards_.empty() || reshufflePending) {
        st.RunningCount = st.options.StartCount;
        NewDeck(true);
        reshufflePending = false;
    }
    if (!stacked_.empty()) return TakeStackedCard();
    if (cards_.empty()) throw VerdelleError(ErrorNumber::SubscriptOutOfRange, "Subscript out of range");
    size_t index = 0;
    if (rankName) {
        const auto named = std::find_if(cards_.begin(), cards_.end(),
                                        [&](const std::unique_ptr<cCard>& card) { return card->Name == *rankName; });
        if (named != cards_.end()) index = static_cast<size_t>(named - cards_.begin());
    }
    return TakeAt(index);
}

std::unique_ptr<cCard> cDeck::TakeStackedCard() {
    const StackedCard wanted = stacked_.front();
    stacked_.pop_front();
    const auto held = std::find_if(cards_.begin(), cards_.end(), [&](const std::unique_ptr<cCard>& card) {
        return card->FaceValue == wanted.faceValue && card->Suit == wanted.suit;
    });
    if (held != cards_.end()) return TakeAt(static_cast<size_t>(held - cards_.begin()));
    // The shoe has none left (it lies on the table): make one under a key of its own.
    lastExtraNumber_ = std::max<int32_t>(lastExtraNumber_, totalCards_) + 1;
    return NewCard(wanted.faceValue, wanted.suit, lastExtraNumber_);
}

std::unique_ptr<cCard> cDeck::TakeAt(size_t index) {
    auto card = std::move(cards_.at(index));
    cards_.erase(cards_.begin() + static_cast<std::ptrdiff_t>(index));
    return card;
}

// The dealt card goes out: its sound, the card moving into place, then the
// gauge, the count and the cut card.
std::unique_ptr<cCard> cDeck::DealCardOut(std::unique_ptr<cCard> card, int32_t x, int32_t y, int16_t faceUp,
                                          CardOwner owner, bool noSound) {
    GameState& st = game_.st;
    card->FACEUP = faceUp != 0;
    if (!noSound) game_.PlaySoundIfOn("\\setcard.wav");
    game_.cards.SetCardStatus(card->Absolute, faceUp);
    game_.cards.DealCard(pictureBox_, card->Absolute, x, y, owner);
    if (!st.NoDealPause) game_.PauseFor(st.table.ShortPause);
    if (x + kCardWidth > kChipAreaLeft && y + kCardHeight > kChipAreaTop) {
        // The card reaches over the chip area, which is painted separately.
        game_.cards.DrawCard(CardSurface::ChipArea, card->Absolute, x - kChipAreaLeft, y - kChipAreaTop);
        st.round.CardOnChipArea = true;
    }
    card->CurX = x;
    card->CurY = y;
    if (!st.FlashCardsOpen) DrawFillBar();
    if (st.options.CountingMode && faceUp == 1) {
        st.RunningCount += card->Count;
        if (st.Shoe && !st.FlashCardsOpen && !IsPractice()) game_.UpdateCurrentCount();
    }
    if (st.Shoe && !IsPractice()) game_.view.ShowCutCard(st.table.ShufflePoint >= st.Shoe->CardsRemaining());
    return card;
}

int32_t cDeck::PercentDelt() const {
    const ProcedureScope marked("cDeck.PercentDeltErr");
    if (totalCards_ <= 0) return 0;
    return DivideHalfEven(CardsRemaining() * 100, totalCards_);
}

const cCard* cDeck::Item(int32_t position) const {
    const ProcedureScope marked("cDeck.Item");
    if (position < 1 || position > Count())
        throw VerdelleError(ErrorNumber::SubscriptOutOfRange, "Subscript out of range");
    return cards_[static_cast<size_t>(position) - 1].get();
}

const cCard* cDeck::Item(const std::string& key) const {
    const ProcedureScope marked("cDeck.Item");
    for (const auto& card : cards_)
        if (card->AbsoluteIndex == key) return card.get();
    throw VerdelleError(ErrorNumber::InvalidProcedureCall, "Invalid procedure call or argument");
}

void cDeck::Stack(const std::vector<StackedCard>& nextCards) {
    stacked_.insert(stacked_.end(), nextCards.begin(), nextCards.end());
}

}  // namespace vd
