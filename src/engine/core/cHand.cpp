#include "engine/core/cHand.h"
#include "engine/core/Settlement.h"

#include "engine/core/ErrorBoundary.h"
#include "engine/core/Game.h"
#include "engine/core/Outcome.h"
#include "engine/core/cChips.h"
#include "engine/core/cLogFile.h"

namespace vd {

namespace {

void CheckPosition(int32_t position, int32_t count) {
    if (position < 1 || position > count)
        throw VerdelleError(ErrorNumber::SubscriptOutOfRange, "Subscript out of range");
}

}  // namespace

cHand::cHand(Game& game) : game_(game) {}

void cHand::Add(std::unique_ptr<cCard> card) {
    if (!card) return;
    if (card->Name == "Ace") hasAce_ = true;
    cards_.push_back(std::move(card));
    // The totals are always kept up to date; only the labels wait while the
    // hands are played without pauses (test run, drills).
    CalculateTotals();
    if (!game_.st.NoDealPause) game_.UpdateTotals();
}

void cHand::Remove(int32_t position) { Take(position); }

std::unique_ptr<cCard> cHand::Take(int32_t position) {
    CheckPosition(position, Count());
    const auto at = cards_.begin() + (position - 1);
    auto card = std::move(*at);
    cards_.erase(at);
    CalculateTotals();
    return card;
}

cCard* cHand::Item(int32_t position) const {
    const ProcedureScope marked("cHand.Item");
    CheckPosition(position, Count());
    return cards_[static_cast<size_t>(position) - 1].get();
}

void cHand::CalculateTotals() {
    const ProcedureScope marked("cHand.CalculateTotals");
    int32_t hard = 0;
    for (const auto& card : cards_) hard += card->Value;
    hardTotal_ = static_cast<int16_t>(hard);
    // The first ace counts 11 and every other ace 1.
    softTotal_ = hasAce_ ? static_cast<int16_t>(hard + 10) : int16_t{0};
}

int32_t cHand::Bet() const { return RoundHalfEven(bet_); }

void cHand::Payout(bool blackjack) {
    GameState& st = game_.st;
    const ProcedureScope marked("cHand.Payout");
    const int64_t stake = Bet();
    bet_ = static_cast<float>(blackjack ? BlackJackReturn(stake, st.rules.blackjackPays) : 2 * stake);
    game_.DrawBettedChips();
    st.round.Bet = st.round.BettedChips ? st.round.BettedChips->TotalValue() : 0;
    game_.view.SetBetText(game_.CurrencyText(st.round.Bet));
    st.round.BetPlaced = false;
    game_.PlaySoundIfOn("\\setchips.wav");
    game_.RecordOutcome(Outcome::Win, false);
    if (st.TrainingLog) st.TrainingLog->Add(" === Hand.Payout === ");
}

void cHand::PayIn(int16_t kind) {
    GameState& st = game_.st;
    const ProcedureScope marked("cHand.PayIn");
    if (kind == 1)
        bet_ = 0.0f;
    else if (kind == 3)
        bet_ = doubleDown_ ? doubleStake_ : bet_ / 2.0f;
    // Kinds 2 and 4 leave the bet in the circle as it is.
    if (st.TrainingLog) st.TrainingLog->Add(std::string("Hand.PayIn ") + " === " + std::to_string(Bet()) + " === ");
    game_.PlaySoundIfOn("\\setchips.wav");
    game_.DrawBettedChips();
    st.round.ChipsLeftOnFelt = false;
    game_.RecordOutcome(Outcome::Loss, false);
}

}  // namespace vd
