#include "engine/rules/ExactValueWorker.h"

#include "engine/analysis/ExactAnalyzer.h"
#include "engine/analysis/Shoe.h"

namespace vd {

ExactValueWorker::ExactValueWorker(Answer answer, int threads)
    : threads_(threads),
      worker_([this](const Job& job, std::stop_token stop) { return Compute(job, stop); }, std::move(answer)) {}

ExactValueWorker::~ExactValueWorker() = default;

uint64_t ExactValueWorker::Request(const analysis::Rules& rules, int decks) {
    return worker_.Request(Job{rules, decks});
}

std::optional<double> ExactValueWorker::Known(const analysis::Rules& rules, int decks) const {
    std::lock_guard lock(mutex_);
    const auto found = known_.find(analysis::RulesAndDecks{rules, decks});
    if (found == known_.end()) return std::nullopt;
    return found->second;
}

std::optional<std::optional<double>> ExactValueWorker::Compute(const Job& job, std::stop_token stop) {
    if (const std::optional<double> known = Known(job.rules, job.decks)) return known;
    try {
        analysis::ExactAnalyzer analyzer(job.rules, analysis::Shoe::Decks(job.decks), threads_);
        const auto result = analyzer.Analyze(stop);
        if (!result) return std::nullopt;  // cancelled
        const double percent = result->expectedValue * 100.0;
        std::lock_guard lock(mutex_);
        known_[analysis::RulesAndDecks{job.rules, job.decks}] = percent;
        return std::optional<double>(percent);
    } catch (...) {
        return std::optional<std::optional<double>>(std::optional<double>());  // rules the analysis cannot take
    }
}

}  // namespace vd
