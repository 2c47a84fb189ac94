#pragma once
// The shoe: one or more 52-card decks that it builds, shuffles and deals.

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/CardLibrary.h"
#include "engine/core/cCard.h"

namespace vd {

class Game;

class cDeck {
public:
    // The table's shoe shows its cut card, shuffle marker and gauge on the
    // table and answers the table's pending reshuffle. A practice shoe (the
    // flash cards) keeps its own shuffle point and reshuffle flag and touches
    // nothing of the table's: its window draws its own gauge.
    enum class Role { Table, Practice };
    explicit cDeck(Game& game, Role role = Role::Table);

    void Init(int16_t numDecks);
    void NewDeck(bool keepTableCards = false);
    void Shuffle();
    // Takes the top card and shows it at (x, y); faceUp 1 up, 0 down.
    std::unique_ptr<cCard> Deal(int32_t x, int32_t y, int16_t faceUp, CardOwner owner = {}, bool noSound = false);
    // The first card from the top named rankName, else the top card.
    std::unique_ptr<cCard> DealSpecific(const std::string& rankName, int32_t x, int32_t y, int16_t faceUp,
                                        CardOwner owner = {}, bool noSound = false);
    // The two halves of a deal, for a round that draws its cards before it
    // knows where they go: Draw takes the next card (the first named
    // rankName when one is given) without showing it; Show deals a drawn card
    // out at (x, y) as Deal does.
    std::unique_ptr<cCard> Draw(const std::string* rankName = nullptr);
    std::unique_ptr<cCard> Show(std::unique_ptr<cCard> card, int32_t x, int32_t y, int16_t faceUp,
                                CardOwner owner = {});
    int16_t CardsRemaining() const { return static_cast<int16_t>(cards_.size()); }
    int32_t PercentDelt() const;
    int16_t NumDecks() const { return numDecks_; }
    int16_t TotalCards() const { return totalCards_; }
    void SetPictureBox(CardSurface surface) { pictureBox_ = surface; }
    bool IsPractice() const { return role_ == Role::Practice; }
    // A practice shoe's own shuffle point (cards) and reshuffle flag.
    int32_t OwnShufflePoint() const { return ownShufflePoint_; }
    void SetOwnReshufflePending(bool pending) { ownReshufflePending_ = pending; }

    // Collection access: position 1 is the top of the shoe. A position or key
    // the shoe does not hold is a failure of "cDeck.Item".
    int32_t Count() const { return static_cast<int32_t>(cards_.size()); }
    const cCard* Item(int32_t position) const;
    const cCard* Item(const std::string& key) const;
    const std::vector<std::unique_ptr<cCard>>& Cards() const { return cards_; }

    // Stacks the shoe for tests and scripts: the next cards dealt are these,
    // in this order, whatever happens to the shoe (rebuilds included). Each
    // is taken out of the shoe when the shoe holds it (the first of that rank
    // and suit from the top); when the shoe holds none, a new card of that
    // rank and suit is made under a key no card of the shoe has. Deal and
    // DealSpecific both honour the stack first. Adds to what is stacked.
    struct StackedCard {
        int16_t faceValue;
        int16_t suit;
    };
    void Stack(const std::vector<StackedCard>& nextCards);
    size_t StackedCount() const { return stacked_.size(); }

private:
    std::unique_ptr<cCard> TakeCard(const std::string* rankName);
    std::unique_ptr<cCard> TakeStackedCard();
    std::unique_ptr<cCard> TakeAt(size_t index);
    std::unique_ptr<cCard> NewCard(int16_t faceValue, int16_t suit, int32_t number) const;
    std::unique_ptr<cCard> DealCardOut(std::unique_ptr<cCard> card, int32_t x, int32_t y, int16_t faceUp,
                                       CardOwner owner, bool noSound);
    void SetShufflePoint();
    void RemoveTableCards();
    void DrawFillBar() const;

    Game& game_;
    Role role_;
    int32_t ownShufflePoint_ = 0;
    bool ownReshufflePending_ = false;
    int16_t numDecks_ = 1;
    int16_t totalCards_ = 52;
    int16_t cardsAfterBuild_ = 0;
    std::vector<std::unique_ptr<cCard>> cards_;  // cards_[0] is the top
    std::vector<int16_t> shuffleIndex_;          // 1-based entries
    std::deque<StackedCard> stacked_;
    int32_t lastExtraNumber_ = 0;  // key number of the last card made for the stack
    CardSurface pictureBox_ = CardSurface::Felt;
};

}  // namespace vd
