#pragma once
// One hand of cards with its totals and its bet; it also settles the bet.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/cCard.h"

namespace vd {

class Game;

class cHand {
public:
    explicit cHand(Game& game);

    // Appends the card and recomputes the totals; the total labels are
    // refreshed unless NoDealPause.
    void Add(std::unique_ptr<cCard> card);
    // 1-based; a bad position throws VerdelleError for the caller to report.
    void Remove(int32_t position);
    // 1-based; a bad position is a failure of "cHand.Item".
    cCard* Item(int32_t position) const;
    int32_t Count() const { return static_cast<int32_t>(cards_.size()); }
    const std::vector<std::unique_ptr<cCard>>& Cards() const { return cards_; }
    // Hands a card over (used when a pair is split); a bad position throws.
    std::unique_ptr<cCard> Take(int32_t position);

    void CalculateTotals();
    int16_t HardTotal() const { return hardTotal_; }
    int16_t SoftTotal() const { return softTotal_; }

    // The bet is kept in single precision and read back rounded half to even.
    int32_t Bet() const;
    float BetExact() const { return bet_; }
    void SetBet(int32_t amount) { bet_ = static_cast<float>(amount); }
    void SetBetExact(float amount) { bet_ = amount; }
    bool DoubleDown() const { return doubleDown_; }
    void SetDoubleDown(bool doubled) { doubleDown_ = doubled; }
    // A double's extra stake joins the bet and is remembered: a double lost
    // to a dealer BlackJack hands it back.
    void AddDoubleStake(float extra) {
        bet_ += extra;
        doubleStake_ += extra;
    }
    float DoubleStake() const { return doubleStake_; }

    // The hand wins: 2 x bet (for a blackjack 2.5 x at 3 to 2, 2.2 x at 6 to 5,
    // 2 x at 1 to 1: BlackJackPays), rounded halves up.
    void Payout(bool blackjack = false);
    // The hand loses: kind 1 all, 2 and 4 nothing; kind 3, a doubled hand
    // against a dealer BlackJack, the bet laid before the double (what the
    // double added stays), and half the bet of a hand never doubled.
    void PayIn(int16_t kind);

private:
    Game& game_;
    std::vector<std::unique_ptr<cCard>> cards_;
    bool hasAce_ = false;
    int16_t hardTotal_ = 0;
    int16_t softTotal_ = 0;
    float bet_ = 0.0f;
    bool doubleDown_ = false;
    float doubleStake_ = 0.0f;
};

}  // namespace vd
