// A deal that fails partway is taken back whole: the bet and the side bet
// return to the table money and the player's file, the felt is cleared, the
// failure is reported once, and the next deal plays normally.
#include <gtest/gtest.h>

#include "engine/core/cChips.h"
#include "engine/core/cHand.h"
#include "engine/core/cHands.h"
#include "engine/table/BetChips.h"
#include "engine/table/SideBets.h"
#include "engine/table/TableControls.h"
#include "engine/table/TableInput.h"
#include "support/TableScenario.h"

namespace vd::test {
namespace {

// A player with 1000 in the bank and 100 at the table.
struct PlayerTable {
    TableScenario t;
    PlayerTable() {
        t.st.rules.insurance = false;
        t.UsePlayer(1000, 100);
        t.StartGame();
    }
    int32_t FileBalance() const { return std::stoi(t.PlayerSetting("CurrentBalance")); }
    // The player's Hit key with no hand in play: the deal.
    void PressDeal() {
        t.game.controls().HotKeyDown(TableKey::H, false);
        t.game.controls().HotKeyUp(TableKey::H, false);
    }
    Money CircleValue() const { return t.st.round.BettedChips ? t.st.round.BettedChips->TotalValue() : 0; }
};

TEST(FailedDeal, TheRoundIsUndoneAndTheBetGivenBack) {
    struct Case {
        const char* what;
        int cardsBeforeFailure;
        bool superSevens;
    };
    const Case cases[] = {
        {"the first card", 0, false},
        {"the player's second card, after the dealer's up card", 2, false},
        {"the hole card", 3, false},
        {"mid-deal with a side bet standing", 2, true},
    };
    for (const Case& c : cases) {
        PlayerTable f;
        TableScenario& t = f.t;
        t.st.rules.sideBet = c.superSevens ? SideBet::SuperSevens : SideBet::Off;
        if (c.superSevens) t.game.sideBets().SideBet_Up();
        const Money sideBet = c.superSevens ? 1 : 0;
        t.st.round.Bet = 25;
        t.game.chips().LayBet();
        ASSERT_TRUE(t.st.round.BetPlaced) << c.what;
        ASSERT_EQ(t.st.bank.TableBalance, 100 - 25 - sideBet) << c.what;
        t.Stack({"9H", "7D", "8C", "TS"});

        t.tg.cards.dealt = 0;
        t.tg.cards.dealsBeforeFailure = c.cardsBeforeFailure;
        f.PressDeal();

        // Reported once, under the procedure that failed.
        ASSERT_EQ(t.tg.errors.reports.size(), 1u) << c.what;
        EXPECT_NE(t.tg.errors.reports[0].find("Module cDeck.Deal."), std::string::npos) << t.tg.errors.reports[0];
        EXPECT_NE(t.tg.errors.reports[0].find("the card surface is gone"), std::string::npos) << c.what;
        // The money is as before the bet was laid, on the table and in the file.
        EXPECT_EQ(t.st.bank.TableBalance, 100) << c.what;
        EXPECT_EQ(t.st.bank.CurrentBalance, 1000) << c.what;
        EXPECT_EQ(f.FileBalance(), 1000) << c.what;
        EXPECT_EQ(f.CircleValue(), 0) << c.what;
        EXPECT_EQ(t.st.round.SideBetAmount, 0) << c.what;
        // No round in play; the table waits for a bet.
        EXPECT_FALSE(t.st.round.HandInProgress) << c.what;
        EXPECT_FALSE(t.st.round.BetPlaced) << c.what;
        EXPECT_FALSE(t.st.round.DealerPlaying) << c.what;
        EXPECT_EQ(t.st.round.PlayerHands ? t.st.round.PlayerHands->Count() : 0, 0) << c.what;
        EXPECT_EQ(t.st.round.DealerHand ? t.st.round.DealerHand->Count() : 0, 0) << c.what;
        EXPECT_EQ(t.LastStatus(), "Bets Please...") << c.what;
        EXPECT_EQ(t.st.round.Bet, 25) << c.what;

        // The next bet and deal play as any other.
        t.tg.cards.dealsBeforeFailure = -1;
        t.game.chips().LayBet();
        EXPECT_EQ(t.st.bank.TableBalance, 75) << c.what;
        t.Stack({"9H", "7D", "8C", "TS"});
        f.PressDeal();
        EXPECT_EQ(t.tg.errors.reports.size(), 1u) << c.what;
        EXPECT_TRUE(t.st.round.HandInProgress) << c.what;
        ASSERT_TRUE(t.st.round.PlayerHand) << c.what;
        EXPECT_EQ(t.st.round.PlayerHand->Count(), 2) << c.what;
        EXPECT_EQ(t.st.round.PlayerHand->Bet(), 25) << c.what;
        EXPECT_EQ(t.st.round.DealerHand->Count(), 2) << c.what;
        EXPECT_EQ(f.FileBalance(), 975) << c.what;
    }
}

// A failure once the hand is in play ends that command only, reported once:
// the hand stays in play and the player goes on with it.
TEST(FailedDeal, AFailedHitEndsTheCommandAndTheHandGoesOn) {
    PlayerTable f;
    TableScenario& t = f.t;
    t.Deal(10, {"9H", "7D", "3C", "TS", "5D", "2C"});
    ASSERT_TRUE(t.st.round.HandInProgress);
    t.tg.cards.dealt = 0;
    t.tg.cards.dealsBeforeFailure = 0;
    f.PressDeal();
    ASSERT_EQ(t.tg.errors.reports.size(), 1u);
    EXPECT_NE(t.tg.errors.reports[0].find("Module cDeck.Deal."), std::string::npos) << t.tg.errors.reports[0];
    EXPECT_TRUE(t.st.round.HandInProgress);
    EXPECT_EQ(t.st.round.PlayerHand->Count(), 2);
    EXPECT_EQ(t.st.bank.TableBalance, 90);

    t.tg.cards.dealsBeforeFailure = -1;
    f.PressDeal();
    EXPECT_EQ(t.tg.errors.reports.size(), 1u);
    EXPECT_EQ(t.st.round.PlayerHand->Count(), 3);
}

}  // namespace
}  // namespace vd::test
