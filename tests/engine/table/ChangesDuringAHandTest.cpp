// What the player may change at the table, and when it takes effect:
//  - house rules and game options changed while a hand is in play (the
//    dialogs' way: an editor within a SettingsChange) wait for the next deal;
//  - a bet the deal refused for the table minimum takes chips at once;
//  - a new game hides the last game's totals.
#include <gtest/gtest.h>

#include "engine/core/HandSettings.h"
#include "engine/core/cChips.h"
#include "engine/core/cHand.h"
#include "engine/core/cHands.h"
#include "engine/rules/HouseRulesEditor.h"
#include "engine/table/BetChips.h"
#include "engine/table/TableControls.h"
#include "engine/table/TableInput.h"
#include "support/ScriptedFileChooser.h"
#include "support/TableScenario.h"

namespace vd::test {
namespace {

// Player 10 8 against 9 up and 7 in the hole; the dealer's 16 draws a 5.
const std::vector<std::string> kEighteenAgainstNine = {"TS", "9H", "8C", "7D", "5S"};

TEST(ChangesDuringAHand, HouseRulesFromTheDialogWaitForTheNextDeal) {
    TableScenario t;
    t.Deal(5, kEighteenAgainstNine);
    ASSERT_TRUE(t.st.round.HandInProgress);
    {
        const SettingsChange change(t.game);
        EXPECT_TRUE(change.WaitsForNextDeal());
        EXPECT_EQ(ChangeNote(t.st), "Changes take effect from the next deal.");
        ScriptedFileChooser chooser(t.game);
        HouseRulesEditor editor(t.game, chooser);
        editor.Load();
        editor.SetOption(HouseRulesEditor::kNoHoleCardBox, true);
        ASSERT_TRUE(editor.Ok());
        EXPECT_TRUE(t.st.rules.noHoleCard);  // the dialog shows what it set
    }
    // The hand goes on as it was dealt: the hole card is turned and counted.
    EXPECT_FALSE(t.st.rules.noHoleCard);
    EXPECT_TRUE(t.game.waitingSettings.Waiting());
    t.table.Stand();
    EXPECT_TRUE(t.view.Has("flip: 7D"));
    EXPECT_TRUE(t.view.Has("deal: dealer 5S up 282 10"));
    // The next deal has no hole card.
    t.Deal(5, {"TS", "9H", "8C", "7D"});
    EXPECT_TRUE(t.st.rules.noHoleCard);
    EXPECT_FALSE(t.game.waitingSettings.Waiting());
    EXPECT_EQ(t.st.round.DealerHand->Count(), 1);
}

TEST(ChangesDuringAHand, BetweenHandsAChangeTakesEffectAtOnce) {
    TableScenario t;
    t.StartGame();
    {
        const SettingsChange change(t.game);
        EXPECT_FALSE(change.WaitsForNextDeal());
        EXPECT_EQ(ChangeNote(t.st), "");
        t.st.rules.hitSoft17 = true;
    }
    EXPECT_TRUE(t.st.rules.hitSoft17);
    EXPECT_FALSE(t.game.waitingSettings.Waiting());
}

TEST(ChangesDuringAHand, ChangingBackToTheHandsRulesLeavesNothingWaiting) {
    TableScenario t;
    t.Deal(5, kEighteenAgainstNine);
    {
        const SettingsChange change(t.game);
        t.st.rules.hitSoft17 = true;
    }
    EXPECT_TRUE(t.game.waitingSettings.Waiting());
    {
        const SettingsChange change(t.game);
        t.st.rules.hitSoft17 = false;
    }
    EXPECT_FALSE(t.game.waitingSettings.Waiting());
}

// Options read when the hand ends wait too; a new game that ends the hand
// takes the change.
TEST(ChangesDuringAHand, LetItRideWaitsUntilTheHandIsOver) {
    TableScenario t;
    t.st.table.LetItRide = 0;
    t.Deal(5, kEighteenAgainstNine);
    {
        const SettingsChange change(t.game);
        t.st.table.LetItRide = 1;
    }
    EXPECT_EQ(t.st.table.LetItRide, 0);
    t.table.NewGame();
    EXPECT_EQ(t.st.table.LetItRide, 1);
    EXPECT_FALSE(t.game.waitingSettings.Waiting());
}

// After "Please increase your bet" the chips laid in the circle take more at
// once, from a chip button and from the plus key, each paid from the table
// money; the next deal plays the raised bet.
TEST(ChangesDuringAHand, ABetRefusedForTheMinimumIsRaisedWhereItLies) {
    TableScenario t;
    t.st.table.LetItRide = 1;
    t.Deal(5, {"TS", "9H", "6C", "7D"});
    t.table.Surrender();  // 2 of the 5 stay in the circle and ride
    ASSERT_EQ(t.st.round.BettedChips->TotalValue(), 2);
    const Money money = t.st.bank.TableBalance + 2;
    t.table.NewHand();
    EXPECT_EQ(t.view.Last("advice: "), "The minimum bet at this table is $5. Please increase your bet.");
    ASSERT_FALSE(t.st.round.HandInProgress);

    t.game.chips().AdjustPlayersBet(1, 5);
    EXPECT_EQ(t.st.round.Bet, 7);
    EXPECT_EQ(t.st.round.BettedChips->TotalValue(), 7);
    EXPECT_EQ(t.st.bank.TableBalance, money - 7);
    t.game.controls().HotKeyDown(TableKey::Plus, false);
    EXPECT_EQ(t.st.round.Bet, 12);
    EXPECT_EQ(t.st.bank.TableBalance, money - 12);
    EXPECT_EQ(t.view.Last("bet: "), "12");
    // Taking chips off goes no lower than the minimum.
    t.game.chips().AdjustPlayersBet(2, 5);
    EXPECT_EQ(t.st.round.Bet, 7);
    t.game.chips().AdjustPlayersBet(2, 5);
    EXPECT_EQ(t.st.round.Bet, 7);
    EXPECT_EQ(t.st.bank.TableBalance, money - 7);

    t.Stack({"TS", "9H", "8C", "7D", "5S"});
    t.table.NewHand();
    ASSERT_TRUE(t.st.round.HandInProgress);
    EXPECT_EQ(t.st.round.PlayerHands->Item(1)->Bet(), 7);
    EXPECT_EQ(t.st.bank.TableBalance, money - 7);
}

TEST(ChangesDuringAHand, ANewGameHidesTheLastGamesTotals) {
    TableScenario t;
    t.st.table.ShowHandTotals = 1;
    t.Deal(5, kEighteenAgainstNine);
    t.table.Stand();
    ASSERT_EQ(t.view.Last("totals shown: "), "1");
    t.table.NewGame();
    EXPECT_EQ(t.view.Last("totals shown: "), "0");
}

}  // namespace
}  // namespace vd::test
