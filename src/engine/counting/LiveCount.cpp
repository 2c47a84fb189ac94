#include "engine/counting/LiveCount.h"

#include <string>
#include <utility>

#include "engine/core/ErrorBoundary.h"
#include "engine/core/Game.h"
#include "engine/core/cDeck.h"
#include "engine/counting/CountingSystem.h"

namespace vd {

namespace {

void ShowCount(Game& game, CountLabel& label, const std::string& text) {
    label.text = text;
    game.view.SetCountText(text);
}

}  // namespace

CountLabel& CountLabelOf(Game& game) { return game.st.CountDisplay; }

std::string CountDisplayText(int32_t runningCount, double remainingDecks, bool balanced) {
    if (!balanced) return std::to_string(runningCount) + kRunningCountOnlyMark;
    const int32_t trueCount = RoundHalfEven(static_cast<double>(runningCount) / remainingDecks);
    return std::to_string(runningCount) + " / " + std::to_string(trueCount);
}

void Game::UpdateCurrentCount(const std::string& text) {
    const ProcedureScope marked("frmMain.UpdateCurrentCount");
    CountLabel& label = CountLabelOf(*this);
    if (label.text == kCountHiddenText) return;
    if (!text.empty()) {
        ShowCount(*this, label, text);
    } else {
        // Without a shoe no card has been counted yet: nothing to refresh.
        if (!st.Shoe) return;
        ShowCount(*this, label,
                  CountDisplayText(st.RunningCount, RemainingDecks(*st.Shoe), IsBalanced(st.options.CountValues)));
    }
    const bool runningOnly = label.text.ends_with(kRunningCountOnlyMark);
    label.toolTip =
        "Count = " + label.text + (runningOnly ? kRunningCountOnlyNote : "") + " (Click to Show/Hide Count)";
}

void ClickCountLabel(Game& game) {
    if (!game.st.GameStarted) return;
    CountLabel& label = CountLabelOf(game);
    if (label.text != kCountHiddenText) {
        // The tool tip keeps the last count shown.
        ShowCount(game, label, kCountHiddenText);
    } else {
        ShowCount(game, label, "");
        game.UpdateCurrentCount();
    }
}

}  // namespace vd
