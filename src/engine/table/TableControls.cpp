#include "engine/table/TableControls.h"

#include <memory>

#include "engine/core/ErrorBoundary.h"
#include "engine/core/Game.h"
#include "engine/core/cChips.h"
#include "engine/table/BetChips.h"
#include "engine/table/SideBets.h"
#include "engine/table/Table.h"

namespace vd {

namespace {

using Picture = TableView::ButtonPicture;
using Pointer = TableView::PointerArea;
using Look = TableView::ButtonLook;

// Hit, Stand, Double Down, Split, Surrender. Hit's right edge (107.6) is
// rounded to 108, so Hit overlaps Stand from x 102 to 108.
constexpr std::array<TableView::ButtonRect, TableControls::kButtons> kActionRects = {{
    {16, 7, 108, 35},
    {102, 7, 207, 35},
    {16, 38, 134, 68},
    {138, 38, 207, 68},
    {16, 70, 207, 98},
}};
constexpr std::array<TableView::ButtonRect, TableControls::kButtons> kBetRects = {{
    {4, 12, 72, 45},
    {74, 12, 142, 45},
    {145, 12, 214, 45},
    {4, 62, 100, 95},
    {104, 62, 212, 95},
}};
constexpr int32_t kBetAmounts[] = {1, 5, 25, 100, 1000};

constexpr int32_t kHit = 1, kStand = 2, kDoubleDown = 3, kSplit = 4, kSurrender = 5;

bool ValidIndex(int32_t index) { return index >= 1 && index <= TableControls::kButtons; }

}  // namespace

TableControls::TableControls(Game& game, Table& table) : game_(game), table_(table) {
    SetupActionButtons();
    SetupBetButtons();
}

const std::array<TableControls::Rect, TableControls::kButtons>& TableControls::StandardActionRects() {
    return kActionRects;
}

const std::array<TableControls::Rect, TableControls::kButtons>& TableControls::StandardBetRects() { return kBetRects; }

void TableControls::SetupActionButtons() {
    for (int32_t i = 0; i < kButtons; ++i) actionRects_[i] = kActionRects[i];
    actionStates_.fill(kNormal);
    mousePressedAction_ = 0;
    keyPressedAction_.fill(false);
}

void TableControls::SetupBetButtons() {
    for (int32_t i = 0; i < kButtons; ++i) betRects_[i] = kBetRects[i];
    betStates_.fill(kNormal);
    mousePressedBet_ = 0;
}

int32_t TableControls::BetButtonAmount(int32_t index) { return ValidIndex(index) ? kBetAmounts[index - 1] : 0; }

// --- hit testing -------------------------------------------------------------------

int32_t TableControls::ButtonAt(const std::array<Rect, kButtons>& rects, double x, double y) {
    const int32_t px = RoundHalfEven(x);
    const int32_t py = RoundHalfEven(y);
    for (int32_t i = 0; i < kButtons; ++i) {
        const Rect& r = rects[i];
        if (r.Contains(px, py)) return i + 1;
    }
    return 0;
}

int32_t TableControls::ActionButtonAt(double x, double y) const { return ButtonAt(actionRects_, x, y); }
int32_t TableControls::BetButtonAt(double x, double y) const { return ButtonAt(betRects_, x, y); }

// --- looks --------------------------------------------------------------------------

void TableControls::ClearPicture(Picture picture) { game_.view.ClearButtonPicture(picture); }

void TableControls::ClearButtonLooks() {
    ClearPicture(Picture::Action);
    ClearPicture(Picture::Chips);
}

void TableControls::ActionButtonHighLight(int32_t index) {
    const ProcedureScope marked("frmMain.ActionButtonHighLight");
    if (!ValidIndex(index)) return;
    ClearPicture(Picture::Action);
    actionStates_[index - 1] = kLit;
    game_.view.SetHandCursor(Pointer::ActionButtons, true);
    game_.view.ShowButtonLook(Picture::Action, index, actionRects_[index - 1], Look::Lit);
}

void TableControls::ActionButtonDown(int32_t index) {
    const ProcedureScope marked("frmMain.ActionButtonDown");
    if (!ValidIndex(index)) return;
    game_.ShowMessage("Good Luck...", true);
    actionStates_[index - 1] = kPressed;
    game_.view.ShowButtonLook(Picture::Action, index, actionRects_[index - 1], Look::Pressed);
}

void TableControls::BetButtonHighLight(int32_t index) {
    const ProcedureScope marked("frmMain.BetButtonHighLight");
    if (!ValidIndex(index)) return;
    ClearPicture(Picture::Chips);
    betStates_[index - 1] = kLit;
    game_.view.SetHandCursor(Pointer::ChipButtons, true);
    game_.view.ShowButtonLook(Picture::Chips, index, betRects_[index - 1], Look::Lit);
}

void TableControls::BetButtonDown(int32_t index) {
    const ProcedureScope marked("frmMain.BetButtonDown");
    if (!ValidIndex(index)) return;
    ClearPicture(Picture::Chips);
    betStates_[index - 1] = kPressed;
    game_.view.ShowButtonLook(Picture::Chips, index, betRects_[index - 1], Look::Pressed);
}

// --- releases -----------------------------------------------------------------------

void TableControls::NoteShift(bool shift) {
    GameState& st = game_.st;
    // A Shift-, Ctrl- or Alt-press lets the next play pass the advisor
    // unjudged; in logging mode every play is judged.
    if (!st.round.SkipAdviceOnce && shift) st.round.SkipAdviceOnce = true;
    if (st.options.LoggingMode) st.round.SkipAdviceOnce = false;
}

void TableControls::ActionButtonUp(int32_t index, bool shift) {
    GameState& st = game_.st;
    const ProcedureScope marked("frmMain.ActionButtonUp");
    if (!ValidIndex(index)) return;
    actionStates_[index - 1] = kNormal;
    ClearPicture(Picture::Action);
    NoteShift(shift);
    if (st.round.DealerPlaying) return;
    Table& table = table_;
    if (index == kHit) {
        // Between hands a Hit deals a new hand.
        table.DealToPlayer();
        return;
    }
    if (!st.round.HandInProgress) return;
    switch (index) {
        case kStand:
            table.Stand();
            break;
        case kDoubleDown:
            table.DoubleDown();
            break;
        case kSplit:
            table.Split();
            break;
        case kSurrender:
            table.Surrender();
            break;
        default:
            break;
    }
}

void TableControls::BetButtonUp(int32_t index, bool, MouseButton button) {
    const ProcedureScope marked("frmMain.BetButtonUp");
    if (!ValidIndex(index)) return;
    betStates_[index - 1] = kNormal;
    ClearPicture(Picture::Chips);
    if (game_.st.round.DealerPlaying) return;
    if (button == MouseButton::Left)
        table_.chips().AdjustPlayersBet(1, BetButtonAmount(index));
    else if (button == MouseButton::Right)
        table_.chips().AdjustPlayersBet(2, BetButtonAmount(index));
}

// --- the mouse on the pictures --------------------------------------------------------

void TableControls::LightNoButton(std::array<int16_t, kButtons>& states, Picture picture, Pointer area) {
    for (auto& state : states) {
        if (state != kLit) continue;
        state = kNormal;
        ClearPicture(picture);
    }
    game_.view.SetHandCursor(area, false);
}

void TableControls::ActionAreaMouseMove(double x, double y) {
    RunCommand(game_, "frmMain.picAction_MouseMove", [&] {
        const int32_t index = ActionButtonAt(x, y);
        if (index == 0)
            LightNoButton(actionStates_, Picture::Action, Pointer::ActionButtons);
        else if (actionStates_[index - 1] != kPressed)
            ActionButtonHighLight(index);
    });
}

void TableControls::ActionAreaMouseDown(double x, double y, MouseButton button) {
    if (button != MouseButton::Left) return;
    const int32_t index = ActionButtonAt(x, y);
    mousePressedAction_ = index;
    if (index != 0) ActionButtonDown(index);
}

void TableControls::ActionAreaMouseUp(double x, double y, MouseButton, bool shift) {
    RunCommand(game_, "frmMain.picAction_MouseUp", [&] {
        mousePressedAction_ = 0;
        ClearPicture(Picture::Action);
        actionStates_.fill(kNormal);
        // The mouse is held by the picture it was pressed on, so the release
        // comes here wherever it happens; the button under it is released.
        const int32_t index = ActionButtonAt(x, y);
        if (index != 0) ActionButtonUp(index, shift);
    });
}

void TableControls::ChipAreaMouseMove(double x, double y) {
    RunCommand(game_, "frmMain.picChipArea_MouseMove", [&] {
        const int32_t index = BetButtonAt(x, y);
        if (index == 0)
            LightNoButton(betStates_, Picture::Chips, Pointer::ChipButtons);
        else if (betStates_[index - 1] != kPressed)
            BetButtonHighLight(index);
    });
}

void TableControls::ChipAreaMouseDown(double x, double y, MouseButton) {
    const int32_t index = BetButtonAt(x, y);
    mousePressedBet_ = index;
    if (index != 0) BetButtonDown(index);
}

void TableControls::ChipAreaMouseUp(double x, double y, MouseButton button, bool shift) {
    RunCommand(game_, "frmMain.picChipArea_MouseUp", [&] {
        mousePressedBet_ = 0;
        betStates_.fill(kNormal);
        const int32_t index = BetButtonAt(x, y);
        if (index != 0)
            BetButtonUp(index, shift, button);
        else
            ClearPicture(Picture::Chips);
    });
}

// --- keys -------------------------------------------------------------------------------

int32_t TableControls::ActionKeyButton(TableKey key) {
    switch (key) {
        case TableKey::H:
            return kHit;
        case TableKey::S:
            return kStand;
        case TableKey::D:
            return kDoubleDown;
        case TableKey::P:
            return kSplit;
        case TableKey::R:
            return kSurrender;
        default:
            return 0;
    }
}

void TableControls::AdjustBetByKey(int16_t direction) {
    GameState& st = game_.st;
    if (st.round.HandInProgress) return;
    if (!st.round.BettedChips) st.round.BettedChips = std::make_unique<cChips>();
    table_.chips().AdjustPlayersBet(direction, st.table.BetIncrement);
}

void TableControls::HotKeyDown(TableKey key, bool shift) {
    GameState& st = game_.st;
    RunCommand(game_, "frmMain.HotKeyDown.HotKeyDown", [&] {
        game_.ShowMessage("Good Luck...", true);
        if (st.round.DealerPlaying) return;
        if (!st.round.SkipAdviceOnce && shift) st.round.SkipAdviceOnce = true;
        if (const int32_t button = ActionKeyButton(key)) {
            // The action runs when the key comes up (a held key repeats only the press).
            keyPressedAction_[button - 1] = true;
            ActionButtonDown(button);
            return;
        }
        BetChips& chips = table_.chips();
        SideBets& sideBets = table_.sideBets();
        switch (key) {
            case TableKey::B: {
                if (!st.GameStarted || st.round.BetPlaced) return;
                const bool finishedHandChips =
                    st.round.BettedChips && st.round.BettedChips->Count() > 0 && st.round.ChipsLeftOnFelt;
                if (table_.HandsDealt && finishedHandChips) return;
                chips.LayBet();
                return;
            }
            case TableKey::V:
                if (!st.round.HandInProgress) chips.RemoveBetPlayed();
                return;
            case TableKey::NumPadPlus:
            case TableKey::Plus:
                AdjustBetByKey(1);
                return;
            case TableKey::NumPadMinus:
            case TableKey::Minus:
                AdjustBetByKey(2);
                return;
            case TableKey::Left:
            case TableKey::Comma:
                sideBets.SideBet_Up();
                return;
            case TableKey::Right:
            case TableKey::Period:
                sideBets.SideBet_Down();
                return;
            case TableKey::O:
            case TableKey::U:
                if (st.rules.sideBet == SideBet::OverUnder13 && !st.round.HandInProgress)
                    sideBets.ChooseOverUnder(key == TableKey::O ? 1 : 2);
                return;
            default:
                return;
        }
    });
}

void TableControls::HotKeyUp(TableKey key, bool shift) {
    GameState& st = game_.st;
    RunCommand(game_, "frmMain.HotKeyUp", [&] {
        if (st.round.DealerPlaying) return;
        if (!st.round.SkipAdviceOnce && shift) st.round.SkipAdviceOnce = true;
        if (const int32_t button = ActionKeyButton(key)) {
            // Only a key that pressed its button releases it: a release that
            // arrives without its press (the press went to a dialog, or came
            // while the dealer played) does nothing.
            const bool pressed = keyPressedAction_[button - 1];
            keyPressedAction_[button - 1] = false;
            actionStates_[button - 1] = kNormal;
            if (pressed) ActionButtonUp(button, shift);
        }
        ClearPicture(Picture::Action);
    });
}

}  // namespace vd
