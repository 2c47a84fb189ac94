#include "engine/simulation/SimulationForm.h"

#include <algorithm>
#include <stdexcept>
#include <thread>

#include "engine/analysis/GameInPlay.h"
#include "engine/core/Game.h"
#include "engine/core/GameState.h"
#include "engine/counting/CountingPaths.h"

namespace vd::simulation {

SimulationForm FormForGame(const Game& game) {
    const GameState& st = game.st;
    SimulationForm form;
    form.decks = std::clamp<int>(st.table.NumDecks, 1, 8);
    if (st.options.CountingMode && !st.options.CountingSystem.empty())
        form.countingFile = NativePath(game, st.options.CountingSystem).string();
    if (!form.countingFile.empty()) form.ramp = SuggestedRamp();
    form.threads = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    return form;
}

std::vector<RampStep> SuggestedRamp() { return {{1, 1}, {2, 2}, {3, 4}, {4, 8}, {5, 12}}; }

namespace {

BetRamp RampOf(const std::vector<RampStep>& steps) {
    std::string text;
    for (const RampStep& step : steps) {
        if (!text.empty()) text += ',';
        text += std::to_string(step.trueCount) + ':' + std::to_string(step.units);
    }
    return BetRamp::Parse(text);
}

}  // namespace

GameInForce GameInForceOf(const Game& game) {
    const GameState& st = game.st;
    return {analysis::RulesInForce(st),
            analysis::FromStrategyTables({st.options.HardTable, st.options.SoftTable, st.options.PairsTable})};
}

SimulationSetup SetupOf(const SimulationForm& form, const GameInForce& game, std::stop_token stop) {
    SimulationSetup setup;
    if (form.decks < 1 || form.decks > 8) throw std::invalid_argument("The shoe holds 1 to 8 decks.");
    if (!form.freshShoe &&
        (form.penetrationPercent < kMinPenetrationPercent || form.penetrationPercent > kMaxPenetrationPercent))
        throw std::invalid_argument("The penetration lies between 10 and 100 percent.");
    if (form.rounds < 1 || form.rounds > kMaxFormRounds)
        throw std::invalid_argument("Play from 1 to 100,000,000,000 rounds.");
    if (!form.ramp.empty() && form.countingFile.empty())
        throw std::invalid_argument("A bet ramp bets by the true count: choose a counting system for it.");
    setup.ramp = RampOf(form.ramp);
    setup.rules = form.rulesInForce ? game.rules : LoadRulesFile(form.rulesFile);
    setup.decks = form.decks;
    setup.penetration = form.penetrationPercent / 100.0;
    setup.freshShoe = form.freshShoe;
    if (!form.countingFile.empty()) UseCountingSystem(setup, LoadCountingSystemFile(form.countingFile));
    setup.rounds = form.rounds;
    setup.seed = form.seed;
    setup.threads = std::max(1, form.threads);
    if (form.bankUnits > 0) setup.bankUnits = form.bankUnits;
    if (form.strategy == StrategyChoice::TableStrategy)
        setup.strategy = game.tableStrategy;
    else
        setup.strategy = AnalyzeBestStrategy(setup.rules, setup.decks, setup.threads, stop).chart;
    return setup;
}

}  // namespace vd::simulation
