#include <string>

#include "engine/round/RoundTypes.h"

namespace vd::round {

std::string TextOf(Text text, int64_t number, const std::string& currency) {
    switch (text) {
        case Text::None:
        case Text::NotNow:
            return {};
        case Text::DrawToSplitAce:
        case Text::DoubleOnNineToEleven:
        case Text::DoubleOnTenOrEleven:
        case Text::DoubleOnFirstTwo:
        case Text::DoubleAfterSplit:
        case Text::DoubleOnSoft:
        case Text::DoubleOnSplitAce:
        case Text::SplitLimit:
        case Text::SplitAfterCard:
        case Text::SplitOneCard:
        case Text::SplitPairsOnly:
        case Text::SplitSameValueOnly:
        case Text::ResplitAces:
        case Text::SurrenderNever:
        case Text::SurrenderFirstTwo:
            return RefusalSentence(RuleOf(text), static_cast<int>(number));
        case Text::Playing:
            return "Playing...";
        case Text::BlackJack:
            return "BlackJack!";
        case Text::PlayerHasBlackJack:
            return "Player has BlackJack!";
        case Text::DealerHasBlackJack:
            return "Dealer has BlackJack.";
        case Text::DealerHasNoBlackJack:
            return "Dealer does not have BlackJack.";
        case Text::PlayerWins:
            return "Player Wins";
        case Text::DealerWins:
            return "Dealer Wins";
        case Text::DealerBusts:
            return "Dealer Busts";
        case Text::PlayerBusts:
            return "Player Busts";
        case Text::Push:
            return "Push";
        case Text::Surrendered:
            return "Surrendered";
        case Text::WonInsurance:
            return "Won Insurance.";
        case Text::LostInsurance:
            return "Lost Insurance.";
        case Text::NoMoneyForInsurance:
            return "Sorry, you don't have enough money for Insurance.  You need at least half of your initial bet. ";
        case Text::SuperSevens500:
            return "$500 Super Sevens Winner!";
        case Text::SuperSevens5000:
            return "$5000 Super Sevens Winner!";
        case Text::SplitNoMoney:
            return "Sorry, You don't have enough money to split this hand.";
        case Text::BetAboveMaximum:
            return "The maximum bet at this table is " + currency + std::to_string(number) +
                   ". Please decrease your bet.";
        case Text::BetBelowMinimum:
            return "The minimum bet at this table is " + currency + std::to_string(number) +
                   ". Please increase your bet.";
        case Text::NotEnoughMoney:
            return "Looks like you're out of money.  Please start a new game.";
        case Text::SideBetAboveBet:
            return "Your side bet can't be greater than your regular bet.";
        case Text::NoSideBetOffered:
            return "The House Rules offer no side bet.";
    }
    return {};
}

std::string RefusalText(Text text, int64_t number, const std::string& rulesTitle, const std::string& currency) {
    std::string words = TextOf(text, number, currency);
    const std::string rules = "House Rules";
    const size_t at = words.find(rules);
    if (!rulesTitle.empty() && at != std::string::npos)
        words.replace(at, rules.size(), "House Rules for " + rulesTitle);
    return words;
}

const char* SoundFile(Sound sound) {
    switch (sound) {
        case Sound::FlipCard:
            return "\\flipCard.wav";
        case Sound::Win:
            return "\\win.wav";
        case Sound::SetChips:
            break;
    }
    return "\\setchips.wav";
}

}  // namespace vd::round
