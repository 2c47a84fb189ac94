#include "engine/session/AutoTestRun.h"

#include <filesystem>
#include <memory>

#include "engine/core/ErrorBoundary.h"
#include "engine/core/Game.h"
#include "engine/core/cHand.h"
#include "engine/core/cHands.h"
#include "engine/core/cLogFile.h"
#include "engine/session/GameSession.h"
#include "engine/table/BetChips.h"
#include "engine/table/Table.h"
#include "engine/training/PlayAdvisor.h"

namespace vd {

namespace {

void AddLine(GameSession& game, const std::string& line) {
    if (game.st.TrainingLog) game.st.TrainingLog->Add(line);
}

bool IsMove(const std::string& move) { return move == "S" || move == "H" || move == "D" || move == "R" || move == "P"; }

}  // namespace

std::string AutoTestRun::RandomMove(double r) {
    static const char* const kMoves[] = {"S", "H", "D", "R", "P"};
    int k = static_cast<int>(5 * r);  // 0..4 for r in [0, 1)
    if (k < 0) k = 0;
    if (k > 4) k = 4;
    return kMoves[k];
}

bool AutoTestRun::Run(const Options& options) {
    GameState& st = game_.st;
    // AutoTest is on only while a run plays: a double click during a run
    // (events run once per decision) starts no second one.
    if (!st.options.Debug || running_ || st.AutoTest || st.round.DealerPlaying) return false;
    running_ = true;
    stopRequested_ = false;
    handsPlayed_ = 0;
    decisionCounter_ = 0;
    // The run is one command: a failure in any of its hands is reported once
    // and ends the run (a failing table would fail every hand after it).
    RunCommand(game_, "frmMain.lblCurrentStatus_DblClick", [&] {
        Begin();
        for (;;) {
            if (options.stepAside) options.stepAside();
            if (ShouldStop(options)) break;
            if (!NextHandIfDone(options) || !HaveHandToPlay()) break;
            Carry(ChooseMove());
        }
    });
    Finish();
    return true;
}

void AutoTestRun::Begin() {
    GameState& st = game_.st;
    // The last run's log stays until this run's is saved whole over it.
    const std::filesystem::path logFile = game_.Folder().Resolve("\\Data\\Test.log");
    st.TrainingLog = std::make_unique<cLogFile>();
    st.TrainingLog->Init(logFile.string(), "Test Log");

    st.AutoTest = true;
    game_.table().NewGame();
    AddLine(game_, "Starting Balance = " + std::to_string(st.bank.TableBalance));
    LayBetAndLog();
    game_.table().DealToPlayer();
    st.AutoTestHandDone = false;
    decisionCounter_ = 0;
}

// While the last hand is over: note the balance, lay the bet and deal the
// next one. False when the run should end instead.
bool AutoTestRun::NextHandIfDone(const Options& options) {
    GameState& st = game_.st;
    while (HandFinished()) {
        ++decisionCounter_;
        ++handsPlayed_;
        st.AutoTestHandDone = false;
        AddLine(game_, "Bal = " + std::to_string(st.bank.TableBalance));
        if (HandLimitReached(options)) return false;
        LayBetAndLog();
        game_.table().DealToPlayer();
        // Nothing dealt and nothing settled: the table cannot go on (no
        // money left, no game), so neither can the run.
        if (!st.round.HandInProgress && !st.AutoTestHandDone) return false;
    }
    return true;
}

void AutoTestRun::LayBetAndLog() {
    game_.chips().LayBet();
    AddLine(game_, "Bet = " + std::to_string(game_.st.round.Bet));
    AddLine(game_, "Bal = " + std::to_string(game_.st.bank.TableBalance));
}

// The settlement (or a surrender) says the hand is over; a hand that is no
// longer in progress without saying so is over too, so the run never keeps
// playing moves on a finished hand.
bool AutoTestRun::HandFinished() const { return game_.st.AutoTestHandDone || !game_.st.round.HandInProgress; }

bool AutoTestRun::HaveHandToPlay() const {
    const GameState& st = game_.st;
    return st.round.PlayerHands && st.round.CurrentHand >= 1 && st.round.CurrentHand <= st.round.PlayerHands->Count() &&
           st.round.DealerHand && st.round.DealerHand->Count() >= 1;
}

bool AutoTestRun::HandLimitReached(const Options& options) const {
    return stopRequested_ || (options.maxHands > 0 && handsPlayed_ >= options.maxHands);
}

bool AutoTestRun::ShouldStop(const Options& options) const {
    return HandLimitReached(options) || (options.shouldStop && options.shouldStop());
}

std::string AutoTestRun::ChooseMove() {
    GameState& st = game_.st;
    st.round.SkipAdviceOnce = false;
    CheckPlay(game_, "H", true);
    // A code that names no move (a cell the hand's kind cannot use) is hit,
    // as an empty one is, so that the run always moves on.
    if (!IsMove(st.round.CorrectPlay)) st.round.CorrectPlay = "H";
    if (decisionCounter_ % 5 == 0) {
        st.round.CorrectPlay = RandomMove(game_.random.UniformReal());
        ++decisionCounter_;
    }
    AddLine(game_, "Move = " + st.round.CorrectPlay);
    return st.round.CorrectPlay;
}

void AutoTestRun::Carry(const std::string& move) {
    Table& table = game_.table();
    if (move == "S")
        table.Stand();
    else if (move == "H")
        table.DealToPlayer();
    else if (move == "D")
        table.DoubleDown();
    else if (move == "R")
        table.Surrender();
    else if (move == "P")
        table.Split();
}

void AutoTestRun::Finish() {
    GameState& st = game_.st;
    // The table answers its own questions only while the run plays.
    st.AutoTest = false;
    st.AutoTestHandDone = false;
    // A saved log is done with; one that could not be saved keeps its lines.
    if (st.TrainingLog && st.TrainingLog->Save(game_)) st.TrainingLog.reset();
    running_ = false;
}

}  // namespace vd
