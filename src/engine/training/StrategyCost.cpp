#include "engine/training/StrategyCost.h"

#include <cstdio>

#include "engine/analysis/ExactAnalyzer.h"
#include "engine/analysis/Shoe.h"

namespace vd {

namespace {

std::optional<StrategyCost> CostWith(analysis::ExactAnalyzer& analyzer, std::optional<double>& bestValue,
                                     const analysis::StrategyTables& tables, std::stop_token stop) {
    if (!bestValue) {
        const auto best = analyzer.BestBasicStrategy(stop);
        if (!best) return std::nullopt;
        bestValue = best->value.expectedValue;
    }
    const auto value = analyzer.ChartValue(analysis::FromStrategyTables(tables), stop);
    if (!value) return std::nullopt;
    StrategyCost cost;
    cost.bestPercent = *bestValue * 100.0;
    cost.strategyPercent = value->expectedValue * 100.0;
    return cost;
}

}  // namespace

std::string StrategyCostLine(const StrategyCost& cost, int decks) {
    const std::string shoe = std::to_string(decks) + (decks == 1 ? " deck" : " decks");
    auto percentText = [](double percent) {
        char text[32];
        std::snprintf(text, sizeof text, "%.3f%%", percent);
        return std::string(text);
    };
    // Differences below the analysis's rounding are no cost at all.
    if (cost.CostPercent() < 0.0005)
        return "This is the best basic strategy for these house rules and " + shoe +
               " (the player's expectation: " + percentText(cost.strategyPercent) + " of each bet).";
    return "This strategy costs " + percentText(cost.CostPercent()) +
           " of each bet against the best one for these house rules and " + shoe + ".";
}

std::optional<StrategyCost> ComputeStrategyCost(const analysis::Rules& rules, int decks,
                                                const analysis::StrategyTables& tables, std::stop_token stop) {
    analysis::ExactAnalyzer analyzer(rules, analysis::Shoe::Decks(decks), 1);
    std::optional<double> best;
    return CostWith(analyzer, best, tables, stop);
}

StrategyCostWorker::StrategyCostWorker(Answer answer, int threads)
    : threads_(threads),
      worker_([this](const Job& job, std::stop_token stop) { return Compute(job, stop); }, std::move(answer)) {}

StrategyCostWorker::~StrategyCostWorker() = default;

uint64_t StrategyCostWorker::Request(const analysis::Rules& rules, int decks, const analysis::StrategyTables& tables) {
    return worker_.Request(Job{rules, decks, tables});
}

std::optional<std::optional<StrategyCost>> StrategyCostWorker::Compute(const Job& job, std::stop_token stop) {
    try {
        const analysis::RulesAndDecks key{job.rules, job.decks};
        if (key != analyzed_ || !analyzer_) {
            analyzer_ =
                std::make_unique<analysis::ExactAnalyzer>(job.rules, analysis::Shoe::Decks(job.decks), threads_);
            analyzed_ = key;
            bestValue_.reset();
        }
        std::optional<StrategyCost> cost = CostWith(*analyzer_, bestValue_, job.tables, stop);
        if (!cost && stop.stop_requested()) return std::nullopt;  // cancelled
        return cost;
    } catch (...) {
        analyzer_.reset();
        return std::optional<std::optional<StrategyCost>>(
            std::optional<StrategyCost>());  // rules the analysis cannot take
    }
}

}  // namespace vd
