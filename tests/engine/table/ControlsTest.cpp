/*
 * Checks the table's buttons and keys: where the action and chip buttons lie, how they light and
 * press as the mouse moves, and which button acts on a release. It then checks hot keys, which
 * press a button on key down and act once on the matching key up. ControlsFixture gives a table
 * with a maximum of 5000, 2000 on the table and a bet of 10, and Press sends the down and up pair
 * that a real key gives. ControlsActionFixture deals a stacked hand so that each action key can be
 * seen to reach its action in the round.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/cChips.h"
#include "engine/core/cDeck.h"
#include "engine/core/cHand.h"
#include "engine/core/cHands.h"
#include "engine/table/BetChips.h"
#include "engine/table/SideBets.h"
#include "engine/table/Table.h"
#include "engine/table/TableControls.h"
#include "support/TableAtRest.h"
#include "support/TestGame.h"

namespace vd {
namespace {

using test::TestGame;

struct ControlsFixture : test::TableAtRest {
    TableControls& controls = t.game->controls();

    // As the bet tests show, the table minimum is 5: 15 goes down to 10, but a 25 cannot be taken
    // from 10.
    ControlsFixture() : TableAtRest(9, {.tableMax = 5000, .tableBalance = 2000, .bank = 5000}) {
        st.round.PreviousBet = 10;
    }
    // Sends both halves with the same shift, because a key up without its own key down does not
    // act.
    void Press(TableKey key, bool shift = false) {
        controls.HotKeyDown(key, shift);
        controls.HotKeyUp(key, shift);
    }
};

// Buttons are numbered 1 to 5 and their rectangles include their edges. The action buttons are
// Hit, Stand, Double, Split and Surrender, in the order of the keys H, S, D, P and R. The chip
// buttons are worth 1, 5, 25, 100 and 1000. Hit (16 to 108) and Stand (102 to 207) overlap on x
// 102 to 108. Every button starts with state 0.
TEST_F(ControlsFixture, ButtonRectanglesAreSetUp) {
    using R = TableView::ButtonRect;
    const R actions[] = {{16, 7, 108, 35}, {102, 7, 207, 35}, {16, 38, 134, 68}, {138, 38, 207, 68}, {16, 70, 207, 98}};
    const R bets[] = {{4, 12, 72, 45}, {74, 12, 142, 45}, {145, 12, 214, 45}, {4, 62, 100, 95}, {104, 62, 212, 95}};
    const int32_t amounts[] = {1, 5, 25, 100, 1000};
    for (int32_t i = 1; i <= 5; ++i) {
        const R& a = controls.ActionButtonRect(i);
        const R& b = controls.BetButtonRect(i);
        EXPECT_EQ(std::tie(a.left, a.top, a.right, a.bottom),
                  std::tie(actions[i - 1].left, actions[i - 1].top, actions[i - 1].right, actions[i - 1].bottom));
        EXPECT_EQ(std::tie(b.left, b.top, b.right, b.bottom),
                  std::tie(bets[i - 1].left, bets[i - 1].top, bets[i - 1].right, bets[i - 1].bottom));
        EXPECT_EQ(TableControls::BetButtonAmount(i), amounts[i - 1]);
        EXPECT_EQ(controls.ActionButtonState(i), 0);
        EXPECT_EQ(controls.BetButtonState(i), 0);
    }
}

// Points are doubles, rounded before the rectangles are tested: 108.6 counts as 109, past Hit's
// right edge, so it is Stand. Where rectangles overlap, the lower-numbered button wins. Points in
// the gaps between rows and columns, or left of or above every button, give 0.
TEST_F(ControlsFixture, HitTestingAtTheEdges) {
    struct Case {
        double x, y;
        int32_t button;
    };
    const Case actionCases[] = {
        {105, 20, 1},                                                  // Hit and Stand overlap: Hit
        {102, 7, 1},    {108, 35, 1}, {108.4, 20, 1}, {108.5, 20, 1},  // halves to even
        {108.6, 20, 2}, {109, 20, 2}, {207, 35, 2},   {208, 20, 0},   {16, 7, 1},   {15, 7, 0},
        {16, 6, 0},     {50, 36, 0},  {16, 38, 3},    {134, 68, 3},   {135, 50, 0}, {138, 38, 4},
        {207, 68, 4},   {16, 70, 5},  {207, 98, 5},   {207, 99, 0},   {-1, -1, 0},
    };
    for (const Case& c : actionCases)
        EXPECT_EQ(controls.ActionButtonAt(c.x, c.y), c.button) << "action " << c.x << "," << c.y;
    const Case betCases[] = {
        {4, 12, 1},   {72, 45, 1},  {3, 30, 0},   {4, 11, 0},   {73, 30, 0},  {74, 12, 2}, {142, 45, 2},
        {143, 30, 0}, {145, 12, 3}, {214, 45, 3}, {215, 30, 0}, {50, 50, 0},  {4, 62, 4},  {100, 95, 4},
        {102, 80, 0}, {104, 62, 5}, {212, 95, 5}, {212, 96, 0}, {150, 55, 0},
    };
    for (const Case& c : betCases) EXPECT_EQ(controls.BetButtonAt(c.x, c.y), c.button) << "bet " << c.x << "," << c.y;
}

// --- looks ---------------------------------------------------------------------------

TEST_F(ControlsFixture, ActionButtonsLightPressAndClear) {
    // Moving over Stand lights it and shows the hand cursor; moving into the gap between the rows
    // clears the lights and brings the arrow back.
    controls.ActionAreaMouseMove(150, 20);
    EXPECT_EQ(controls.ActionButtonState(2), TableControls::kLit);
    EXPECT_TRUE(view.Has("button lit: action 2"));
    EXPECT_TRUE(view.Has("cursor: action hand"));

    view.events.clear();
    controls.ActionAreaMouseMove(150, 36);  // between the rows
    EXPECT_EQ(controls.ActionButtonState(2), 0);
    EXPECT_TRUE(view.Has("buttons cleared: action"));
    EXPECT_EQ(view.events.back(), "cursor: action arrow");

    // Action buttons press only on the left button, and a press wishes luck.
    controls.ActionAreaMouseDown(150, 20, MouseButton::Right);  // only the left button presses
    EXPECT_EQ(controls.ActionButtonState(2), 0);
    controls.ActionAreaMouseDown(150, 20, MouseButton::Left);
    EXPECT_EQ(controls.ActionButtonState(2), TableControls::kPressed);
    EXPECT_TRUE(view.Has("advice: Good Luck..."));
    EXPECT_TRUE(view.Has("button pressed: action 2"));

    view.events.clear();
    controls.ActionAreaMouseMove(151, 21);  // a pressed button stays pressed
    EXPECT_FALSE(view.HasPrefix("button lit"));
    controls.ActionAreaMouseMove(30, 20);  // Hit lights; Stand is still held
    EXPECT_EQ(controls.ActionButtonState(1), TableControls::kLit);
    EXPECT_EQ(controls.ActionButtonState(2), TableControls::kPressed);

    // The release lands on no button, yet it still clears every action button, pressed and lit
    // alike.
    controls.ActionAreaMouseUp(300, 300, MouseButton::Left, false);
    for (int32_t i = 1; i <= 5; ++i) EXPECT_EQ(controls.ActionButtonState(i), 0);
    EXPECT_EQ(view.Last("buttons cleared: "), "action");
}

// The chip area presses on any mouse button and gives no advice. ClearButtonLooks clears the chip
// buttons' picture.
TEST_F(ControlsFixture, ChipButtonsLightPressAndClear) {
    controls.ChipAreaMouseMove(150, 20);
    EXPECT_EQ(controls.BetButtonState(3), TableControls::kLit);
    EXPECT_TRUE(view.Has("button lit: chips 3"));
    EXPECT_TRUE(view.Has("cursor: chips hand"));
    controls.ChipAreaMouseDown(150, 20, MouseButton::Right);  // any mouse button presses
    EXPECT_EQ(controls.BetButtonState(3), TableControls::kPressed);
    EXPECT_TRUE(view.Has("button pressed: chips 3"));
    EXPECT_FALSE(view.Has("advice: Good Luck..."));
    controls.ChipAreaMouseMove(150, 50);
    EXPECT_EQ(view.events.back(), "cursor: chips arrow");
    controls.ClearButtonLooks();
    EXPECT_EQ(view.events.back(), "buttons cleared: chips");
}

// --- releases -----------------------------------------------------------------------------

// The picture that took the press gets the release wherever it happens; the
// button under the mouse at the release is the one that acts.
TEST_F(ControlsFixture, ChipButtonReleaseActsOnTheButtonUnderTheMouse) {
    // The mouse button at the release picks the direction: left adds and right removes. The chip
    // button under the release picks the amount, wherever the press was. Trace: 10 + 25 = 35, 10 +
    // 1000 = 1010, and 10 + 5 = 15 when released on the 5. A release off the buttons changes
    // nothing, and a middle button neither adds nor removes. Taking 25 from 10 would go below the
    // minimum, so the bet stays 10.
    struct Case {
        const char* name;
        double downX, downY;
        MouseButton down;
        double upX, upY;
        MouseButton up;
        int32_t betAfter;
    };
    const Case cases[] = {
        {"left on 25 adds", 150, 20, MouseButton::Left, 180, 40, MouseButton::Left, 35},
        {"right on 25 below the minimum", 150, 20, MouseButton::Right, 150, 20, MouseButton::Right, 10},
        {"left on 1000", 150, 80, MouseButton::Left, 150, 80, MouseButton::Left, 1010},
        {"pressed on 25, released on 5", 150, 20, MouseButton::Left, 100, 20, MouseButton::Left, 15},
        {"pressed on 25, released off the rack buttons", 150, 20, MouseButton::Left, 150, 50, MouseButton::Left, 10},
        {"pressed off the buttons, released on 25", 150, 50, MouseButton::Left, 150, 20, MouseButton::Left, 35},
        {"middle button", 150, 20, MouseButton::Middle, 150, 20, MouseButton::Middle, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        st.round.Bet = 10;
        st.round.BettedChips.reset();
        st.round.ChipsLeftOnFelt = false;
        controls.ChipAreaMouseDown(c.downX, c.downY, c.down);
        controls.ChipAreaMouseUp(c.upX, c.upY, c.up, false);
        EXPECT_EQ(st.round.Bet, c.betAfter);
        for (int32_t i = 1; i <= 5; ++i) EXPECT_EQ(controls.BetButtonState(i), 0);
    }
    // Right click on 25 from a bet of 50.
    st.round.Bet = 50;
    controls.ChipAreaMouseDown(150, 20, MouseButton::Right);
    controls.ChipAreaMouseUp(150, 20, MouseButton::Right, false);
    EXPECT_EQ(st.round.Bet, 25);
}

// Neither the chip area nor a direct BetButtonUp changes the bet while the dealer plays.
TEST_F(ControlsFixture, ChipButtonsDoNothingWhileTheDealerPlays) {
    st.round.DealerPlaying = true;
    controls.ChipAreaMouseDown(150, 20, MouseButton::Left);
    controls.ChipAreaMouseUp(150, 20, MouseButton::Left, false);
    controls.BetButtonUp(3, false, MouseButton::Left);
    EXPECT_EQ(st.round.Bet, 10);
}

TEST_F(ControlsFixture, ActionReleaseActsOnTheButtonUnderTheMouse) {
    // A Shift-release of an action button lets the next play pass the
    // advisor, so it shows whether the release reached a button.
    controls.ActionAreaMouseDown(30, 20, MouseButton::Left);       // Hit
    // (212, 50) lies right of every button in the Double and Split row, so nothing acts and the
    // shift sets nothing.
    controls.ActionAreaMouseUp(212, 50, MouseButton::Left, true);  // off every button
    EXPECT_FALSE(st.round.SkipAdviceOnce);
    controls.ActionAreaMouseDown(30, 20, MouseButton::Left);       // Hit
    controls.ActionAreaMouseUp(150, 20, MouseButton::Left, true);  // released on Stand
    EXPECT_TRUE(st.round.SkipAdviceOnce);
    EXPECT_EQ(view.Last("buttons cleared: "), "action");
}

// Button 2 is Stand. A shifted release sets SkipAdviceOnce, and an unshifted one does not clear
// it. In logging mode a shifted release clears it instead of setting it. The S key, shifted, works
// the same way as the button.
TEST_F(ControlsFixture, ShiftedReleaseSkipsTheAdvisorExceptInLoggingMode) {
    controls.ActionButtonUp(2, false);
    EXPECT_FALSE(st.round.SkipAdviceOnce);
    controls.ActionButtonUp(2, true);
    EXPECT_TRUE(st.round.SkipAdviceOnce);
    controls.ActionButtonUp(2, false);
    EXPECT_TRUE(st.round.SkipAdviceOnce);  // stays until a play uses it
    st.options.LoggingMode = true;
    controls.ActionButtonUp(2, true);
    EXPECT_FALSE(st.round.SkipAdviceOnce);

    st.options.LoggingMode = false;
    st.round.SkipAdviceOnce = false;
    Press(TableKey::S, true);
    EXPECT_TRUE(st.round.SkipAdviceOnce);
}

// --- keys ------------------------------------------------------------------------------------

TEST_F(ControlsFixture, BetKeys) {
    // Each plus or minus key moves the bet by 5 and puts chips in the circle. Key code 109 is
    // taken as a minus.
    Press(TableKey::Plus);
    EXPECT_EQ(st.round.Bet, 15);
    ASSERT_TRUE(st.round.BettedChips);
    Press(TableKey::NumPadPlus);
    EXPECT_EQ(st.round.Bet, 20);
    Press(TableKey::Minus);
    EXPECT_EQ(st.round.Bet, 15);
    controls.HotKeyDown(static_cast<TableKey>(109), false);  // numeric-pad minus by its key code
    EXPECT_EQ(st.round.Bet, 10);

    // B lays the 10 and a second B does nothing. Once laid, the chips in the circle keep Plus from
    // changing the bet. V takes the bet back.
    Press(TableKey::B);
    EXPECT_EQ(st.bank.TableBalance, 1990);
    EXPECT_TRUE(st.round.BetPlaced);
    Press(TableKey::B);  // laid already
    EXPECT_EQ(st.bank.TableBalance, 1990);
    Press(TableKey::Plus);  // the laid chips are in the circle
    EXPECT_EQ(st.round.Bet, 10);

    Press(TableKey::V);
    EXPECT_EQ(st.bank.TableBalance, 2000);
    EXPECT_FALSE(st.round.BetPlaced);

    // During a hand the bet keys change nothing, and V with chips in the circle neither takes them
    // back nor draws the Pit Boss advice.
    st.round.HandInProgress = true;
    Press(TableKey::Plus);
    Press(TableKey::Minus);
    EXPECT_EQ(st.round.Bet, 10);
    st.round.BettedChips = std::make_unique<cChips>();
    st.round.BettedChips->Add()->Value = 10;
    st.round.ChipsLeftOnFelt = true;
    Press(TableKey::V);
    EXPECT_EQ(st.bank.TableBalance, 2000);
    EXPECT_FALSE(view.HasPrefix("advice: The Pit Boss"));  // V does not even try
}

// B is ignored before the game starts. After a deal, with a finished hand's 25 still in the
// circle, B neither takes money nor changes the circle.
TEST_F(ControlsFixture, LayKeyWaitsForAGameAndForAFinishedHandsChips) {
    st.GameStarted = false;
    Press(TableKey::B);
    EXPECT_EQ(st.bank.TableBalance, 2000);
    st.GameStarted = true;
    t.game->table().HandsDealt = true;
    st.round.BettedChips = std::make_unique<cChips>();
    st.round.BettedChips->Add()->Value = 25;
    st.round.ChipsLeftOnFelt = true;
    Press(TableKey::B);
    EXPECT_EQ(st.bank.TableBalance, 2000);
    EXPECT_EQ(st.round.BettedChips->TotalValue(), 25);
}

// With Super Sevens, Left or Comma adds 1 to the side bet and Right or Period takes 1 off, and the
// table money does not move. O and U pick over (tag 1) or under (tag 2) only with the over/under
// side bet; each moves the marker without staking anything, and neither changes the choice during
// a hand.
TEST_F(ControlsFixture, SideBetKeys) {
    st.rules.sideBet = SideBet::SuperSevens;
    Press(TableKey::Left);
    EXPECT_EQ(st.round.SideBetAmount, 1);
    Press(TableKey::Period);
    EXPECT_EQ(st.round.SideBetAmount, 0);
    Press(TableKey::Comma);
    EXPECT_EQ(st.round.SideBetAmount, 1);
    Press(TableKey::Right);
    EXPECT_EQ(st.round.SideBetAmount, 0);
    EXPECT_EQ(st.bank.TableBalance, 2000);

    SideBets& sideBets = t.game->sideBets();
    Press(TableKey::O);  // not with Super Sevens
    EXPECT_FALSE(sideBets.MarkerShown());
    st.rules.sideBet = SideBet::OverUnder13;
    Press(TableKey::O);
    EXPECT_EQ(sideBets.OverUnderTag(), 1);
    EXPECT_EQ(view.Last("ou marker: "), "83 18");
    EXPECT_EQ(st.round.SideBetAmount, 0);  // the choice alone
    Press(TableKey::U);
    EXPECT_EQ(sideBets.OverUnderTag(), 2);
    EXPECT_EQ(view.Last("ou marker: "), "83 65");
    st.round.HandInProgress = true;
    Press(TableKey::O);
    EXPECT_EQ(sideBets.OverUnderTag(), 2);
}

// While the dealer plays, each key, shifted, gives only the luck advice: no press, no bet, no side
// bet, no skipped advice.
TEST_F(ControlsFixture, EveryKeyWishesLuckAndNoneActsWhileTheDealerPlays) {
    st.rules.sideBet = SideBet::SuperSevens;
    st.round.DealerPlaying = true;
    const TableKey keys[] = {TableKey::H,     TableKey::S, TableKey::D,    TableKey::P,     TableKey::R,
                             TableKey::B,     TableKey::V, TableKey::Plus, TableKey::Minus, TableKey::Left,
                             TableKey::Right, TableKey::O, TableKey::U,    TableKey::Escape};
    for (TableKey key : keys) {
        view.events.clear();
        Press(key, true);
        EXPECT_EQ(view.events, std::vector<std::string>{"advice: Good Luck..."}) << static_cast<int>(key);
    }
    EXPECT_FALSE(st.round.SkipAdviceOnce);
    EXPECT_EQ(st.round.Bet, 10);
    EXPECT_EQ(st.round.SideBetAmount, 0);
    EXPECT_EQ(st.bank.TableBalance, 2000);
}

// With the game not started, the five action keys show only their button picture: pressed on key
// down and cleared on key up.
TEST_F(ControlsFixture, ActionKeysPressOnKeyDownAndActOnceOnKeyUp) {
    st.GameStarted = false;  // the actions themselves do nothing yet
    const TableKey keys[] = {TableKey::H, TableKey::S, TableKey::D, TableKey::P, TableKey::R};
    for (int32_t i = 1; i <= 5; ++i) {
        view.events.clear();
        controls.HotKeyDown(keys[i - 1], false);
        EXPECT_TRUE(view.Has("button pressed: action " + std::to_string(i)));
        EXPECT_EQ(controls.ActionButtonState(i), TableControls::kPressed);
        controls.HotKeyUp(keys[i - 1], false);
        EXPECT_EQ(controls.ActionButtonState(i), 0);
        EXPECT_EQ(view.events.back(), "buttons cleared: action");
    }
    // Any other key's release clears the action picture too.
    view.events.clear();
    controls.HotKeyUp(TableKey::Escape, false);
    EXPECT_EQ(view.events, std::vector<std::string>{"buttons cleared: action"});
}

// The first up comes without any down, and the second is for S while H is held, so neither acts. H
// stays pressed because no matching up has come.
TEST_F(ControlsFixture, KeyUpWithoutItsKeyDownDoesNotAct) {
    // The shifted release would switch the advisor off for the next play if
    // it reached the button.
    st.round.SkipAdviceOnce = false;
    st.options.LoggingMode = false;
    controls.HotKeyUp(TableKey::S, false);
    controls.HotKeyDown(TableKey::H, false);
    controls.HotKeyUp(TableKey::S, false);  // a different key
    EXPECT_EQ(controls.ActionButtonState(1), TableControls::kPressed);
    EXPECT_FALSE(st.round.SkipAdviceOnce);
}

// --- the actions behind the buttons (through the round) ----------------------------------

struct ControlsActionFixture : ControlsFixture {
    // The rules are set so that Double, Split and Surrender each refuse this hand: 7 is not 9 to
    // 11, a card was already taken, and surrender is off. Sounds are off so the events hold only
    // messages and pictures.
    ControlsActionFixture() {
        st.table.Sounds = 0;
        st.rules.maxSplits = 3;
        st.rules.splitByValue = false;
        st.rules.surrender = false;                  // never
        st.rules.doubleOn = DoubleOn::NineToEleven;  // on 9, 10 or 11
        st.rules.doubleAnyNumber = true;
        st.rules.doubleSoft = true;
        st.rules.doubleAfterSplit = true;
        st.rules.drawToSplitAces = true;
        st.options.TrainingMode = false;
        st.Shoe = std::make_unique<cDeck>(*t.game);
        st.Shoe->Init(1);
        // A 2 and a 3 against a 9 with an 8 in the hole, then a 2: a hand of
        // three cards, 7, in play.
        st.Shoe->Stack({{2, 1}, {9, 2}, {3, 2}, {8, 3}, {2, 3}});
        // The bet is laid before NewHand, which otherwise asks for one; DealToPlayer then draws
        // the stacked 2.
        t.game->chips().LayBet();
        t.game->table().NewHand();
        t.game->table().DealToPlayer();
        view.events.clear();
    }
};

// Each refusal shows that its key reached its action. H then draws the stacked 5 as the fourth
// card.
TEST_F(ControlsActionFixture, EachActionKeyReachesItsAction) {
    Press(TableKey::D);
    EXPECT_TRUE(view.Has("message: House Rules only allow Doubling Down on 9, 10 or 11."));
    Press(TableKey::P);
    EXPECT_TRUE(view.Has("message: You can't split after you've already taken a card."));
    Press(TableKey::R);
    EXPECT_TRUE(view.Has("message: House Rules do not allow Surrendering."));
    st.Shoe->Stack({{5, 4}});
    Press(TableKey::H);
    ASSERT_EQ(st.round.PlayerHand->Count(), 4);
    EXPECT_EQ(st.round.PlayerHand->Item(4)->FaceValue, 5);
}

// Repeated key downs before one up act only once, and the extra up with no down of its own does
// nothing.
TEST_F(ControlsActionFixture, AutoRepeatedPressesActOnce) {
    controls.HotKeyDown(TableKey::R, false);
    controls.HotKeyDown(TableKey::R, false);
    controls.HotKeyDown(TableKey::R, false);
    controls.HotKeyUp(TableKey::R, false);
    controls.HotKeyUp(TableKey::R, false);
    EXPECT_EQ(view.CountOf("message: House Rules do not allow Surrendering."), 1);
}

// Between hands Double, Split, Surrender and Stand give no message or status.
TEST_F(ControlsActionFixture, ActionButtonsBetweenHands) {
    st.round.HandInProgress = false;
    controls.ActionButtonUp(3, false);
    controls.ActionButtonUp(4, false);
    controls.ActionButtonUp(5, false);
    controls.ActionButtonUp(2, false);
    EXPECT_FALSE(view.HasPrefix("message: "));
    EXPECT_FALSE(view.HasPrefix("status: "));
    // Hit between hands deals a new hand, which wants a bet first.
    st.round.BetPlaced = false;
    st.round.BettedChips.reset();
    st.round.ChipsLeftOnFelt = false;
    controls.ActionButtonUp(1, false);
    EXPECT_TRUE(view.Has("status: Bets Please..."));
}

// A left click on a card hits. The container click uses felt pixels, so the felt's place (100, 40)
// is added to the card's place. A right click on the far corner of the card, 71 by 96 pixels from
// its place, stands; the dealer then plays and the round ends.
TEST_F(ControlsActionFixture, CardClicksHitAndStand) {
    ASSERT_EQ(st.round.PlayerHand->Count(), 3);
    const cCard* third = st.round.PlayerHand->Item(3);
    st.Shoe->Stack({{5, 4}});
    t.game->chips().FeltMouseUp(third->CurX + 6, third->CurY + 10, MouseButton::Left);
    ASSERT_EQ(st.round.PlayerHand->Count(), 4);
    // The container's card test uses felt pixels: the felt at (100, 40).
    const cCard* last = st.round.PlayerHand->Item(4);
    st.Shoe->Stack({{2, 4}});
    t.game->chips().FeltContainerMouseUp(last->CurX + 100, last->CurY + 40, MouseButton::Left, 100, 40);
    EXPECT_EQ(st.round.PlayerHand->Count(), 5);
    // Off the card the click does nothing; a right click on it stands.
    t.game->chips().FeltMouseUp(10, 10, MouseButton::Left);
    EXPECT_EQ(st.round.PlayerHand->Count(), 5);
    view.events.clear();
    const cCard* fifth = st.round.PlayerHand->Item(5);
    t.game->chips().FeltMouseUp(fifth->CurX + 71, fifth->CurY + 96, MouseButton::Right);
    EXPECT_TRUE(view.Has("cutcard: 0"));  // the dealer's play ended the round
    EXPECT_FALSE(st.round.HandInProgress);
}

}  // namespace
}  // namespace vd
