#pragma once
// The vocabulary of the round engine: phases, plays, the texts and sounds it
// names, the events it reports and the statistics it keeps.

#include <array>
#include <cstdint>
#include <string>

#include "engine/core/HouseRules.h"
#include "engine/core/PlayCheck.h"
#include "engine/round/Card.h"

namespace vd::round {

// Whole currency units, as everywhere in the program.
using Money = int64_t;

// Where a round stands. Dealing and DealerTurn pass within one Apply (the
// engine never waits); a caller sees Betting, Insurance, PlayerHands and
// Settled between actions.
enum class Phase : uint8_t { Betting, Dealing, Insurance, PlayerHands, DealerTurn, Settled };

enum class Play : uint8_t {
    SideBet,      // between rounds: lay (or take back with 0) the side bet
    Deal,         // lay the bet and deal
    TakeBackBet,  // between rounds: the chips left in the circle go back to the table money
    TakeInsurance,
    DeclineInsurance,
    Hit,
    Stand,
    Double,
    Split,
    Surrender,
};
constexpr int kPlayCount = 10;

// A set of plays as bits.
using PlaySet = uint16_t;
constexpr PlaySet Bit(Play play) { return static_cast<PlaySet>(1u << static_cast<unsigned>(play)); }
constexpr bool Has(PlaySet set, Play play) { return (set & Bit(play)) != 0; }

enum class OverUnder : uint8_t { Over, Under };

struct Action {
    Play play = Play::Stand;
    Money amount = 0;                     // the bet of a Deal, the stake of a SideBet
    OverUnder choice = OverUnder::Under;  // the Over/Under 13 side of a SideBet

    static constexpr Action Deal(Money bet) { return {Play::Deal, bet, OverUnder::Under}; }
    static constexpr Action SideBet(Money stake, OverUnder side = OverUnder::Under) {
        return {Play::SideBet, stake, side};
    }
    static constexpr Action Of(Play play) { return {play, 0, OverUnder::Under}; }
};

// The texts the round shows: status line, advice panel, message window and
// refusals. TextOf gives the words; a refusal by a house rule names the
// rules file when one is current (RefusalText).
enum class Text : uint8_t {
    None,
    Playing,
    BlackJack,           // status "BlackJack!"
    PlayerHasBlackJack,  // panel
    DealerHasBlackJack,  // panel
    DealerHasNoBlackJack,
    PlayerWins,
    DealerWins,
    DealerBusts,
    PlayerBusts,
    Push,
    Surrendered,
    WonInsurance,
    LostInsurance,
    NoMoneyForInsurance,
    SuperSevens500,
    SuperSevens5000,
    // refusals by a house rule: CheckPlay's codes, in their order (TextOfRule)
    DrawToSplitAce,
    DoubleOnNineToEleven,
    DoubleOnTenOrEleven,
    DoubleOnFirstTwo,
    DoubleAfterSplit,
    DoubleOnSoft,
    DoubleOnSplitAce,
    SplitLimit,  // "... split once." or "... split n times."
    SplitAfterCard,
    SplitOneCard,  // refused without a word
    SplitPairsOnly,
    SplitSameValueOnly,
    ResplitAces,
    SurrenderNever,
    SurrenderFirstTwo,
    // other refusals
    SplitNoMoney,
    BetAboveMaximum,  // names the maximum
    BetBelowMinimum,  // names the minimum
    NotEnoughMoney,
    SideBetAboveBet,
    NoSideBetOffered,
    NotNow,  // the play has no place in this phase of the round
};

// A refusal by a house rule as a text of the round, and back; the two lists
// run in one order, so that this is arithmetic and the round's check of a
// play stays as cheap as CheckPlay itself.
constexpr Text TextOfRule(Refusal refusal) {
    if (refusal == Refusal::None) return Text::None;
    return static_cast<Text>(static_cast<int>(Text::DrawToSplitAce) - 1 + static_cast<int>(refusal));
}
// text is one of the refusals by a house rule.
constexpr Refusal RuleOf(Text text) {
    return static_cast<Refusal>(static_cast<int>(text) - static_cast<int>(Text::DrawToSplitAce) + 1);
}
static_assert(TextOfRule(Refusal::None) == Text::None);
static_assert(TextOfRule(Refusal::DrawToSplitAce) == Text::DrawToSplitAce);
static_assert(TextOfRule(Refusal::DoubleOnSplitAce) == Text::DoubleOnSplitAce);
static_assert(TextOfRule(Refusal::SplitOneCard) == Text::SplitOneCard);
static_assert(TextOfRule(Refusal::ResplitAces) == Text::ResplitAces);
static_assert(TextOfRule(Refusal::SurrenderFirstTwo) == Text::SurrenderFirstTwo);

// The words of a text, with "House Rules" in its plain form. number fills
// the split limit's count and the bet limits' amount (after currency).
std::string TextOf(Text text, int64_t number = 0, const std::string& currency = "$");
// A refusal as the table shows it: "House Rules for <title>" when a rules
// file is current (title not empty).
std::string RefusalText(Text text, int64_t number, const std::string& rulesTitle, const std::string& currency = "$");

enum class Sound : uint8_t { FlipCard, SetChips, Win };
// The file the table plays, "\flipCard.wav" and so on.
const char* SoundFile(Sound sound);

// How a hand's money was settled.
enum class HandResult : uint8_t {
    Won,           // the stake back with as much again
    WonBlackJack,  // the stake back with the BlackJack payout
    Lost,          // the stake lost
    LostBet,       // a double against a dealer BlackJack: the bet laid before the double lost, the extra back
    StakeKept,     // the stake back (a split hand against a dealer BlackJack)
    Pushed,
    Surrendered,  // half the stake back
};

// The hand a card goes to: 0 the dealer, 1 to 5 the player's hands.
constexpr uint8_t kDealer = 0;

enum class EventKind : uint8_t {
    Shuffled,          // the round starts from a fresh shoe: a running count starts again
    CardDealt,         // card to `hand`, face up when faceUp; to a player's hand `other` says how (a DealWay)
    CardTurned,        // the dealer's card `card` turned face up
    CardSplit,         // `card` moved from `hand` to the new hand `other`
    CurrentHand,       // play moves to hand `hand`
    ChipsMoved,        // `amount` from the table money to the bets (negative: to the table money); every change of it
    HandSettled,       // hand `hand` settled as `result`; amount: what lies in the circle for it now
    InsuranceSettled,  // amount: what came back to the table money (0 when lost)
    SideBetSettled,    // amount: what the side bet credited (0 when lost)
    Status,            // the status line shows `text`
    Message,           // the advice panel or the message window shows `text`
    Refused,           // the play was refused with `text`; nothing changed
    SoundCue,          // `sound` plays
    RoundOver,         // the round is settled; amount: the round's net result
    Beat,              // the table lets the player see what happened: a pause of pace `other` (a Pace)
    HoleCardShown,     // the dealer shows the hole card `card`, face up now (turned just before, or earlier)
    Judging,           // the dealer's turn judges hand `hand` against the dealer's total
    DealerDone,        // the dealer's turn is over (the round may still settle what is left)
};

// How a card came to a player's hand: in the deal, by a hit (the player's
// or the table's own, after a split or a finished hand), or by a double.
enum class DealWay : uint8_t { Deal, Hit, Double };

// The table's pauses between what happens, by the deal speed: short, medium
// and long; long and medium together; the fixed wait between the results of
// several hands.
enum class Pace : uint8_t { Short, Medium, Long, LongAndMedium, BetweenHands };

struct Event {
    EventKind kind = EventKind::Status;
    uint8_t hand = 0;
    uint8_t other = 0;
    Card card = 0;
    bool faceUp = false;
    Text text = Text::None;
    Sound sound = Sound::SetChips;
    HandResult result = HandResult::Lost;
    Money amount = 0;
};

// What the player's file and the table's counters record, summed over the
// rounds an engine has played. As at the table, every hand settled as a
// loss of any kind (a surrender, a kept split stake) counts in losses; the
// table's "hands lost" counter leaves out the busts that kept their stake.
struct Statistics {
    int64_t wins = 0, losses = 0, pushes = 0, blackjacks = 0, surrenders = 0;
    int64_t superSevensWins = 0, superSevensLosses = 0, overUnderWins = 0, overUnderLosses = 0;
    Money superSevensWon = 0, superSevensLost = 0, overUnderWon = 0, overUnderLost = 0;
    int64_t handsWon = 0, handsLost = 0, handsPushed = 0;  // the table's counters of this game
    auto operator<=>(const Statistics&) const = default;
};

// The table's limits on the bet and what becomes of the chips after a round.
struct TableOptions {
    Money minimumBet = 5;
    Money maximumBet = 500;
    bool letItRide = false;  // the chips in the circle after a round are the next bet
    // The message window's BlackJack notices are left out; the status line
    // and the advice panel still say what happened.
    bool hideBlackJackMessages = false;
    // The events mark the table's pauses (Beat), for a screen that shows the
    // round as it happens; what plays many hands goes without them.
    bool beats = false;
};

}  // namespace vd::round
