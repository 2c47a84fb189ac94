#include "engine/core/Settlement.h"

namespace vd {

bool DealerPeeks(const HouseRules& rules, int upValue) {
    const bool ace = upValue == kAceValue;
    return (rules.peek == Peek::UnderAce && ace) || (rules.peek == Peek::UnderAceOrTen && (ace || upValue == 10));
}

bool DealerBlackJackRuledOut(const HouseRules& rules, int upValue) {
    const bool ace = upValue == kAceValue;
    if (!ace && upValue != 10) return true;
    if (rules.noHoleCard) return false;
    return DealerPeeks(rules, upValue);
}

bool DealerDraws(const HouseRules& rules, int hardTotal, int softTotal) {
    if (hardTotal >= 21) return false;
    if (softTotal > 16 && hardTotal <= 11) return softTotal == 17 && rules.hitSoft17;
    return hardTotal <= 16;
}

bool IsSixCardWin(const HouseRules& rules, int cards, int hardTotal) {
    return rules.sixCardWin && cards == 6 && hardTotal <= 21;
}

bool SplitAceTakesOneCard(const HouseRules& rules, int handCount, bool firstCardAce) {
    return !rules.drawToSplitAces && handCount >= 2 && firstCardAce;
}

Judgement JudgeHand(const HouseRules& rules, const StandingHand& hand, int dealerTotal, bool dealerBlackJack) {
    using S = VerdictStatus;
    const Judgement win{Verdict::Win, S::PlayerWins};
    const Judgement winBlackJack{Verdict::WinBlackJack, S::PlayerWins};
    const Judgement push{Verdict::Push, S::Push};
    const Judgement lostToBlackJack{Verdict::LoseToBlackJack, S::DealerWins};
    const int total = hand.total;
    if (total > 21) return {Verdict::Bust, S::None};
    if (IsSixCardWin(rules, hand.cards, total)) return dealerBlackJack ? lostToBlackJack : win;
    if (dealerTotal > 21) return {hand.blackjack ? Verdict::WinBlackJack : Verdict::Win, S::DealerBusts};
    if (total < dealerTotal) {
        // Beaten by a BlackJack the status line has told already.
        if (dealerBlackJack) return {Verdict::LoseToBlackJack, S::None};
        return {Verdict::Lose, S::DealerWins};
    }
    if (dealerTotal == 21 && total == 21) {
        if (dealerBlackJack && !hand.blackjack) return lostToBlackJack;
        if (dealerBlackJack && !rules.blackjackAlwaysWins) return push;
        return hand.blackjack ? winBlackJack : push;
    }
    if (dealerTotal < 21 && total == dealerTotal)
        return rules.playerLosesTies ? Judgement{Verdict::Lose, S::DealerWins} : push;
    return hand.blackjack ? winBlackJack : win;
}

BlackJackLoss LossToBlackJack(const HouseRules& rules, int handNumber, bool doubled) {
    if (rules.noHoleCard) return BlackJackLoss::All;
    if (handNumber > 1) return BlackJackLoss::Nothing;
    return doubled ? BlackJackLoss::BetOnly : BlackJackLoss::All;
}

int64_t HalfToEven(int64_t amount) {
    int64_t half = amount / 2;
    if (amount % 2 != 0 && half % 2 != 0) ++half;
    return half;
}

int64_t BlackJackReturn(int64_t stake, BlackJackPayout payout) {
    switch (payout) {
        case BlackJackPayout::SixToFive:
            return (22 * stake + 5) / 10;
        case BlackJackPayout::EvenMoney:
            return 2 * stake;
        case BlackJackPayout::ThreeToTwo:
            break;
    }
    return (5 * stake + 1) / 2;
}

namespace {
constexpr int kSeven = 7;
}

int64_t SuperSevensTwoCardWin(RankSuit first, RankSuit second) {
    if (first.rank != kSeven) return 0;
    if (second.rank != kSeven) return 3;
    return first.suit == second.suit ? 100 : 50;
}

int64_t SuperSevensThreeCardWin(RankSuit first, RankSuit second, RankSuit third) {
    if (first.rank != kSeven || second.rank != kSeven || third.rank != kSeven) return 0;
    return first.suit == second.suit && second.suit == third.suit ? 5000 : 500;
}

}  // namespace vd
