// The game session: the table built over the game, and the core's calls
// upward wired to the table, the player's file, training and counting.
#include "engine/session/GameSession.h"

#include "engine/counting/CountingSystem.h"
#include "engine/media/GameMedia.h"
#include "engine/players/PlayerStats.h"
#include "engine/table/BetChips.h"
#include "engine/table/Table.h"
#include "engine/training/BasicStrategy.h"

namespace vd {

GameSession::GameSession(Ports ports, ProgramFolder folder)
    : Game(ports, std::move(folder)),
      table_(std::make_unique<Table>(*this)),
      media_(std::make_unique<GameMedia>(*this)) {}

GameSession::~GameSession() = default;

BetChips& GameSession::chips() { return table_->chips(); }
SideBets& GameSession::sideBets() { return table_->sideBets(); }
TableControls& GameSession::controls() { return table_->controls(); }

void GameSession::DrawBettedChips() { table_->chips().DrawBettedChips(); }

void GameSession::RecordOutcome(int16_t outcome, bool countHand) { UpdatePlayerStats(*this, outcome, countHand); }

void GameSession::UpdateTrainingMode(const std::string& caption) { table_->UpdateTrainingMode(caption); }

bool GameSession::PlayPossible(const std::string& playCode) { return table_->PlayPossible(playCode); }

void GameSession::StartMusic() { media_->music().StartMusic(); }

void GameSession::LoadStrategyInUse() {
    if (FileTitle(st.options.BasicStrategy).empty()) st.options.TrainingMode = false;
    if (!st.options.TrainingMode) return;
    if (!LoadStrategy(*this, st.options.BasicStrategy)) return;  // refused and reported: training stays off
    UpdateTrainingMode(TrainingOnCaption(*this));
}

void GameSession::LoadCountingSystemInUse() {
    if (FileTitle(st.options.CountingSystem).empty()) st.options.CountingMode = false;
    if (!st.options.CountingMode) return;
    // Already saved as in use: put it in use without writing it back. A
    // file that is no counting system is reported and counting stays off.
    CountingSystemValues values;
    if (!LoadCountingSystemFile(*this, st.options.CountingSystem, values)) {
        // Nothing is named in use either, so that the editor's Use cannot put
        // other values in use under this file's name.
        st.options.CountingMode = false;
        st.options.CountingSystem.clear();
        // The strategy's caption was set with counting still on.
        if (st.options.TrainingMode) UpdateTrainingMode(st.options.LoggingMode ? "Error Logging" : "Basic");
        return;
    }
    ApplyCountingSystem(*this, values);
}

}  // namespace vd
