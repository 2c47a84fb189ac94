#include "engine/core/HandSettings.h"

#include <cstring>

#include "engine/core/Game.h"
#include "engine/core/SettingsTable.h"

namespace vd {

namespace {

// Every house rule but the side-bet offer, and the options read when a hand
// ends (whether the chips ride, whether the cards stay on the table).
const std::vector<SettingField>& HandFields() {
    static const std::vector<SettingField> fields = [] {
        std::vector<SettingField> list;
        for (const SettingRow* row : SettingRowsOf(SettingsGroup::HouseRules))
            if (!std::holds_alternative<std::monostate>(row->field) && std::strcmp(row->key, "SideBet") != 0)
                list.push_back(row->field);
        for (const char* key : {"LetItRide", "LeaveCardsOnTable"})
            if (const SettingRow* row = FindSettingRow(SettingsGroup::GameOptions, key)) list.push_back(row->field);
        return list;
    }();
    return fields;
}

}  // namespace

std::string ChangeNote(const GameState& st) { return st.round.HandInProgress ? kChangeWaitsForNextDeal : ""; }

HandSettingValues HandSettingValues::Of(const GameState& st) {
    HandSettingValues held;
    for (const SettingField& field : HandFields())
        if (std::optional<SettingValue> value = FieldValue(st, field)) held.values_.push_back(std::move(*value));
    return held;
}

void HandSettingValues::ApplyTo(GameState& st) const {
    const std::vector<SettingField>& fields = HandFields();
    for (size_t i = 0; i < fields.size() && i < values_.size(); ++i) SetFieldValue(st, fields[i], values_[i]);
}

void WaitingSettings::TakeEffect(GameState& st) {
    if (!waiting_) return;
    waiting_->ApplyTo(st);
    waiting_.reset();
}

SettingsChange::SettingsChange(Game& game) : game_(game) {
    GameState& st = game_.st;
    if (st.round.HandInProgress)
        handValues_ = HandSettingValues::Of(st);
    else
        game_.waitingSettings.TakeEffect(st);  // the next deal has not come, but the hand it waited for is over
}

SettingsChange::~SettingsChange() {
    GameState& st = game_.st;
    // A change that began during a hand ended by it (a play set's new game)
    // is in force already.
    if (!handValues_ || !st.round.HandInProgress) return;
    HandSettingValues changed = HandSettingValues::Of(st);
    if (changed == *handValues_) {
        game_.waitingSettings.Drop();  // back to the hand's own settings: nothing waits
        return;
    }
    game_.waitingSettings.Hold(std::move(changed));
    handValues_->ApplyTo(st);
}

bool SettingsChange::WaitsForNextDeal() const { return game_.st.round.HandInProgress; }

}  // namespace vd
