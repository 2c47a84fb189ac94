// The status panel's labels.
#include "engine/core/Game.h"
#include "engine/core/cLogFile.h"
#include "engine/table/Table.h"
#include "engine/training/BasicStrategy.h"

namespace vd {

void Table::UpdateStatusLabel(const std::string& text) {
    game_.view.SetStatusText(text);
    if (game_.st.TrainingLog) game_.st.TrainingLog->Add(text);
}

void Table::UpdateBetLabel(Money amount) { game_.view.SetBetText(game_.CurrencyText(amount)); }

void Table::UpdateCurrentBalance(Money amount) { game_.view.SetBalanceText(game_.CurrencyText(amount)); }

void Table::UpdateWins() {
    const GameState& st = game_.st;
    game_.view.SetWins(std::to_string(st.bank.HandsWon) + "-" + std::to_string(st.bank.HandsLost) + "-" +
                       std::to_string(st.bank.HandsPushed));
}

// The whole name: the window shortens one too long for its place and keeps
// it whole in a tool tip.
void Table::UpdateGambler(const std::string& name) { game_.view.SetGamblerText(name); }

void Table::UpdateTrainingMode(const std::string& text) { game_.view.SetTrainingText(text); }

std::string Table::TrainingModeCaption() const {
    const GameState& st = game_.st;
    if (st.options.TrainingMode) return TrainingOnCaption(game_);
    return st.options.CountingMode ? "Counting" : "Off";
}

}  // namespace vd
