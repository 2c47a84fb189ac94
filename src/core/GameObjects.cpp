// Construction of the game: the state, the ports and the table's parts.
#include "core/Game.h"
#include "core/cChips.h"
#include "core/cDeck.h"
#include "core/cHand.h"
#include "core/cHands.h"
#include "table/BetChips.h"
#include "table/SideBets.h"
#include "table/Table.h"
#include "table/TableControls.h"
#include "training/cLogFile.h"

namespace vd {

// GameState's constructor and destructor are defaulted out of line, in this file that includes the
// headers of the game's parts.
GameState::GameState() = default;
GameState::~GameState() = default;

// Each table part receives a reference to this game while the game is still being built, so a
// part's constructor must not rely on members that are initialized after it.
Game::Game(Ports ports, ProgramFolder folder)
    : view(ports.view),
      cards(ports.cards),
      errors(ports.errors),
      random(ports.random),
      folder_(std::move(folder)),
      table_(std::make_unique<Table>(*this)),
      chips_(std::make_unique<BetChips>(*this)),
      sideBets_(std::make_unique<SideBets>(*this)),
      controls_(std::make_unique<TableControls>(*this)) {
    st.Title = "Verdelle";
}

// Defined here, where Table, BetChips, SideBets and TableControls are complete types, because the
// unique_ptr members need complete types to destroy them.
Game::~Game() = default;

}  // namespace vd
