#pragma once
// What a strategy costs: the expected value of playing the three tables of
// a strategy against the value of the best basic strategy for the same
// house rules and decks, by exact analysis. Worked out away from the
// caller's thread, so the editor stays live while cells are clicked: a newer
// request cancels the one in progress, and the analysis of a set of rules is
// kept for the next request with the same rules.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stop_token>
#include <string>

#include "engine/analysis/NewestRequestWorker.h"
#include "engine/analysis/Rules.h"
#include "engine/analysis/StrategyChart.h"

namespace vd {

namespace analysis {
class ExactAnalyzer;
}

struct StrategyCost {
    double bestPercent = 0;      // expected value of the best strategy, % of the bet
    double strategyPercent = 0;  // of the strategy asked about
    // What the strategy gives away, in percent of the bet (0 for the best).
    double CostPercent() const { return bestPercent - strategyPercent; }
};

// The line the editor shows: "This strategy costs 0.12% of each bet against
// the best one for these house rules and 6 decks." or "This is the best
// basic strategy for these house rules and 6 decks (the player's
// expectation: -0.407% of each bet).".
std::string StrategyCostLine(const StrategyCost& cost, int decks);

// Computes at once on the caller's thread (tests, the console).
std::optional<StrategyCost> ComputeStrategyCost(const analysis::Rules& rules, int decks,
                                                const analysis::StrategyTables& tables, std::stop_token stop = {});

class StrategyCostWorker {
public:
    // answer is called on the worker's thread for the newest request only,
    // and never after the worker is destroyed; nullopt when the rules could
    // not be analysed.
    using Answer = std::function<void(uint64_t ticket, std::optional<StrategyCost> cost)>;
    explicit StrategyCostWorker(Answer answer, int threads = 1);
    ~StrategyCostWorker();
    StrategyCostWorker(const StrategyCostWorker&) = delete;
    StrategyCostWorker& operator=(const StrategyCostWorker&) = delete;

    uint64_t Request(const analysis::Rules& rules, int decks, const analysis::StrategyTables& tables);

private:
    struct Job {
        analysis::Rules rules;
        int decks = 0;
        analysis::StrategyTables tables;
    };
    std::optional<std::optional<StrategyCost>> Compute(const Job& job, std::stop_token stop);

    int threads_;
    // The analysis of the last rules (worker thread only).
    std::optional<analysis::RulesAndDecks> analyzed_;
    std::unique_ptr<analysis::ExactAnalyzer> analyzer_;
    std::optional<double> bestValue_;
    analysis::NewestRequestWorker<Job, StrategyCost> worker_;  // last: it stops before the members above go
};

}  // namespace vd
