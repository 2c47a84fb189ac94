// The shoe's speed: shuffling an 8-deck shoe, and dealing a whole 8-deck shoe
// card by card, with a screen and card library that draw nothing and no pauses.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "SilentPorts.h"
#include "engine/core/Game.h"
#include "engine/core/cCard.h"
#include "engine/core/cDeck.h"

namespace {

using namespace vd;
using namespace vd::bench;

struct SilentGame {
    SilentView view;
    SilentCards cards;
    SilentErrors errors;
    Mt64RandomSource random{12345};
    Game game{Ports{view, cards, errors, random}, ProgramFolder(std::filesystem::temp_directory_path())};

    SilentGame() {
        game.st.NoDealPause = true;
        game.st.table.Sounds = 0;
        game.st.table.ShufflePointText = "1/4 Cards Remaining";
    }
};

void BM_ShuffleEightDecks(benchmark::State& state) {
    SilentGame silent;
    cDeck shoe(silent.game);
    shoe.Init(8);
    for (auto _ : state) {
        shoe.Shuffle();
        benchmark::DoNotOptimize(shoe.Item(1));
    }
    state.SetItemsProcessed(state.iterations() * shoe.TotalCards());
}
BENCHMARK(BM_ShuffleEightDecks);

void BM_DealWholeEightDeckShoe(benchmark::State& state) {
    SilentGame silent;
    cDeck shoe(silent.game);
    shoe.Init(8);
    for (auto _ : state) {
        state.PauseTiming();
        shoe.NewDeck();
        state.ResumeTiming();
        while (shoe.CardsRemaining() > 0) {
            auto card = shoe.Deal(100, 100, 1, CardOwner{}, true);
            benchmark::DoNotOptimize(card.get());
        }
    }
    state.SetItemsProcessed(state.iterations() * shoe.TotalCards());
}
BENCHMARK(BM_DealWholeEightDeckShoe);

}  // namespace
