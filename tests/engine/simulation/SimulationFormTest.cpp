#include "engine/simulation/SimulationForm.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>

#include "engine/analysis/GameInPlay.h"
#include "support/TestGame.h"

namespace vd::simulation {
namespace {

TEST(SimulationForm, OpensOnTheGameInForce) {
    test::TestGame t(1, true);
    t.st().table.NumDecks = 2;
    t.st().options.CountingMode = true;
    // As the game state keeps it: the program folder and a stored reference.
    t.st().options.CountingSystem = t.home.Path().string() + "\\DATA\\Hi-Lo.VDC";
    const SimulationForm form = FormForGame(*t.game);
    EXPECT_TRUE(form.rulesInForce);
    EXPECT_EQ(form.decks, 2);
    EXPECT_TRUE(std::filesystem::equivalent(form.countingFile, t.home.Path() / "Data" / "Hi-Lo.VDC"))
        << form.countingFile;
    EXPECT_EQ(form.ramp, SuggestedRamp());
    EXPECT_GE(form.threads, 1);

    t.st().options.CountingMode = false;
    const SimulationForm uncounted = FormForGame(*t.game);
    EXPECT_TRUE(uncounted.countingFile.empty());
    EXPECT_TRUE(uncounted.ramp.empty());
}

TEST(SimulationForm, MakesTheRunItDescribes) {
    test::TestGame t(1, true);
    SimulationForm form = FormForGame(*t.game);
    form.rulesInForce = false;
    form.rulesFile = (t.home.Path() / "Data" / "Double Deck H17 DAS.HRL").string();
    form.strategy = StrategyChoice::TableStrategy;
    form.countingFile = (t.home.Path() / "Data" / "Hi-Lo.VDC").string();
    form.ramp = {{2, 4}, {-1, 1}};
    form.penetrationPercent = 60;
    form.bankUnits = 500;
    const SimulationSetup setup = SetupOf(form, GameInForceOf(*t.game));
    EXPECT_TRUE(setup.rules.hitSoft17);
    EXPECT_DOUBLE_EQ(setup.penetration, 0.6);
    EXPECT_TRUE(setup.counting);
    EXPECT_EQ(setup.count.values[10], -1);
    EXPECT_EQ(setup.ramp.UnitsAt(3), 4);
    EXPECT_EQ(setup.bankUnits.value_or(0), 500);
    EXPECT_EQ(setup.strategy, analysis::FromStrategyTables(
                                  {t.st().options.HardTable, t.st().options.SoftTable, t.st().options.PairsTable}));
}

TEST(SimulationForm, RefusesWhatCannotRunWithASentence) {
    test::TestGame t(1, true);
    const SimulationForm good = [&] {
        SimulationForm form = FormForGame(*t.game);
        form.strategy = StrategyChoice::TableStrategy;
        return form;
    }();
    struct Case {
        void (*change)(SimulationForm&);
        const char* says;
    };
    const Case cases[] = {
        {[](SimulationForm& f) { f.ramp = SuggestedRamp(), f.countingFile.clear(); }, "choose a counting system"},
        {[](SimulationForm& f) { f.decks = 9; }, "1 to 8 decks"},
        {[](SimulationForm& f) { f.penetrationPercent = 5; }, "between 10 and 100 percent"},
        {[](SimulationForm& f) { f.rounds = 0; }, "from 1 to"},
        {[](SimulationForm& f) { f.rulesInForce = false, f.rulesFile = "/nowhere/Lost.HRL"; }, "Lost.HRL"},
        {[](SimulationForm& f) { f.countingFile = "/nowhere/Lost.VDC"; }, "Lost.VDC"},
        {[](SimulationForm& f) {
             f.countingFile = "/nowhere/x.VDC";
             f.ramp = {{1, 2}, {1, 3}};
         },
         "given twice"},
    };
    for (const Case& c : cases) {
        SimulationForm form = good;
        c.change(form);
        try {
            SetupOf(form, GameInForceOf(*t.game));
            ADD_FAILURE() << c.says << ": taken";
        } catch (const std::exception& error) {
            EXPECT_NE(std::string(error.what()).find(c.says), std::string::npos) << error.what();
        }
    }
}

}  // namespace
}  // namespace vd::simulation
