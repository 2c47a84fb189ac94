// The settings-file operations of play: loading a basic strategy (300 cells
// from one file) and a statistics update of the current player (eighteen
// keys read and written back after every settled hand).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "SilentPorts.h"
#include "engine/core/Outcome.h"
#include "engine/players/PlayerStats.h"
#include "engine/session/GameSession.h"
#include "engine/training/BasicStrategy.h"

namespace {

using namespace vd;
using namespace vd::bench;
namespace fs = std::filesystem;

// A program folder of its own, with a full strategy file and a player.
class BenchGame {
public:
    BenchGame() : home_(fs::temp_directory_path() / ("verdelle-files-bench-" + std::to_string(::getpid()))) {
        fs::create_directories(home_ / "Data");
        std::ofstream strategy(StrategyPath(), std::ios::binary);
        for (const char* section : {"Soft", "Pairs", "Hard"}) {
            strategy << "[" << section << "]\r\n";
            for (int cell = 1; cell <= 100; ++cell) strategy << cell << "=" << (cell % 3 ? "H" : "Ds") << "\r\n";
        }
        std::ofstream player(home_ / "Data" / "Bench.GAM", std::ios::binary);
        player << "[Gambler]\r\nName=Bench\r\nCurrentBalance=1000\r\nCurrentStake=100\r\n"
                  "BalanceHigh=1000\r\nBalanceLow=1000\r\n";
        player.close();
        game_ = std::make_unique<GameSession>(Ports{view_, cards_, errors_, random_}, ProgramFolder(home_));
        game_->st.PlayerFile = std::make_unique<CIniManager>(home_ / "Data" / "Bench.GAM");
        game_->st.bank.CurrentBalance = 1000;
        game_->st.bank.CurrentStake = 100;
    }
    ~BenchGame() {
        game_.reset();
        std::error_code ignored;
        fs::remove_all(home_, ignored);
    }
    GameSession& game() { return *game_; }
    std::string StrategyPath() const { return (home_ / "Data" / "Bench.VDS").string(); }

private:
    fs::path home_;
    SilentView view_;
    SilentCards cards_;
    SilentErrors errors_;
    Mt64RandomSource random_{1};
    std::unique_ptr<GameSession> game_;
};

void BM_LoadStrategy(benchmark::State& state) {
    BenchGame bench;
    const std::string path = bench.StrategyPath();
    for (auto _ : state) benchmark::DoNotOptimize(LoadStrategy(bench.game(), path));
}
BENCHMARK(BM_LoadStrategy)->Unit(benchmark::kMicrosecond);

void BM_StatisticsUpdate(benchmark::State& state) {
    BenchGame bench;
    for (auto _ : state) UpdatePlayerStats(bench.game(), Outcome::Win, true);
}
BENCHMARK(BM_StatisticsUpdate)->Unit(benchmark::kMicrosecond);

}  // namespace
