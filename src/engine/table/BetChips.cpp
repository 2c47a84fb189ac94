#include "engine/table/BetChips.h"

#include <cmath>
#include <map>

#include "engine/core/ErrorBoundary.h"
#include "engine/core/Game.h"
#include "engine/core/cChips.h"
#include "engine/core/cHand.h"
#include "engine/core/cHands.h"
#include "engine/players/PlayerStats.h"
#include "engine/table/SideBets.h"
#include "engine/table/Table.h"
#include "engine/table/TableControls.h"

namespace vd {

namespace {

constexpr int32_t kStackStep = 3;  // pixels between chips of one stack

constexpr int32_t kStackPitch = felt::kChipWidth + 1;  // stacks of a row, left edge to left edge
constexpr int32_t kRowStep = 9;                        // a row of stacks behind the one in front
constexpr int32_t kStacksInARow = 3;

// The left edges of n stacks in a row centred on x.
int32_t RowLeft(int32_t centreX, int32_t n) { return centreX - (n * kStackPitch - 1) / 2; }

// Red in the low byte, then green, then blue.
uint32_t ChipColor(int32_t value) {
    switch (value) {
        case 1:
            return 0xFFFFFF;  // white
        case 5:
            return 0x0000FF;  // red
        case 25:
            return 0x008000;  // green
        case 100:
            return 0x000000;  // black
        case 1000:
            return 0x800080;  // purple
        case 10000:
            return 0x00A5FF;  // orange
        default:
            return 0xC0C0C0;
    }
}

std::unique_ptr<cChips> ChipsFor(int32_t amount) {
    auto chips = std::make_unique<cChips>();
    for (int32_t value : ChipBreakdown(amount)) {
        cChip* chip = chips->Add();
        chip->Value = static_cast<int16_t>(value);
        chip->Color = ChipColor(value);
    }
    return chips;
}

// Writes each drawn chip's place back into the chip itself.
void RecordPlaces(cChips& chips, const std::vector<TableView::ChipPicture>& places) {
    std::map<int32_t, size_t> nextOfValue;
    for (const auto& chip : chips.Chips()) {
        size_t seen = 0;
        for (const auto& place : places) {
            if (place.value != chip->Value) continue;
            if (seen++ == nextOfValue[chip->Value]) {
                chip->CurX = place.x;
                chip->CurY = place.y;
                ++nextOfValue[chip->Value];
                break;
            }
        }
    }
}

}  // namespace

std::vector<int32_t> ChipBreakdown(int32_t amount) {
    std::vector<int32_t> chips;
    for (int32_t value : kChipValues) {
        while (amount >= value) {
            chips.push_back(value);
            amount -= value;
        }
    }
    return chips;
}

std::vector<TableView::ChipPicture> ChipStackPlaces(const cChips& chips, ChipStack stack) {
    struct Stack {
        int32_t value, count;
    };
    std::vector<Stack> stacks;
    for (int32_t value : kChipValues) {
        int32_t count = 0;
        for (const auto& chip : chips.Chips()) count += (chip->Value == value);
        if (count > 0) stacks.push_back({value, count});
    }
    const int32_t n = static_cast<int32_t>(stacks.size());
    // The bottom chip's place of stack i.
    auto base = [&](int32_t i, int32_t& x, int32_t& y) {
        if (stack == ChipStack::Insurance) {
            x = RowLeft(felt::kInsuranceRowX, n) + i * kStackPitch;
            y = felt::kInsuranceRowY;
            return;
        }
        const int32_t rows = (n + kStacksInARow - 1) / kStacksInARow;
        const int32_t back = n - (rows - 1) * kStacksInARow;  // the back row holds the rest
        const int32_t row = i < back ? 0 : 1 + (i - back) / kStacksInARow;
        const int32_t inRow = row == 0 ? back : kStacksInARow;
        const int32_t first = row == 0 ? 0 : back + (row - 1) * kStacksInARow;
        const int32_t middleY = felt::kCircleY - felt::kChipHeight / 2;
        x = RowLeft(felt::kCircleX, inRow) + (i - first) * kStackPitch;
        y = static_cast<int32_t>(std::lround(middleY + (row - (rows - 1) / 2.0) * kRowStep));
    };
    std::vector<TableView::ChipPicture> places;
    for (int32_t i = 0; i < n; ++i) {
        int32_t x = 0, y = 0;
        base(i, x, y);
        for (int32_t k = 0; k < stacks[i].count; ++k) places.push_back({stacks[i].value, x, y - kStackStep * k});
    }
    return places;
}

BetChips::BetChips(Game& game, Table& table) : game_(game), table_(table) {}

void BetChips::UpdateBalances(int32_t change) {
    game_.st.bank.TableBalance += change;
    game_.st.bank.CurrentBalance += change;
}

bool BetChips::FinishedHandChipsInCircle() const {
    const GameState& st = game_.st;
    return st.round.ChipsLeftOnFelt && st.round.BettedChips && st.round.BettedChips->TotalValue() > 0;
}

// --- the bet ----------------------------------------------------------------

void BetChips::AdjustPlayersBet(int16_t direction, int32_t amount) {
    GameState& st = game_.st;
    const ProcedureScope marked("frmMain.AdjustPlayersBet");
    if (st.round.ChipsLeftOnFelt) {
        // A finished hand's chips must be taken back or played first; a
        // bet the deal refused is changed where it lies.
        if (st.round.BettedChips && st.round.BettedChips->TotalValue() > 0) {
            if (laidBetOpen_ && !st.round.HandInProgress) ChangeLaidBet(direction, amount);
            return;
        }
        st.round.BettedChips = std::make_unique<cChips>();
        st.round.ChipsLeftOnFelt = false;
    }
    if (!st.round.BettedChips) st.round.BettedChips = std::make_unique<cChips>();
    if (direction == 1) {
        if (st.round.Bet + amount <= st.table.TableMax && st.round.Bet + amount <= st.bank.TableBalance) {
            st.round.Bet += amount;
            cChip* chip = st.round.BettedChips->Add();
            chip->Value = static_cast<int16_t>(amount);
            chip->Color = ChipColor(amount);
        }
    } else if (direction == 2) {
        if (st.round.Bet - amount >= st.table.TableMin) {
            st.round.Bet -= amount;
            st.round.BettedChips->Remove(amount);
        }
    }
    table_.UpdateBetLabel(st.round.Bet);
}

// The laid chips are paid for: a chip added comes from the table money at
// once, a chip taken goes back to it, within the table's limits.
void BetChips::ChangeLaidBet(int16_t direction, int32_t amount) {
    GameState& st = game_.st;
    if (amount <= 0) return;
    st.round.Bet = st.round.BettedChips->TotalValue();
    if (direction == 1) {
        if (st.round.Bet + amount > st.table.TableMax || amount > st.bank.TableBalance) return;
        st.round.Bet += amount;
        UpdateBalances(-amount);
    } else if (direction == 2) {
        if (st.round.Bet - amount < st.table.TableMin) return;
        st.round.Bet -= amount;
        UpdateBalances(amount);
    } else {
        return;
    }
    UpdatePlayerStats(game_, Outcome::MoneyMoved, false);
    game_.PlaySoundIfOn("\\setchips.wav");
    DrawBettedChips();
    table_.UpdateBetLabel(st.round.Bet);
    table_.UpdateCurrentBalance(st.bank.TableBalance);
}

void BetChips::LayBet() {
    GameState& st = game_.st;
    const ProcedureScope marked("frmMain.LayBet");
    // Money in the circle is taken from the table once: not again for a bet
    // already laid, nor over a finished hand's chips, nor during a hand.
    if (st.round.HandInProgress || st.round.BetPlaced || FinishedHandChipsInCircle()) return;
    if (st.bank.TableBalance < st.round.Bet) {
        st.round.Bet = st.bank.TableBalance;
        st.round.PreviousBet = st.bank.TableBalance;
        table_.UpdateBetLabel(st.round.Bet);
    }
    if (st.bank.TableBalance != 0) game_.PlaySoundIfOn("\\setchips.wav");
    DrawBettedChips();
    // With no table money nothing is laid: chips added later are laid
    // (and paid for) by a lay of their own.
    if (st.round.BettedChips && st.round.BettedChips->TotalValue() > 0) {
        UpdateBalances(-st.round.BettedChips->TotalValue());
        UpdatePlayerStats(game_, Outcome::MoneyMoved, false);
        st.round.BetPlaced = true;
    }
    table_.UpdateCurrentBalance(st.bank.TableBalance);
}

void BetChips::RemoveBetPlayed() {
    GameState& st = game_.st;
    const ProcedureScope marked("frmMain.RemoveBetPlayed");
    if (!st.round.ChipsLeftOnFelt || st.round.DealerPlaying) return;
    if (st.round.HandInProgress) {
        game_.ShowMessage("The Pit Boss doesn't like it if you try to remove your bet while a hand is in play.", true);
        return;
    }
    if (st.round.BettedChips) {
        UpdateBalances(st.round.BettedChips->TotalValue());
        UpdatePlayerStats(game_, Outcome::MoneyMoved, false);
        table_.UpdateCurrentBalance(st.bank.TableBalance);
        st.round.Bet = st.round.PreviousBet;
        table_.UpdateBetLabel(st.round.Bet);
        ClearBettedChips();
    }
    // The hands' stakes have come back with the chips.
    if (st.round.PlayerHands)
        for (const auto& hand : st.round.PlayerHands->Hands()) hand->SetBet(0);
    UpdatePlayerStats(game_, Outcome::MoneyMoved, false);
}

void BetChips::ClearBettedChips() {
    GameState& st = game_.st;
    const ProcedureScope marked("frmMain.ClearBettedChips");
    laidBetOpen_ = false;
    st.round.BettedChips.reset();
    DrawBettedChips(true);
    st.round.ChipsLeftOnFelt = false;
    st.round.BetPlaced = false;
}

void BetChips::FinishRound(bool keepBet) {
    GameState& st = game_.st;
    const ProcedureScope marked("frmMain.FinishRound");
    game_.view.ShowCutCard(false);
    table_.sideBets().ClearSideBets();
    if (st.round.HandInProgress) return;
    if (st.table.LetItRide == 0 && !keepBet) {
        RemoveBetPlayed();
        return;
    }
    // The chips stay as the next bet: the bet is what lies in the circle
    // (a surrendered or half-lost hand leaves less than was bet).
    if (FinishedHandChipsInCircle()) {
        st.round.Bet = st.round.BettedChips->TotalValue();
        table_.UpdateBetLabel(st.round.Bet);
    }
}

// --- the chips ----------------------------------------------------------------

void BetChips::CreateBettedChips(bool reset) {
    GameState& st = game_.st;
    const ProcedureScope marked("frmMain.CreateBettedChips");
    // The circle holds the hands' stakes. The insurance stake has chips of
    // its own and is settled apart, so it is not counted here: counted in
    // both, it would come back to the table twice.
    int32_t amount = 0;
    if (st.round.HandInProgress) {
        if (st.round.PlayerHands)
            for (const auto& hand : st.round.PlayerHands->Hands()) amount += hand->Bet();
    } else {
        amount = reset ? 0 : st.round.Bet;
    }
    st.round.BettedChips = ChipsFor(amount);
}

void BetChips::DrawBettedChips(bool reset) {
    GameState& st = game_.st;
    const ProcedureScope marked("frmMain.DrawBettedChips");
    try {
        st.round.DrawingChips = true;
        CreateBettedChips(reset);
        std::vector<TableView::ChipPicture> places;
        if (st.round.BettedChips) {
            places = ChipStackPlaces(*st.round.BettedChips, ChipStack::Bet);
            RecordPlaces(*st.round.BettedChips, places);
        }
        game_.view.DrawBettedChips(places);
        st.round.ChipsLeftOnFelt = true;
        st.round.DrawingChips = false;
    } catch (...) {
        // Chips half drawn are not being drawn any more: the failure goes on
        // to the command.
        st.round.DrawingChips = false;
        throw;
    }
}

void BetChips::CreateInsuranceChips() {
    const ProcedureScope marked("frmMain.CreateInsuranceChips");
    game_.st.round.InsuranceChips = ChipsFor(game_.st.round.InsuranceBet);
}

void BetChips::DrawInsuranceChips() {
    GameState& st = game_.st;
    const ProcedureScope marked("frmMain.DrawInsuranceChips");
    try {
        st.round.DrawingChips = true;
        CreateInsuranceChips();
        std::vector<TableView::ChipPicture> places;
        if (st.round.InsuranceChips) {
            places = ChipStackPlaces(*st.round.InsuranceChips, ChipStack::Insurance);
            RecordPlaces(*st.round.InsuranceChips, places);
        }
        game_.view.DrawInsuranceChips(places);
        st.round.DrawingChips = false;
    } catch (...) {
        // Chips half drawn are not being drawn any more: the failure goes on
        // to the command.
        st.round.DrawingChips = false;
        throw;
    }
}

void BetChips::DrawPlayersChips() {}
void BetChips::RefreshPlayersChips() {}

// --- the mouse on the felt ------------------------------------------------------

const cCard* BetChips::CurrentLastCard() const {
    const GameState& st = game_.st;
    if (!st.round.PlayerHands) return nullptr;
    const cHand* hand = st.round.PlayerHands->Item(st.round.CurrentHand);
    if (!hand || hand->Count() == 0) return nullptr;
    return hand->Cards().back().get();
}

bool BetChips::OnCurrentCard(int32_t feltX, int32_t feltY) const {
    const cCard* card = CurrentLastCard();
    if (!card) return false;
    const PixelRect cardSquare{card->CurX, card->CurY, card->CurX + kCardWidth, card->CurY + kCardHeight};
    return cardSquare.Contains(feltX, feltY);
}

void BetChips::FeltMouseUp(int32_t x, int32_t y, MouseButton button) {
    const GameState& st = game_.st;
    if (!st.GameStarted || st.round.DealerPlaying || st.MessageShowing) return;
    FeltClick(kBettingSquare.Contains(x, y), x, y, button);
}

void BetChips::FeltContainerMouseUp(int32_t x, int32_t y, MouseButton button, int32_t feltLeft, int32_t feltTop) {
    const GameState& st = game_.st;
    if (!st.GameStarted || st.round.DealerPlaying) return;
    // The cards lie on the felt: the card test needs the point in felt pixels.
    FeltClick(kContainerBettingSquare.Contains(x, y), x - feltLeft, y - feltTop, button);
}

void BetChips::FeltClick(bool inBettingSquare, int32_t feltX, int32_t feltY, MouseButton button) {
    GameState& st = game_.st;
    RunCommand(game_, "frmMain.picFelt_MouseUp", [&] {
        const bool onCard = st.round.HandInProgress && OnCurrentCard(feltX, feltY);
        if (inBettingSquare && !onCard) {
            if (st.round.HandInProgress &&
                (!st.round.PlayerHands || !st.round.PlayerHands->Item(st.round.CurrentHand))) {
                st.round.HandInProgress = false;
                return;
            }
            if (button == MouseButton::Right) {
                RemoveBetPlayed();
                return;
            }
            if (button == MouseButton::Left && !st.round.BetPlaced) {
                if (table_.HandsDealt && FinishedHandChipsInCircle()) return;
                LayBet();
                return;
            }
        }
        CardClick(onCard, button);
    });
}

void BetChips::CardClick(bool onCard, MouseButton button) {
    const GameState& st = game_.st;
    if (st.round.HandInProgress) {
        if (!onCard) return;
        if (button == MouseButton::Left)
            table_.DealToPlayer();
        else if (button == MouseButton::Right)
            table_.Stand();
        return;
    }
    if (button == MouseButton::Left) table_.NewHand();
}

void BetChips::FeltMouseMove(int32_t x, int32_t y) {
    RunCommand(game_, "frmMain.picFelt_MouseMove", [&] {
        table_.controls().ClearButtonLooks();
        const bool hand = kBettingSquare.Contains(x, y) || (game_.st.round.HandInProgress && OnCurrentCard(x, y));
        game_.view.SetHandCursor(TableView::PointerArea::Felt, hand);
    });
}

void BetChips::ChipImageMouseUp(MouseButton button) {
    if (button == MouseButton::Right) RemoveBetPlayed();
}

}  // namespace vd
