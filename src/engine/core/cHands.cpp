#include "engine/core/cHands.h"

#include <algorithm>

#include "engine/core/ErrorBoundary.h"
#include "engine/core/Game.h"
#include "engine/core/Outcome.h"

namespace vd {

cHands::cHands(Game& game) : game_(game) {}

cHand* cHands::Add() { return Insert(Count() + 1); }

cHand* cHands::Insert(int32_t position) {
    const ProcedureScope marked("cHands.Add");
    const int32_t at = std::clamp(position, int32_t{1}, Count() + 1);
    auto inserted = hands_.insert(hands_.begin() + (at - 1), std::make_unique<cHand>(game_));
    cHand* hand = inserted->get();
    game_.RecordOutcome(Outcome::None, true);
    return hand;
}

void cHands::Remove(int32_t position) {
    if (position < 1 || position > Count()) return;
    hands_.erase(hands_.begin() + (position - 1));
}

cHand* cHands::Item(int32_t position) const {
    if (position < 1 || position > Count()) return nullptr;
    return hands_[static_cast<size_t>(position) - 1].get();
}

}  // namespace vd
