#pragma once
// The game session: the one object that owns and wires the whole engine. It
// is the game (state, ports and shared routines) together with the table
// and its areas, and it gives the core what the layers above it provide:
// the chips redrawn after a payout, the player's statistics, the training
// caption, the plays possible, the strategy and counting system in use.
// main, the console and the tests create one and pass it by reference.

#include <memory>
#include <string>

#include "engine/core/Game.h"

namespace vd {

class Table;
class BetChips;
class SideBets;
class TableControls;
class GameMedia;

class GameSession : public Game {
public:
    GameSession(Ports ports, ProgramFolder folder);
    ~GameSession() override;

    // The table's round logic and its areas (engine classes the table window
    // and the console forward to).
    Table& table() { return *table_; }
    BetChips& chips();
    SideBets& sideBets();
    TableControls& controls();
    // The sounds, the music and the volume.
    GameMedia& media() { return *media_; }

    void DrawBettedChips() override;
    void RecordOutcome(int16_t outcome, bool countHand) override;
    void UpdateTrainingMode(const std::string& caption) override;
    bool PlayPossible(const std::string& playCode) override;
    void StartMusic() override;

protected:
    void LoadStrategyInUse() override;
    void LoadCountingSystemInUse() override;

private:
    std::unique_ptr<Table> table_;
    std::unique_ptr<GameMedia> media_;
};

}  // namespace vd
