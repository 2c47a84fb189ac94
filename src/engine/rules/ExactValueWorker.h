#pragma once
// The exact expected value of a game, computed away from the caller's
// thread: the house rules dialog asks for the rules and decks being edited
// and shows the answer when it comes, and the dialog never waits. A newer
// request cancels the one in progress; answers already computed are kept, so
// a rule switched back shows its value at once.

#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <stop_token>
#include <string>

#include "engine/analysis/NewestRequestWorker.h"
#include "engine/analysis/Rules.h"

namespace vd {

class ExactValueWorker {
public:
    // An answer: the request's ticket and the expected value per round in
    // percent of the bet (nullopt when the rules could not be analysed).
    using Answer = std::function<void(uint64_t ticket, std::optional<double> percent)>;

    // answer is called on the worker's thread, for the newest request only,
    // and never after the worker is destroyed. threads: the analysis's own
    // threads.
    explicit ExactValueWorker(Answer answer, int threads = 1);
    ~ExactValueWorker();
    ExactValueWorker(const ExactValueWorker&) = delete;
    ExactValueWorker& operator=(const ExactValueWorker&) = delete;

    // Asks for the value of the rules with a shoe of that many decks and
    // returns the request's ticket (newer requests have larger tickets).
    uint64_t Request(const analysis::Rules& rules, int decks);
    // The value when it is known already (computed before), without waiting.
    std::optional<double> Known(const analysis::Rules& rules, int decks) const;

private:
    struct Job {
        analysis::Rules rules;
        int decks = 0;
    };
    std::optional<std::optional<double>> Compute(const Job& job, std::stop_token stop);

    int threads_;
    mutable std::mutex mutex_;  // guards known_
    std::map<analysis::RulesAndDecks, double> known_;
    analysis::NewestRequestWorker<Job, double> worker_;  // last: it stops before the members above go
};

}  // namespace vd
