#pragma once
// The automatic test run: a diagnostic that plays the table by itself,
// taking the advisor's right play with an occasional random one, and records
// every event in the training log, saved as Data/Test.log when it stops.
//
// The run is a loop on the caller's thread. Once per decision it steps aside
// for the user interface (stepAside), then asks whether to stop (shouldStop,
// or Stop() called meanwhile, or the hand limit reached).

#include <cstdint>
#include <functional>
#include <string>

namespace vd {

class GameSession;

class AutoTestRun {
public:
    struct Options {
        // Hands to play before stopping; 0 plays until told to stop.
        int32_t maxHands = 0;
        // Asked once per decision; true ends the run.
        std::function<bool()> shouldStop;
        // Once per decision: the desktop's window answers meanwhile.
        std::function<void()> stepAside;
    };

    explicit AutoTestRun(GameSession& game) : game_(game) {}

    // Plays until stopped, then saves the log and switches AutoTest off (the
    // table asks the player its questions again). Does nothing (false) unless
    // Debug is on, nor while a run of this game is going on or the dealer plays.
    // Stops early when the table can deal no hand (no money left) or there is
    // no hand to judge.
    bool Run(const Options& options);
    // Asks a running run to stop before its next decision.
    void Stop() { stopRequested_ = true; }
    bool Running() const { return running_; }
    int32_t HandsPlayed() const { return handsPlayed_; }

    // The move for a random draw r in [0, 1): "S", "H", "D", "R", "P".
    static std::string RandomMove(double r);

private:
    void Begin();
    bool NextHandIfDone(const Options& options);
    void LayBetAndLog();
    bool HandFinished() const;
    bool HaveHandToPlay() const;
    bool HandLimitReached(const Options& options) const;
    bool ShouldStop(const Options& options) const;
    std::string ChooseMove();
    void Carry(const std::string& move);
    void Finish();

    GameSession& game_;
    bool running_ = false;
    bool stopRequested_ = false;
    int32_t handsPlayed_ = 0;
    int32_t decisionCounter_ = 0;  // n: the random move comes when it is a multiple of 5
};

}  // namespace vd
