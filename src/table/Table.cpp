#include "table/Table.h"

#include "core/Game.h"

namespace vd {

Table::Table(Game& game) : game_(game) {}

void Table::NewGame() {}
void Table::NewHand() {}
bool Table::ValidateHand() { return false; }
void Table::HandleInsurance(const cCard*, const cCard*, bool) {}
void Table::InsurancePayOut() {}
void Table::LoseInsurance() {}
void Table::ResetFelt(bool) {}
void Table::DealToPlayer() {}
void Table::DoubleDown() {}
bool Table::PlayPossible(const std::string&) { return true; }
void Table::ShowHandPointer() {}
void Table::Split() {}
void Table::Surrender() {}
void Table::Stand() {}
void Table::PlayOutDealerHand(bool, bool) {}

void Table::UpdateStatusLabel(const std::string& text) { game_.view.SetStatusText(text); }
void Table::UpdateBetLabel(int32_t amount) { game_.view.SetBetText(game_.CurrencyText(amount)); }
void Table::UpdateCurrentBalance(int32_t amount) {
    game_.view.SetBalanceText(game_.CurrencyText(amount));
}
void Table::UpdateWins() {
    game_.view.SetWins(std::to_string(game_.st.HandsWon) + "-" + std::to_string(game_.st.HandsLost) +
                       "-" + std::to_string(game_.st.HandsPushed));
}
void Table::UpdateGambler(const std::string& name) { game_.view.SetGamblerText(name.substr(0, 20)); }
void Table::UpdateTrainingMode(const std::string& text) { game_.view.SetTrainingText(text); }
std::string Table::TrainingModeCaption() const { return "Off"; }

}  // namespace vd
