#pragma once
// How the table settles a round, as rules on plain numbers: when the dealer
// peeks and draws, how a hand is judged against the dealer, and what each
// bet pays. The round engine and the table both settle by these, so that a
// rule lives in one place.

#include <cstdint>

#include "engine/core/HouseRules.h"

namespace vd {

// Card values as the rules see them: an ace 1, tens and pictures 10.
constexpr int kAceValue = 1;

// --- the dealer ---------------------------------------------------------------

// The dealer looks at the hole card for a BlackJack under this up card.
bool DealerPeeks(const HouseRules& rules, int upValue);
// The dealer cannot hold a BlackJack the player does not know of: the up card
// cannot make one, or the dealer has peeked under it.
bool DealerBlackJackRuledOut(const HouseRules& rules, int upValue);
// The dealer takes another card: below 17, or on a soft 17 under the hit
// soft 17 rule. softTotal is 0 for a hand without an ace, else hard + 10.
bool DealerDraws(const HouseRules& rules, int hardTotal, int softTotal);

// --- the player's hands ---------------------------------------------------------

// Six cards without a bust win, with the rule on.
bool IsSixCardWin(const HouseRules& rules, int cards, int hardTotal);
// Split aces that may not draw take one card each.
bool SplitAceTakesOneCard(const HouseRules& rules, int handCount, bool firstCardAce);

// What a hand standing at the end of the round is judged against the dealer.
struct StandingHand {
    int total = 0;           // the soft total when usable, else the hard total
    int cards = 0;           // cards in the hand
    bool blackjack = false;  // 21 in two cards, the round's only hand
};

enum class Verdict : uint8_t {
    Bust,             // over 21: lost, whatever the dealer holds (settled when it busted)
    Win,              // the stake back with as much again
    WinBlackJack,     // the stake back with the BlackJack payout
    Lose,             // the stake lost
    LoseToBlackJack,  // lost to the dealer's BlackJack (LossToBlackJack says what it costs)
    Push,
};

// The status line's words for a verdict: none, "Player Wins", "Dealer Busts",
// "Dealer Wins" or "Push".
enum class VerdictStatus : uint8_t { None, PlayerWins, DealerBusts, DealerWins, Push };

struct Judgement {
    Verdict verdict = Verdict::Lose;
    VerdictStatus status = VerdictStatus::None;
};

// A hand against the dealer's total (the soft total when usable), by the
// first matching rule.
Judgement JudgeHand(const HouseRules& rules, const StandingHand& hand, int dealerTotal, bool dealerBlackJack);

// What a hand lost to a dealer BlackJack costs. With a hole card the dealer's
// BlackJack is known before the player acts, so only the first hand's own
// bet is lost: what a double added comes back, a split hand keeps its stake.
// Without a hole card every stake is lost.
enum class BlackJackLoss : uint8_t { All, BetOnly, Nothing };
BlackJackLoss LossToBlackJack(const HouseRules& rules, int handNumber, bool doubled);

// --- what bets pay ----------------------------------------------------------------

// Half an amount, an exact half going to the even neighbour (15 gives 8, 25
// gives 12): a surrendered stake, the insurance stake.
int64_t HalfToEven(int64_t amount);
// The stake back with the BlackJack payout, rounded half up: 3 to 2 on 5
// gives 13, 6 to 5 on 7 gives 15.
int64_t BlackJackReturn(int64_t stake, BlackJackPayout payout);
// Insurance costs half the bet (HalfToEven), and the table money must hold
// more than that half.
constexpr bool AffordsInsurance(int64_t tableMoney, int64_t bet) { return 2 * tableMoney > bet; }
// Insurance pays 2 to 1: the stake back with twice the stake.
constexpr int64_t InsuranceReturn(int64_t stake) { return 3 * stake; }

// Super Sevens on the first hand's cards (rank 1 to 13, suit 1 to 4): two
// cards pay 3 for one seven first, 50 for two sevens, 100 for two of one
// suit; three sevens pay 500, 5000 of one suit. 0 when they win nothing.
struct RankSuit {
    int rank = 0;
    int suit = 0;
};
int64_t SuperSevensTwoCardWin(RankSuit first, RankSuit second);
int64_t SuperSevensThreeCardWin(RankSuit first, RankSuit second, RankSuit third);
// Over/Under 13 on the first two cards, each ace 1: 13 loses both ways.
constexpr bool OverUnderWins(int twoCardTotal, bool over) { return over ? twoCardTotal > 13 : twoCardTotal < 13; }

}  // namespace vd
