// What recording a result costs a player: the player file's eighteen keys,
// the balance history's session line, and both together as every result of
// table play writes them; and the trip stake calculation.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>

#include "SilentPorts.h"
#include "engine/core/CIniManager.h"
#include "engine/players/BalanceHistory.h"
#include "engine/players/PlayerAccounts.h"
#include "engine/players/PlayerFile.h"
#include "engine/players/PlayerStats.h"
#include "engine/players/StakeCalculator.h"
#include "engine/session/GameSession.h"

namespace {

using namespace vd;
using namespace vd::bench;
namespace fs = std::filesystem;

// A game with a current player, in a program folder of its own.
struct PlayerGame {
    SilentView view;
    SilentCards cards;
    SilentErrors errors;
    Mt64RandomSource random{7};
    fs::path home = fs::temp_directory_path() / ("verdelle-players-bench-" + std::to_string(::getpid()));
    std::unique_ptr<GameSession> game;

    PlayerGame() {
        fs::remove_all(home);
        fs::create_directories(home / "Data");
        game = std::make_unique<GameSession>(Ports{view, cards, errors, random}, ProgramFolder(home));
        game->OpenSettingsStores();
        CreatePlayer(*game, "Ann", 1000, 100, CurrentTime());
        game->st.bank.CurrentBalance = 1000;
        game->st.bank.CurrentStake = 100;
    }
    ~PlayerGame() {
        game.reset();
        std::error_code ignored;
        fs::remove_all(home, ignored);
    }
};

void BM_PlayerFileUpdate(benchmark::State& state) {
    PlayerGame g;
    PlayerStatistics stats = ReadRecordedStatistics(g.game->st.PlayerFile->Read());
    for (auto _ : state) {
        ++stats.Wins;
        WriteStatisticsUpdate(*g.game->st.PlayerFile, stats);
    }
}
BENCHMARK(BM_PlayerFileUpdate)->Unit(benchmark::kMicrosecond);

void BM_BalanceHistoryResult(benchmark::State& state) {
    PlayerGame g;
    int64_t hands = 0;
    for (auto _ : state) {
        ++hands;
        RecordBalanceHistory(*g.game, hands, 1000 + hands % 7);
    }
}
BENCHMARK(BM_BalanceHistoryResult)->Unit(benchmark::kMicrosecond);

// A won hand: the statistics and the history, as table play records it.
void BM_UpdatePlayerStats(benchmark::State& state) {
    PlayerGame g;
    int64_t n = 0;
    for (auto _ : state) {
        g.game->st.bank.CurrentBalance = static_cast<int32_t>(1000 + ++n % 7);
        UpdatePlayerStats(*g.game, Outcome::Win, false);
    }
}
BENCHMARK(BM_UpdatePlayerStats)->Unit(benchmark::kMicrosecond);

void BM_TripStake(benchmark::State& state) {
    TripPlan plan{4, 3, 25, 40, 0.0167};
    for (auto _ : state) {
        plan.days = plan.days % 365 + 1;
        benchmark::DoNotOptimize(StakeCalculator::Compute(plan));
    }
}
BENCHMARK(BM_TripStake);

}  // namespace
