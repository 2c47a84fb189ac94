// The house rules dialog's figures: how long asking for the exact value holds
// the window (Request returns at once), how long the answer takes to come on
// the worker's thread, and the estimate the caption shows.
#include <benchmark/benchmark.h>

#include <condition_variable>
#include <mutex>

#include "engine/core/GameState.h"
#include "engine/rules/Advantage.h"
#include "engine/rules/ExactValueWorker.h"

namespace {

using namespace vd;

// The n-th of a long run of rule sets that differ in what the analysis
// values (a new deck count each time would repeat), so that the worker has
// never seen the rules it is asked about.
analysis::Rules NthRules(uint64_t n) {
    analysis::Rules rules;
    bool* const switches[] = {&rules.hitSoft17,    &rules.doubleAfterSplit, &rules.doubleAnyNumber,
                              &rules.resplitAces,  &rules.drawToSplitAces,  &rules.surrender,
                              &rules.sixCardWin,   &rules.playerLosesTies,  &rules.blackjackAlwaysWins,
                              &rules.splitByValue, &rules.doubleSoft,       &rules.noHoleCard};
    for (bool* rule : switches) {
        *rule = n % 2 == 1;
        n /= 2;
    }
    rules.maxSplits = static_cast<int>(n % 4) + 1;
    rules.doubleOn = static_cast<DoubleOn>(n / 4 % 3);
    rules.blackjackPays = static_cast<BlackJackPayout>(n / 12 % 3);
    return rules;
}

// The time from a request until its answer arrives, with rules the worker has
// not seen yet.
void BM_ExactValueAnswer(benchmark::State& state) {
    std::mutex mutex;
    std::condition_variable arrived;
    uint64_t answered = 0;
    ExactValueWorker worker([&](uint64_t ticket, std::optional<double>) {
        std::lock_guard lock(mutex);
        answered = ticket;
        arrived.notify_all();
    });
    uint64_t count = 0;
    for (auto _ : state) {
        const analysis::Rules rules = NthRules(++count);  // never the same rules twice
        const uint64_t ticket = worker.Request(rules, static_cast<int>(state.range(0)));
        std::unique_lock lock(mutex);
        arrived.wait(lock, [&] { return answered == ticket; });
    }
}
BENCHMARK(BM_ExactValueAnswer)->Arg(1)->Arg(6)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime();

// What the window waits for when a rule changes: the request alone.
void BM_ExactValueRequest(benchmark::State& state) {
    ExactValueWorker worker([](uint64_t, std::optional<double>) {});
    uint64_t count = 0;
    for (auto _ : state) {
        const analysis::Rules rules = NthRules(++count);
        benchmark::DoNotOptimize(worker.Request(rules, 6));
    }
}
BENCHMARK(BM_ExactValueRequest)->Unit(benchmark::kMicrosecond);

void BM_AdvantageCaption(benchmark::State& state) {
    GameState st;
    st.table.NumDecks = 6;
    st.rules.doubleAfterSplit = st.rules.doubleSoft = st.rules.resplitAces = true;
    for (auto _ : state) benchmark::DoNotOptimize(AdvantageCaption(st));
}
BENCHMARK(BM_AdvantageCaption)->Unit(benchmark::kMicrosecond);

}  // namespace
