#include "engine/table/RoundPresenter.h"

#include "engine/core/ErrorBoundary.h"
#include "engine/core/Game.h"
#include "engine/core/cChips.h"
#include "engine/core/cDeck.h"
#include "engine/core/cHand.h"
#include "engine/core/cHands.h"
#include "engine/core/cLogFile.h"
#include "engine/players/PlayerStats.h"
#include "engine/table/BetChips.h"
#include "engine/table/FeltPlaces.h"
#include "engine/table/SideBets.h"
#include "engine/table/Table.h"

namespace vd {

namespace {

using round::EventKind;
using round::Pace;

constexpr int32_t kHandResultPause = 1500;  // between the results of several hands, whatever the deal speed
constexpr int16_t kSurrenderOutcome = 6;

round::Card RoundCardOf(const cCard& card) { return round::MakeCard(card.FaceValue, card.Suit); }

bool IsBlackJackNotice(round::Text text) {
    return text == round::Text::DealerHasBlackJack || text == round::Text::DealerHasNoBlackJack ||
           text == round::Text::PlayerHasBlackJack;
}

std::string CardNames(const cHand& hand) {
    std::string names;
    for (const auto& card : hand.Cards()) names += card->Name + "|";
    return names;
}

}  // namespace

// --- the cards from the table's shoe ------------------------------------------------

TableCardSource::TableCardSource(Game& game) : game_(game) {}
TableCardSource::~TableCardSource() = default;

void TableCardSource::StartDeal(const std::string& firstName, const std::string& secondName) {
    names_[0] = firstName;
    names_[1] = secondName;
    drawsThisDeal_ = 0;
}

round::Card TableCardSource::Next(bool& reshuffled) {
    reshuffled = false;  // the table's shoe shuffles and shows it by itself
    if (!game_.st.Shoe) throw ObjectNotSet();
    // The deal draws the player's, the dealer's, the player's card in turn.
    const int draw = drawsThisDeal_++;
    const std::string* name = nullptr;
    if (draw == 0 && !names_[0].empty()) name = &names_[0];
    if (draw == 2 && !names_[1].empty()) name = &names_[1];
    drawn_ = game_.st.Shoe->Draw(name);
    if (!drawn_) throw ObjectNotSet();
    return RoundCardOf(*drawn_);
}

std::unique_ptr<cCard> TableCardSource::TakeDrawn() {
    if (!drawn_) throw ObjectNotSet();
    return std::move(drawn_);
}

// --- the events ---------------------------------------------------------------------------

void RoundPresenter::Begin(const round::Round& round, round::Play play) {
    round_ = &round;
    play_ = play;
    counted_ = round.statistics();
    dealing_ = play == round::Play::Deal;
    handPaidItsChips_ = false;
    surrendered_ = false;
    playerBlackJack_ = false;
    judging_ = judged_ = false;
    pushedInJudging_ = false;
    totalsAfterBeat_ = false;
}

void RoundPresenter::OnEvent(const round::Event& e) {
    GameState& st = game_.st;
    if (wonInsuranceShown_ && e.kind != EventKind::Beat && e.kind != EventKind::SoundCue &&
        e.kind != EventKind::Status && e.kind != EventKind::CardTurned && e.kind != EventKind::HoleCardShown)
        ClearWonInsuranceChips();
    if (round_->phase() == round::Phase::DealerTurn && !st.round.DealerPlaying) {
        st.round.DealerPlaying = true;
        table_.PointerShown = false;
    }
    switch (e.kind) {
        case EventKind::Shuffled:
            break;
        case EventKind::CardDealt:
            CardDealt(e);
            break;
        case EventKind::CardTurned:
            CardTurned();
            break;
        case EventKind::CardSplit:
            CardSplit(e);
            break;
        case EventKind::CurrentHand:
            st.round.CurrentHand = e.hand;
            table_.ShowHandPointer();
            break;
        case EventKind::ChipsMoved:
            ChipsMoved(e);
            break;
        case EventKind::HandSettled:
            HandSettled(e);
            break;
        case EventKind::InsuranceSettled:
            InsuranceSettled(e);
            break;
        case EventKind::SideBetSettled:
            table_.sideBets().ShowSettled(round_->rules().sideBet, e.result == round::HandResult::Won,
                                          static_cast<int32_t>(e.amount));
            break;
        case EventKind::Status:
            table_.UpdateStatusLabel(round::TextOf(e.text));
            if (e.text == round::Text::BlackJack) {
                playerBlackJack_ = true;
                UpdatePlayerStats(game_, Outcome::BlackJack, false);
            }
            break;
        case EventKind::Message:
            Message(e.text);
            break;
        case EventKind::Refused:
            game_.ShowMessage(round::RefusalText(e.text, round_->rules().maxSplits, table_.RulesTitle()));
            st.round.PlayRefused = true;
            break;
        case EventKind::SoundCue:
            // A settled hand has sounded its chips with its payout.
            if (handPaidItsChips_ && e.sound == round::Sound::SetChips) {
                handPaidItsChips_ = false;
                break;
            }
            game_.PlaySoundIfOn(round::SoundFile(e.sound));
            break;
        case EventKind::RoundOver:
            RoundOver();
            break;
        case EventKind::Beat:
            Beat(static_cast<Pace>(e.other));
            break;
        case EventKind::HoleCardShown:
            if (const cCard* hole = table_.DealerCard(2)) table_.Log("Hole Card = " + hole->Name);
            game_.UpdateTotals();
            break;
        case EventKind::DealerDone:
            // A dealer's turn that judged no hand leaves the round to end
            // after it: the side bets clear now, with the hand still in play.
            if (!judged_) {
                game_.view.ShowCutCard(false);
                table_.sideBets().ClearSideBets();
            }
            break;
        case EventKind::Judging:
            judging_ = judged_ = true;
            st.round.CurrentHand = e.hand;
            if (const cHand* hand = HandAt(e.hand); hand && st.round.DealerHand)
                table_.Log("Hand " + std::to_string(e.hand) + " Player " + CardNames(*hand) + " vs  Dealer " +
                           CardNames(*st.round.DealerHand));
            break;
    }
    CountHands();
}

void RoundPresenter::End() {
    if (wonInsuranceShown_) ClearWonInsuranceChips();
    if (round_) CountHands();
    round_ = nullptr;
}

// --- cards -------------------------------------------------------------------------------

void RoundPresenter::CardDealt(const round::Event& e) {
    if (e.hand == round::kDealer)
        DealerCardDealt(e);
    else
        PlayerCardDealt(e);
}

void RoundPresenter::DealerCardDealt(const round::Event& e) {
    GameState& st = game_.st;
    if (!st.round.DealerHand || !st.Shoe) throw ObjectNotSet();
    cHand& dealer = *st.round.DealerHand;
    const int32_t before = dealer.Count();
    const bool inDeal = dealing_;
    const bool holeCard = inDeal && before == 1 && !e.faceUp;
    int32_t x = felt::kDealerFirstX, y = felt::kDealerY;
    if (holeCard) {
        x = felt::kHoleCardX;
    } else if (before > 0) {
        const cCard* last = dealer.Cards().back().get();
        x = last->CurX + felt::kDealerStep;
        y = last->CurY;
    }
    auto card = st.Shoe->Show(source_.TakeDrawn(), x, y, e.faceUp ? 1 : 0, CardOwner::Dealer());
    table_.Log((holeCard ? "D HoleCard - " : "D - ") + card->Name);
    dealer.Add(std::move(card));
    // The dealer's first two cards make a BlackJack or not, face up or down.
    if (dealer.Count() == 2) st.round.DealerHasBlackJack = dealer.SoftTotal() == 21;
    if (holeCard) dealing_ = false;
    // The second card that comes before a player BlackJack is paid (no hole
    // card) shows in the totals once it has been seen.
    if (!inDeal && round_->phase() != round::Phase::DealerTurn && play_ == round::Play::Deal) totalsAfterBeat_ = true;
}

void RoundPresenter::PlayerCardDealt(const round::Event& e) {
    GameState& st = game_.st;
    cHand* hand = HandAt(e.hand);
    if (!hand || !st.Shoe) throw ObjectNotSet();
    int32_t x = felt::kPlayerFirstX, y = felt::kPlayerFirstY;
    if (hand->Count() > 0) {
        const cCard* last = hand->Cards().back().get();
        x = last->CurX + felt::kFanStepX;
        y = last->CurY + felt::kFanStepY;
    }
    auto card = st.Shoe->Show(source_.TakeDrawn(), x, y, 1, CardOwner::Hand(e.hand));
    const auto way = static_cast<round::DealWay>(e.other);
    if (way == round::DealWay::Deal) table_.Log("P - " + card->Name);
    if (way == round::DealWay::Hit) table_.Log("DealtoPlayer - " + card->Name);
    hand->Add(std::move(card));
    switch (way) {
        case round::DealWay::Deal:
            if (hand->Count() == 1) hand->SetBet(st.round.Bet);
            break;
        case round::DealWay::Hit:
            table_.sideBets().ShowHitOnSuperSevens(round_->rules().sideBet);
            break;
        case round::DealWay::Double:
            hand->SetDoubleDown(true);
            table_.RoundDoubled = true;
            break;
    }
}

// The dealer's card lying face down turns up: the hole card, or without a
// hole card the first card at the deal.
void RoundPresenter::CardTurned() {
    GameState& st = game_.st;
    if (!st.round.DealerHand) return;
    for (const auto& card : st.round.DealerHand->Cards()) {
        if (card->FACEUP) continue;
        table_.TurnFaceUp(card.get());
        break;
    }
    if (dealing_) {
        game_.UpdateTotals();
        dealing_ = false;
    }
}

void RoundPresenter::CardSplit(const round::Event& e) {
    cHand* from = HandAt(e.hand);
    cHand* to = HandAt(e.other);
    if (!from || !to) throw ObjectNotSet();
    const int32_t x = felt::SplitHandX(table_.SplitColumn);
    ++table_.SplitColumn;
    auto moved = from->Take(2);
    game_.cards.DrawCard(CardSurface::Felt, moved->Absolute, x, felt::kSplitHandY);
    moved->CurX = x;
    moved->CurY = felt::kSplitHandY;
    table_.Log("SplitCard - " + moved->Name);
    to->Add(std::move(moved));
    table_.Repaint();
    table_.ShowHandPointer();
}

// --- money ---------------------------------------------------------------------------------

// Money into the bets during a round: the insurance, a double, a split. The
// bet and the side bet left the table money when their chips were laid, and
// what comes back is shown by the settlement that pays it.
void RoundPresenter::ChipsMoved(const round::Event& e) {
    GameState& st = game_.st;
    if (e.amount < 0) return;
    const auto amount = static_cast<int32_t>(e.amount);
    switch (play_) {
        case round::Play::TakeInsurance:
            if (st.round.InsuranceTaken) return;
            st.round.InsuranceTaken = true;
            table_.Log("Insurance TAKEN");
            st.round.InsuranceBet = amount;
            table_.chips().DrawInsuranceChips();
            break;
        case round::Play::Double: {
            cHand* hand = HandAt(st.round.CurrentHand);
            if (!hand) throw ObjectNotSet();
            hand->AddDoubleStake(static_cast<float>(amount));
            table_.chips().DrawBettedChips();
            break;
        }
        case round::Play::Split: {
            const cHand* hand = HandAt(st.round.CurrentHand);
            cHand* added = st.round.PlayerHands ? st.round.PlayerHands->Add() : nullptr;
            if (!hand || !added) throw ObjectNotSet();
            added->SetBetExact(hand->BetExact());
            table_.chips().DrawBettedChips();
            break;
        }
        default:
            return;
    }
    st.bank.TableBalance -= amount;
    st.bank.CurrentBalance -= amount;
    UpdatePlayerStats(game_, Outcome::MoneyMoved, false);
    table_.UpdateCurrentBalance(st.bank.TableBalance);
}

void RoundPresenter::HandSettled(const round::Event& e) {
    cHand* hand = HandAt(e.hand);
    if (!hand) return;
    table_.MarkSettled(e.hand);
    switch (e.result) {
        case round::HandResult::Won:
        case round::HandResult::WonBlackJack:
            hand->Payout(e.result == round::HandResult::WonBlackJack);
            handPaidItsChips_ = true;
            break;
        case round::HandResult::Lost:
            hand->PayIn(1);
            handPaidItsChips_ = true;
            break;
        case round::HandResult::LostBet:
            hand->PayIn(3);
            handPaidItsChips_ = true;
            break;
        case round::HandResult::StakeKept:
            hand->PayIn(4);
            handPaidItsChips_ = true;
            break;
        case round::HandResult::Surrendered:
            hand->SetBet(static_cast<int32_t>(e.amount));
            hand->PayIn(2);
            handPaidItsChips_ = true;
            surrendered_ = true;
            UpdatePlayerStats(game_, kSurrenderOutcome, false);
            break;
        case round::HandResult::Pushed:
            UpdatePlayerStats(game_, Outcome::Push, false);
            if (judging_) pushedInJudging_ = true;
            break;
    }
}

void RoundPresenter::InsuranceSettled(const round::Event& e) {
    GameState& st = game_.st;
    if (e.result == round::HandResult::Won) {
        st.bank.TableBalance += e.amount;
        st.bank.CurrentBalance += e.amount;
        UpdatePlayerStats(game_, Outcome::MoneyMoved, false);
        table_.UpdateCurrentBalance(st.bank.TableBalance);
        // The paid chips lie on the insurance line while the hole card turns.
        st.round.InsuranceBet = static_cast<int32_t>(e.amount);
        table_.chips().DrawInsuranceChips();
        st.round.InsuranceBet = 0;
        wonInsuranceShown_ = true;
        return;
    }
    st.round.InsuranceBet = 0;
    table_.chips().DrawInsuranceChips();
    st.round.InsuranceTaken = false;
    if (st.round.HandInProgress) table_.chips().DrawBettedChips();
}

void RoundPresenter::ClearWonInsuranceChips() {
    wonInsuranceShown_ = false;
    table_.chips().DrawInsuranceChips();
    // The circle counted the open insurance bet among its chips.
    if (game_.st.round.HandInProgress) table_.chips().DrawBettedChips();
}

// --- texts and pauses ------------------------------------------------------------------------

void RoundPresenter::Message(round::Text text) {
    if (IsBlackJackNotice(text)) {
        game_.ShowMessage(round::TextOf(text), true);
        return;
    }
    game_.ShowMessage(round::TextOf(text));
}

void RoundPresenter::Beat(round::Pace pace) {
    GameState& st = game_.st;
    const bool severalHands = st.round.PlayerHands && st.round.PlayerHands->Count() > 1;
    // Each hand's result shows in the totals before the next is judged.
    if (judging_ && severalHands && (pace == Pace::BetweenHands || pace == Pace::Medium)) game_.UpdateTotals();
    switch (pace) {
        case Pace::Short:
            table_.Pause(st.table.ShortPause);
            break;
        case Pace::Medium:
            if (judging_) {
                // Every hand is judged: the counters show before the last pause.
                CountHands();
                table_.UpdateWins();
            }
            table_.Pause(st.table.MediumPause);
            judging_ = false;
            break;
        case Pace::Long:
            table_.Pause(st.table.LongPause);
            break;
        case Pace::LongAndMedium:
            table_.Pause(st.table.LongPause + st.table.MediumPause);
            break;
        case Pace::BetweenHands:
            table_.Pause(kHandResultPause);
            table_.Repaint();
            break;
    }
    if (totalsAfterBeat_) {
        totalsAfterBeat_ = false;
        game_.UpdateTotals();
    }
}

// --- the round's end ---------------------------------------------------------------------------

void RoundPresenter::RoundOver() {
    GameState& st = game_.st;
    if (wonInsuranceShown_) ClearWonInsuranceChips();
    st.round.HandInProgress = false;
    st.round.DealerPlaying = false;
    CountHands();
    if (surrendered_) {
        // The half left in the circle is the bet until the chips go back.
        if (const cHand* first = HandAt(1)) st.round.Bet = first->Bet();
        game_.UpdateTotals();
        if (st.Shoe && st.options.CountingMode) game_.UpdateCurrentCount();
    }
    // A hand pushed against the dealer's total leaves the bet laid; a
    // surrendered hand's half is laid until it goes back.
    st.round.BetPlaced = surrendered_ || (pushedInJudging_ && !playerBlackJack_);
    // The round keeps its chips in the circle as the next bet: a pushed
    // single hand (Let It Ride keeps them by itself).
    const bool keepBet = round_->circle() > 0 && !round_->options().letItRide;
    table_.ResetFelt();
    if (st.round.BettedChips && st.round.BettedChips->Count() > 0) st.round.ChipsLeftOnFelt = true;
    table_.chips().FinishRound(keepBet);
    table_.RoundDoubled = false;
    if (st.AutoTest) st.AutoTestHandDone = true;
}

void RoundPresenter::CountHands() {
    GameState& st = game_.st;
    const round::Statistics& now = round_->statistics();
    st.bank.HandsWon += static_cast<int32_t>(now.handsWon - counted_.handsWon);
    st.bank.HandsLost += static_cast<int32_t>(now.handsLost - counted_.handsLost);
    st.bank.HandsPushed += static_cast<int32_t>(now.handsPushed - counted_.handsPushed);
    counted_ = now;
}

cHand* RoundPresenter::HandAt(int n) const {
    const GameState& st = game_.st;
    return st.round.PlayerHands ? st.round.PlayerHands->Item(n) : nullptr;
}

}  // namespace vd
