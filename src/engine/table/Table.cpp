// The table's shared pieces of a round: each hand settled once, turning
// cards, refusals, questions and the felt's repaint.
#include "engine/table/Table.h"
#include "engine/core/ErrorBoundary.h"

#include <algorithm>

#include "engine/core/Game.h"
#include "engine/core/PlayCheck.h"
#include "engine/core/Settlement.h"
#include "engine/core/cDeck.h"
#include "engine/core/cHand.h"
#include "engine/core/cHands.h"
#include "engine/core/cLogFile.h"
#include "engine/players/PlayerFile.h"
#include "engine/players/PlayerStats.h"
#include "engine/table/BetChips.h"
#include "engine/table/FeltPlaces.h"
#include "engine/table/SideBets.h"
#include "engine/table/TableControls.h"
#include "engine/training/PlayAdvisor.h"

namespace vd {

// presenter_ is given cardSource_ by reference, and the round's shoe draws from the same source.
Table::Table(Game& game)
    : game_(game),
      chips_(std::make_unique<BetChips>(game, *this)),
      sideBets_(std::make_unique<SideBets>(game, *this)),
      controls_(std::make_unique<TableControls>(game, *this)),
      roundShoe_(std::make_unique<round::Shoe>(1, 0)),
      cardSource_(game),
      presenter_(game, *this, cardSource_) {
    // Every card of the round comes from the table's shoe.
    roundShoe_->SetSource(&cardSource_);
}

// Defined here, where the owned types are complete for the unique_ptr members.
Table::~Table() = default;

// --- settling each hand exactly once --------------------------------------

bool Table::HandSettled(int32_t n) const {
    // Hands are numbered from 1, so index 0 is unused. Any number out of range counts as not
    // settled.
    return n >= 1 && static_cast<size_t>(n) < settled_.size() && settled_[static_cast<size_t>(n)];
}

// The vector grows on demand, and only the first call for a hand returns true. Example:
// MarkSettled(3) on an empty vector resizes it to 4 and returns true, and a second call returns
// false.
bool Table::MarkSettled(int32_t n) {
    if (n < 1) return false;
    if (settled_.size() <= static_cast<size_t>(n)) settled_.resize(static_cast<size_t>(n) + 1, false);
    if (settled_[static_cast<size_t>(n)]) return false;
    settled_[static_cast<size_t>(n)] = true;
    return true;
}

// Every hand can then be settled again, as in a new round.
void Table::ForgetSettlements() { settled_.clear(); }

// --- helpers ----------------------------------------------------------------

cHand* Table::CurrentPlayerHand() const {
    const GameState& st = game_.st;
    // CurrentHand indexes the hands from 1; with no hands there is no current hand.
    return st.round.PlayerHands ? st.round.PlayerHands->Item(st.round.CurrentHand) : nullptr;
}

// Positions count from 1. A position of 0 or past the last card gives null.
cCard* Table::DealerCard(int32_t position) const {
    const GameState& st = game_.st;
    if (!st.round.DealerHand || position < 1 || position > st.round.DealerHand->Count()) return nullptr;
    return st.round.DealerHand->Cards()[static_cast<size_t>(position) - 1].get();
}

void Table::TurnFaceUp(cCard* card) {
    GameState& st = game_.st;
    if (!card) return;
    // Read before FACEUP is set, so turning an already face-up card adds nothing to the count.
    const bool wasFaceDown = !card->FACEUP;
    game_.cards.SetCardStatus(card->Absolute, 1);
    card->FACEUP = true;
    game_.cards.DrawCard(CardSurface::Felt, card->Absolute, card->CurX, card->CurY);
    // A card is counted when it is first seen, however often it is turned.
    if (wasFaceDown && st.options.CountingMode) {
        st.RunningCount += card->Count;
        // The shown count is refreshed only when a shoe exists.
        if (st.Shoe) game_.UpdateCurrentCount();
    }
}

// Without a training log the line is dropped.
void Table::Log(const std::string& line) const {
    if (game_.st.TrainingLog) game_.st.TrainingLog->Add(line);
}

void Table::Pause(int32_t milliseconds) const { game_.PauseFor(milliseconds); }

std::string Table::RulesTitle() const {
    const GameState& st = game_.st;
    // Empty when no house-rules file is set.
    return st.options.HouseRules.empty() ? std::string() : FileTitle(st.options.HouseRules);
}

// Only the first "House Rules" is named. Example: with a file titled Vegas, "the House Rules"
// becomes "the House Rules for Vegas".
std::string Table::RulesSentence(const std::string& sentence) const {
    const GameState& st = game_.st;
    if (st.options.HouseRules.empty()) return sentence;
    const std::string rules = "House Rules";
    const size_t at = sentence.find(rules);
    if (at == std::string::npos) return sentence;
    std::string named = sentence;
    named.replace(at, rules.size(), "House Rules for " + FileTitle(st.options.HouseRules));
    return named;
}

void Table::RefuseByRule(Refusal refusal) {
    game_.ShowMessage(RulesSentence(RefusalSentence(refusal, game_.st.rules.maxSplits)));
    // A refusal also marks the play as refused.
    game_.st.round.PlayRefused = true;
}

bool Table::AdvisorAllows(const std::string& play) { return CheckPlay(game_, play); }

bool Table::Ask(const std::string& title, const std::string& text) {
    // Under AutoTest the answer is a coin flip instead of a dialog.
    if (game_.st.AutoTest) return game_.random.UniformOneTo(2) == 1;
    return game_.view.AskYesNo(title, text, MessageIcon::Question);
}

Money Table::StoredPlayerBalance() const {
    const GameState& st = game_.st;
    // With no player file the stored balance counts as 0.
    if (!st.PlayerFile) return 0;
    const IniSnapshot file = st.PlayerFile->Read();
    RequireReadablePlayerFile(file);
    return ReadPlayerMoney(file, "CurrentBalance");
}

// Offers money from the bank account when the table money is short; true
// when the table money was topped up to want.
bool Table::AskForBankMoney(const std::string& firstLine, Money want) {
    if (!Ask("Attention",
             firstLine + "\r\nDo you want to take another " + std::to_string(want) + " from your Bank Account?"))
        return false;
    // The table money is set to want, not raised by it. Example: table 20, want 50 gives 50.
    game_.st.bank.TableBalance = want;
    return true;
}

// --- the felt -----------------------------------------------------------------

void Table::Repaint() {
    GameState& st = game_.st;
    try {
        // The felt is cleared only when the round asked for it; otherwise cards are drawn over
        // what is there.
        if (st.round.ClearFeltOnRepaint) game_.view.ClearFelt();
        if (PointerShown) {
            const cHand* hand = CurrentPlayerHand();
            if (hand && hand->Count() > 0) {
                const cCard* first = hand->Cards().front().get();
                // Example: a first card at CurX 100 gives 119.5, which rounds half-even to 120;
                // the pointer sits 32 above the card.
                game_.view.ShowHandPointer(RoundHalfEven(first->CurX + 35.5 - 16), first->CurY - 32);
            }
        }
        // Every player hand and the dealer's hand are redrawn, each card with its own face-up
        // status.
        if (st.round.PlayerHand && st.round.PlayerHand->Count() > 0) {
            auto draw = [&](const cHand& hand) {
                for (const auto& card : hand.Cards()) {
                    game_.cards.SetCardStatus(card->Absolute, card->FACEUP ? 1 : 0);
                    game_.cards.DrawCard(CardSurface::Felt, card->Absolute, card->CurX, card->CurY);
                }
            };
            for (const auto& hand : st.round.PlayerHands->Hands()) draw(*hand);
            if (st.round.DealerHand) draw(*st.round.DealerHand);
        }
        // The cut card shows once the cards remaining fall to the shuffle point or below.
        if (st.Shoe) game_.view.ShowCutCard(st.table.ShufflePoint >= st.Shoe->CardsRemaining());
    } catch (...) {
        // A repaint that fails leaves the felt as it is.
    }
}

void Table::ShowHandPointer() {
    try {
        // PointerShown is set after this repaint, so repaints from now on redraw the pointer as
        // well.
        Repaint();
        PointerShown = true;
        const cHand* hand = CurrentPlayerHand();
        if (!hand || hand->Count() == 0) return;
        const cCard* first = hand->Cards().front().get();
        game_.view.ShowHandPointer(RoundHalfEven(first->CurX + 35.5 - 16), first->CurY - 32);
    } catch (...) {
        // The pointer is a decoration; failing to draw it changes nothing.
    }
}

}  // namespace vd
