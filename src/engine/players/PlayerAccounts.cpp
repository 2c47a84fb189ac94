#include "engine/players/PlayerAccounts.h"

#include <array>
#include <filesystem>
#include <memory>
#include <system_error>

#include "engine/core/CIniManager.h"
#include "engine/core/Game.h"
#include "engine/core/SettingsTable.h"
#include "engine/players/BalanceHistory.h"
#include "engine/players/PlayerFile.h"
#include "engine/players/PlayerNames.h"

namespace vd {

std::vector<std::string> ReadPlayerNames(const CIniManager& settings) {
    std::vector<std::array<std::string, 2>> entries;
    settings.GetSectionEntries(kGamblersSection, entries);
    std::vector<std::string> names;
    for (const auto& [key, value] : entries) names.push_back(value.empty() ? key : value);
    return names;
}

std::string StoredCurrentPlayer(const CIniManager& settings) {
    const SettingRow& row = CurrentPlayerRow();
    const std::string name = settings.GetSetting(row.section, row.key);
    return name == kNoPlayerName ? std::string() : name;
}

bool PlayerFileExists(const Game& game, const std::string& name) {
    std::error_code error;
    return std::filesystem::is_regular_file(PlayerFilePath(game, name), error);
}

void MakePlayerCurrent(Game& game, const std::string& name) {
    game.st.PlayerFile = std::make_unique<CIniManager>(PlayerFilePath(game, name));
    game.st.ProgramSettings.SaveSetting(CurrentPlayerRow().section, CurrentPlayerRow().key, name);
}

void ClearCurrentPlayer(Game& game) {
    game.st.PlayerFile.reset();
    game.st.ProgramSettings.SaveSetting(CurrentPlayerRow().section, CurrentPlayerRow().key, "");
}

void CreatePlayer(Game& game, const std::string& name, int64_t balance, int64_t stake, std::time_t now) {
    const std::filesystem::path file = PlayerFilePath(game, name);
    CIniManager player(file);
    WriteNewPlayer(player, name, balance, stake);
    try {
        game.st.ProgramSettings.SaveSetting(kGamblersSection, name, name);
    } catch (...) {
        // Without its list entry the file would make the name taken for good.
        std::error_code ignored;
        std::filesystem::remove(file, ignored);
        throw;
    }
    MakePlayerCurrent(game, name);
    StartBalanceHistory(file, now, balance);
}

void DeletePlayer(Game& game, const std::string& name) {
    const std::filesystem::path file = PlayerFilePath(game, name);
    std::filesystem::remove(file);  // throws, leaving the list as it was
    std::error_code ignored;
    std::filesystem::remove(BalanceHistoryPath(file), ignored);
    game.st.ProgramSettings.DeleteSetting(kGamblersSection, name);
    ClearCurrentPlayer(game);
}

void ResetPlayer(Game& game, const std::string& name, std::time_t now) {
    if (!game.st.PlayerFile) return;
    WriteResetPlayer(*game.st.PlayerFile, name);
    StartBalanceHistory(game.st.PlayerFile->Path(), now, kStartingBalance);
}

void ChangeStakes(Game& game, int64_t stake, int64_t balance, std::time_t now) {
    GameState& st = game.st;
    if (!st.PlayerFile) return;
    const int64_t before = ReadPlayerNumber(*st.PlayerFile, "CurrentBalance", kStartingBalance);
    WriteStakes(*st.PlayerFile, stake, balance);
    st.bank.CurrentBalance = static_cast<decltype(st.bank.CurrentBalance)>(balance);
    st.bank.CurrentStake = static_cast<decltype(st.bank.CurrentStake)>(stake);
    if (balance != before) {
        const int64_t hands = ReadPlayerNumber(*st.PlayerFile, "Hands");
        RecordBalanceChange(st.PlayerFile->Path(), now, hands, balance);
    }
}

}  // namespace vd
