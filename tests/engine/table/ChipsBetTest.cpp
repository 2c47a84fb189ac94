/*
 * Checks how the bet's chips are counted, laid out, moved between the table money and the circle,
 * and settled. Two free functions come first: ChipBreakdown splits an amount into chip values, and
 * ChipStackPlaces turns a set of chips into one stack per value with pixel places. BetFixture then
 * drives one game's BetChips in the order the round uses. AdjustPlayersBet changes the pending
 * bet, LayBet moves it from the table money into the circle, DealHand and EndHand do what the
 * round does around a hand, and FinishRound settles the circle. The felt tests send mouse events
 * through FeltMouseUp, FeltContainerMouseUp, FeltMouseMove and ChipImageMouseUp and check the same
 * money.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/cChips.h"
#include "engine/core/cHand.h"
#include "engine/core/cHands.h"
#include "engine/table/BetChips.h"
#include "engine/table/Table.h"
#include "support/TableAtRest.h"
#include "support/TestGame.h"

namespace vd {
namespace {

using test::TestGame;

// Builds a chip set with one chip per value, in the order given, so a test can put any mix of
// chips in the circle. Each value is narrowed to int16_t; the values used here are at most 10000,
// which fits.
std::unique_ptr<cChips> ChipsOf(std::initializer_list<int32_t> values) {
    auto chips = std::make_unique<cChips>();
    for (int32_t v : values) chips->Add()->Value = static_cast<int16_t>(v);
    return chips;
}

// Each amount is taken from the largest chip value that fits, then the rest in turn. For 137: 100
// leaves 37, 25 leaves 12, two 5s leave 2, two 1s leave 0. For 11131 each of 10000, 1000, 100, 25,
// 5 and 1 is used once. Zero and negative amounts give no chips, and 10000 is the largest value,
// so 20000 is two of them.
TEST(ChipBreakdownTest, GreedyFromTheLargestChip) {
    struct Case {
        int32_t amount;
        std::vector<int32_t> chips;
    };
    const Case cases[] = {
        {0, {}},
        {-5, {}},
        {1, {1}},
        {4, {1, 1, 1, 1}},
        {30, {25, 5}},
        {137, {100, 25, 5, 5, 1, 1}},
        {11131, {10000, 1000, 100, 25, 5, 1}},
        {20000, {10000, 10000}},
    };
    for (const Case& c : cases) EXPECT_EQ(ChipBreakdown(c.amount), c.chips) << c.amount;
}

// Chips of one value share an x, and each further chip of that value sits 3 pixels higher (y 372
// then 369). Stacks come out from the largest value down, whatever order the chips were added in.
// The insurance stacks stand in one row at y 108, 21 pixels apart from x 78.
TEST(ChipStackPlacesTest, OneStackPerChipThreePixelsAChip) {
    using P = TableView::ChipPicture;
    // Flattens each ChipPicture to a (value, x, y) tuple so that a whole layout can be compared
    // with one EXPECT_EQ.
    auto places = [](const cChips& chips, ChipStack stack) {
        std::vector<std::tuple<int32_t, int32_t, int32_t>> out;
        for (const P& p : ChipStackPlaces(chips, stack)) out.emplace_back(p.value, p.x, p.y);
        return out;
    };
    using T = std::tuple<int32_t, int32_t, int32_t>;
    // 137 as collected in any order: stacks drawn from 10000 down to 1.
    const auto bet137 = ChipsOf({1, 5, 100, 1, 25, 5});
    EXPECT_EQ(
        places(*bet137, ChipStack::Bet),
        (std::vector<T>{{100, 290, 363}, {25, 269, 372}, {5, 290, 372}, {5, 290, 369}, {1, 311, 372}, {1, 311, 369}}));
    const auto big = ChipsOf({10000, 1000, 1000, 1000});
    EXPECT_EQ(places(*big, ChipStack::Bet),
              (std::vector<T>{{10000, 280, 367}, {1000, 301, 367}, {1000, 301, 364}, {1000, 301, 361}}));
    const auto insurance = ChipsOf({5, 1, 1, 25, 100, 1000, 10000});
    EXPECT_EQ(places(*insurance, ChipStack::Insurance), (std::vector<T>{{10000, 78, 108},
                                                                        {1000, 99, 108},
                                                                        {100, 120, 108},
                                                                        {25, 141, 108},
                                                                        {5, 162, 108},
                                                                        {1, 183, 108},
                                                                        {1, 183, 105}}));
    // A chip of another value (a bet step of 7) is not drawn.
    EXPECT_TRUE(places(*ChipsOf({7}), ChipStack::Bet).empty());
}

// As the cases show, the fixture's table has a minimum of 5, a maximum of 500, 100 on the table
// and 1000 in all, and the bet starts at 10. Sounds is on so that laying chips leaves a sound
// event to check.
struct BetFixture : test::TableAtRest {
    // Bound after the TableAtRest base has been built, so the game it reads from already exists.
    BetChips& chips = t.game->chips();

    BetFixture() : TableAtRest(5, {}) {
        st.table.Sounds = 1;
        st.round.PreviousBet = 10;
    }
    // Reads zero both when the circle was reset and when it holds no chips, so tests need not tell
    // the two apart.
    int32_t InCircle() const { return st.round.BettedChips ? st.round.BettedChips->TotalValue() : 0; }
    // Deals a hand the bet in the circle, as the round does.
    cHand* DealHand() {
        st.round.HandInProgress = true;
        st.round.PlayerHands = std::make_unique<cHands>(*t.game);
        st.round.PlayerHand = st.round.PlayerHands->Add();
        st.round.PlayerHand->SetBet(st.round.Bet);
        st.round.CurrentHand = 1;
        t.game->table().HandsDealt = true;
        return st.round.PlayerHand;
    }
    // The end of a settled hand: the round is over, then FinishRound.
    void EndHand(bool keepBet = false) {
        st.round.HandInProgress = false;
        if (st.round.BettedChips) st.round.ChipsLeftOnFelt = true;
        st.round.BetPlaced = false;
        chips.FinishRound(keepBet);
    }
};

// 137 is drawn as the greedy chips 100 25 5 5 1 1. The fourth chip, the second 5, gets the place
// ChipStackPlaces gives it: x 290, one chip up at y 369.
TEST_F(BetFixture, DrawingTheCircleShowsTheBetsChipsAndRecordsTheirPlaces) {
    st.round.Bet = 137;
    chips.DrawBettedChips();
    EXPECT_EQ(view.Last("circle chips:"), " 100 25 5 5 1 1");
    EXPECT_TRUE(st.round.ChipsLeftOnFelt);
    EXPECT_FALSE(st.round.DrawingChips);
    ASSERT_EQ(st.round.BettedChips->Count(), 6);
    EXPECT_EQ(st.round.BettedChips->Item(4)->CurY, 369);  // the second 5
    EXPECT_EQ(st.round.BettedChips->Item(4)->CurX, 290);

    // With true the circle is emptied and no chips are listed.
    chips.DrawBettedChips(true);
    EXPECT_EQ(view.Last("circle chips:"), "");
    EXPECT_EQ(InCircle(), 0);
}

// During a hand the circle holds the stakes of every player hand: 10 + 20 = 30, drawn as 25 and 5.
// The insurance of 5 goes to its own stack.
TEST_F(BetFixture, CircleDuringAHandHoldsTheHandsStakesNotTheInsurance) {
    DealHand()->SetBet(10);
    st.round.PlayerHands->Add()->SetBet(20);
    st.round.InsuranceBet = 5;
    chips.DrawBettedChips();
    EXPECT_EQ(InCircle(), 30);
    EXPECT_EQ(view.Last("circle chips:"), " 25 5");

    chips.DrawInsuranceChips();
    EXPECT_EQ(view.Last("insurance chips:"), " 5");
    EXPECT_EQ(st.round.InsuranceChips->TotalValue(), 5);
}

// Direction 1 adds and 2 removes; any other value leaves the bet. A change that would cross a
// limit is refused, not cut to the limit: 480 + 25 = 505 is over 500, so the bet stays 480, and 90
// + 25 = 115 is over the 100 on the table, so it stays 90. Taking 1 from 5 would go below the
// minimum, so 5 stays.
TEST_F(BetFixture, AdjustingTheBetKeepsToTheLimits) {
    struct Case {
        const char* name;
        int32_t bet, balance;
        int16_t direction;
        int32_t amount;
        int32_t betAfter;
    };
    const Case cases[] = {
        {"add within the maximum", 480, 1000, 1, 5, 485},       {"not above the table maximum", 480, 1000, 1, 25, 480},
        {"up to the maximum exactly", 475, 1000, 1, 25, 500},   {"not above the table money", 90, 100, 1, 25, 90},
        {"up to the table money exactly", 75, 100, 1, 25, 100}, {"remove within the minimum", 10, 100, 2, 5, 5},
        {"not below the table minimum", 5, 100, 2, 1, 5},       {"a direction of neither", 10, 100, 3, 5, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        st.round.Bet = c.bet;
        st.bank.TableBalance = c.balance;
        // Each case starts with no chips in the circle, so that no finished hand's chips hold the
        // bet back.
        st.round.BettedChips.reset();
        st.round.ChipsLeftOnFelt = false;
        chips.AdjustPlayersBet(c.direction, c.amount);
        EXPECT_EQ(st.round.Bet, c.betAfter);
        EXPECT_EQ(view.Last("bet: "), std::to_string(c.betAfter));
        EXPECT_EQ(st.bank.TableBalance, c.balance);  // nothing leaves the table until the bet is laid
    }
}

// Trace: 10 + 25 = 35, + 5 = 40, - 25 = 15. The circle collects the 25 and the 5 and then gives
// the 25 back, leaving 5. Taking 1 when no chip of 1 lies there still lowers the bet to 14 and
// leaves the circle at 5.
TEST_F(BetFixture, AdjustingCollectsChipsAndWaitsForAFinishedHandsChips) {
    chips.AdjustPlayersBet(1, 25);
    chips.AdjustPlayersBet(1, 5);
    chips.AdjustPlayersBet(2, 25);
    EXPECT_EQ(st.round.Bet, 15);
    ASSERT_TRUE(st.round.BettedChips);
    EXPECT_EQ(st.round.BettedChips->TotalValue(), 5);
    chips.AdjustPlayersBet(2, 1);  // no chip of 1: the bet falls all the same
    EXPECT_EQ(st.round.Bet, 14);
    EXPECT_FALSE(view.HasPrefix("circle chips:"));  // shown only when laid

    // A finished hand's chips lie in the circle: nothing changes.
    st.round.BettedChips = ChipsOf({25});
    st.round.ChipsLeftOnFelt = true;
    chips.AdjustPlayersBet(1, 5);
    EXPECT_EQ(st.round.Bet, 14);
    EXPECT_EQ(InCircle(), 25);

    // An empty circle left by a lost hand starts afresh.
    st.round.BettedChips = ChipsOf({});
    chips.AdjustPlayersBet(1, 5);
    EXPECT_EQ(st.round.Bet, 19);
    EXPECT_FALSE(st.round.ChipsLeftOnFelt);
    EXPECT_EQ(InCircle(), 5);
}

// The 10 leaves both the table money (100 to 90) and the whole balance (1000 to 990), and it is
// drawn as ChipBreakdown's 5 5.
TEST_F(BetFixture, LayingTheBetMovesItsMoneyOnce) {
    chips.LayBet();
    EXPECT_EQ(st.bank.TableBalance, 90);
    EXPECT_EQ(st.bank.CurrentBalance, 990);
    EXPECT_EQ(InCircle(), 10);
    EXPECT_TRUE(st.round.BetPlaced);
    EXPECT_TRUE(st.round.ChipsLeftOnFelt);
    EXPECT_EQ(view.Last("circle chips:"), " 5 5");
    EXPECT_EQ(view.Last("bal: "), "90");
    EXPECT_TRUE(view.Has("sound: \\setchips.wav"));

    chips.LayBet();  // laid already
    EXPECT_EQ(st.bank.TableBalance, 90);
    EXPECT_EQ(st.bank.CurrentBalance, 990);
    EXPECT_EQ(InCircle(), 10);
}

// The bet is cut to the 30 on the table, and PreviousBet follows it.
TEST_F(BetFixture, LayingMoreThanTheTableMoneyLaysWhatIsThere) {
    st.round.Bet = 50;
    st.bank.TableBalance = 30;
    chips.LayBet();
    EXPECT_EQ(st.round.Bet, 30);
    EXPECT_EQ(st.round.PreviousBet, 30);
    EXPECT_TRUE(view.Has("bet: 30"));
    EXPECT_EQ(st.bank.TableBalance, 0);
    EXPECT_EQ(st.bank.CurrentBalance, 970);
    EXPECT_EQ(InCircle(), 30);

    // With nothing left on the table the bet is 0 and no chips sound.
    TestGame broke{6};
    broke.st().table.Sounds = 1;
    broke.st().round.Bet = 10;
    broke.game->chips().LayBet();
    EXPECT_EQ(broke.st().round.Bet, 0);
    EXPECT_FALSE(broke.view.HasPrefix("sound: "));
    EXPECT_FALSE(broke.st().round.BetPlaced);  // nothing was laid
}

// Two things hold the lay back: a finished hand's chips still in the circle, and a hand in play.
TEST_F(BetFixture, LayingWaitsForAFinishedHandsChipsAndForTheHandToEnd) {
    st.round.BettedChips = ChipsOf({25});
    st.round.ChipsLeftOnFelt = true;
    chips.LayBet();
    EXPECT_EQ(st.bank.TableBalance, 100);
    EXPECT_EQ(InCircle(), 25);

    st.round.BettedChips.reset();
    st.round.ChipsLeftOnFelt = false;
    st.round.HandInProgress = true;
    chips.LayBet();
    EXPECT_EQ(st.bank.TableBalance, 100);
    EXPECT_FALSE(st.round.BetPlaced);
}

// The money comes back to both balances once, and the bet goes back to PreviousBet, here 15.
TEST_F(BetFixture, TakingTheBetBackReturnsItOnce) {
    chips.LayBet();
    st.round.Bet = 10;
    st.round.PreviousBet = 15;
    chips.RemoveBetPlayed();
    EXPECT_EQ(st.bank.TableBalance, 100);
    EXPECT_EQ(st.bank.CurrentBalance, 1000);
    EXPECT_EQ(st.round.Bet, 15);  // the bet of the hand last dealt
    EXPECT_EQ(view.Last("bet: "), "15");
    EXPECT_EQ(view.Last("bal: "), "100");
    EXPECT_FALSE(st.round.ChipsLeftOnFelt);
    EXPECT_FALSE(st.round.BetPlaced);
    EXPECT_EQ(InCircle(), 0);

    // A second take-back and the end of the round find nothing laid and move no money.
    chips.RemoveBetPlayed();
    chips.FinishRound();
    EXPECT_EQ(st.bank.TableBalance, 100);
    EXPECT_EQ(st.bank.CurrentBalance, 1000);
}

// During a hand the take-back is refused with the Pit Boss advice. While the dealer plays it is
// refused with no event at all.
TEST_F(BetFixture, NoTakingBackDuringAHandOrTheDealersPlay) {
    chips.LayBet();
    DealHand();
    chips.RemoveBetPlayed();
    EXPECT_TRUE(
        view.Has("advice: The Pit Boss doesn't like it if you try to remove your bet while a hand is in play."));
    EXPECT_EQ(st.bank.TableBalance, 90);
    EXPECT_EQ(st.round.PlayerHand->Bet(), 10);

    // The hand is over but the dealer is still playing.
    st.round.HandInProgress = false;
    st.round.DealerPlaying = true;
    view.events.clear();
    chips.RemoveBetPlayed();
    EXPECT_TRUE(view.events.empty());
    EXPECT_EQ(st.bank.TableBalance, 90);
}

// Each case starts from 100 on the table and 10 laid, leaving 90. A won hand brings 20 back,
// giving 110; a lost hand brings nothing back, leaving 90. Under let it ride the won 20 stays in
// the circle as the next bet and the table stays at 90. With the bet kept, the 10 stays laid. The
// whole balance moves by the same amount as the table money, hence 1000 - 100 + balanceAfter.
TEST_F(BetFixture, FinishRoundSettlesTheCircleOnce) {
    struct Case {
        const char* name;
        int16_t letItRide;
        bool keepBet;
        bool won;
        int32_t balanceAfter;  // after FinishRound, called twice
        int32_t circleAfter;
        int32_t betAfter;
    };
    const Case cases[] = {
        {"won, chips come back", 0, false, true, 110, 0, 10},
        {"lost, nothing comes back", 0, false, false, 90, 0, 10},
        {"won, let it ride", 1, false, true, 90, 20, 20},
        {"pushed, bet kept", 0, true, false, 90, 10, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh game for each case keeps one case's circle and balances out of the next.
        TestGame g{8};
        GameState& s = g.st();
        s.GameStarted = true;
        s.table.TableMin = 5;
        s.table.TableMax = 500;
        s.round.Bet = s.round.PreviousBet = 10;
        s.bank.TableBalance = 100;
        s.bank.CurrentBalance = 1000;
        s.table.LetItRide = c.letItRide;
        BetChips& bc = g.game->chips();
        bc.LayBet();
        s.round.HandInProgress = true;
        s.round.PlayerHands = std::make_unique<cHands>(*g.game);
        s.round.PlayerHand = s.round.PlayerHands->Add();
        s.round.PlayerHand->SetBet(s.round.Bet);
        if (c.won)
            s.round.PlayerHand->Payout();
        else if (!c.keepBet)
            s.round.PlayerHand->PayIn(1);
        s.round.HandInProgress = false;
        // Ends the hand in the same steps as EndHand, except that BetPlaced follows keepBet.
        if (s.round.BettedChips) s.round.ChipsLeftOnFelt = true;
        s.round.BetPlaced = c.keepBet;
        bc.FinishRound(c.keepBet);
        bc.FinishRound(c.keepBet);  // a second end of the same round hands nothing back
        EXPECT_EQ(s.bank.TableBalance, c.balanceAfter);
        EXPECT_EQ(s.bank.CurrentBalance, 1000 - 100 + c.balanceAfter);
        EXPECT_EQ(s.round.BettedChips ? s.round.BettedChips->TotalValue() : 0, c.circleAfter);
        EXPECT_EQ(s.round.Bet, c.betAfter);
        EXPECT_TRUE(g.view.Has("cutcard: 0"));
    }
}

// With a hand in play FinishRound leaves the laid 10 in the circle, and unlike a take-back it
// gives no advice.
TEST_F(BetFixture, FinishRoundLeavesTheBetDuringAHand) {
    chips.LayBet();
    DealHand();
    chips.FinishRound();
    EXPECT_EQ(st.bank.TableBalance, 90);
    EXPECT_EQ(InCircle(), 10);
    EXPECT_FALSE(view.HasPrefix("advice: The Pit Boss"));
}

// The 10 stake is cut to 5 and PayIn(2) settles the hand. Under let it ride the 5 stays in the
// circle and becomes the bet, and the table keeps 90.
TEST_F(BetFixture, LetItRideBetsWhatLiesInTheCircle) {
    st.table.LetItRide = 1;
    chips.LayBet();
    DealHand();
    // A surrender halves the stake; the halved chips stay in the circle.
    st.round.PlayerHand->SetBet(5);
    st.round.PlayerHand->PayIn(2);
    EndHand();
    EXPECT_EQ(InCircle(), 5);
    EXPECT_EQ(st.round.Bet, 5);
    EXPECT_EQ(view.Last("bet: "), "5");
    EXPECT_EQ(st.bank.TableBalance, 90);
    // Taken back later, the chips come back once.
    chips.RemoveBetPlayed();
    EXPECT_EQ(st.bank.TableBalance, 95);
    EXPECT_EQ(st.bank.CurrentBalance, 995);
    chips.RemoveBetPlayed();
    EXPECT_EQ(st.bank.TableBalance, 95);
}

// Table money: 100 - 10 laid - 5 insurance - 10 for the double = 75. The redraw puts the doubled
// 20 in the circle; the push brings that 20 back, giving 95.
TEST_F(BetFixture, InsuranceStakeDoesNotComeBackThroughTheCircle) {
    chips.LayBet();  // 10 leaves the table
    DealHand();
    // Insurance of 5 bought and then lost; a double down redraws the circle
    // before the insurance is settled, and the hand then pushes.
    st.round.InsuranceBet = 5;
    st.bank.TableBalance -= 5;
    st.bank.CurrentBalance -= 5;
    st.round.PlayerHand->SetBet(20);
    st.bank.TableBalance -= 10;
    st.bank.CurrentBalance -= 10;
    chips.DrawBettedChips();
    st.round.InsuranceBet = 0;  // lost
    EndHand();
    // The doubled stake of 20 comes back; the lost insurance does not.
    EXPECT_EQ(st.bank.TableBalance, 95);
    EXPECT_EQ(st.bank.CurrentBalance, 995);
}

// The won hand brings 110 back while its cards stay on the felt. Its stake reads 0 afterwards, so
// redrawing the circle and ending the round again add nothing.
TEST_F(BetFixture, LeaveCardsOnTableDoesNotReturnTheStakesTwice) {
    st.table.LeaveCardsOnTable = 1;
    chips.LayBet();
    DealHand()->Payout();
    EndHand();
    EXPECT_EQ(st.bank.TableBalance, 110);
    // The hands stay on the felt, but their stakes came back with the chips.
    ASSERT_EQ(st.round.PlayerHands->Count(), 1);
    EXPECT_EQ(st.round.PlayerHand->Bet(), 0);
    st.round.HandInProgress = true;
    chips.DrawBettedChips();
    EXPECT_EQ(InCircle(), 0);
    st.round.HandInProgress = false;
    chips.FinishRound();
    EXPECT_EQ(st.bank.TableBalance, 110);
}

// --- the felt -------------------------------------------------------------------------------

TEST_F(BetFixture, BettingCircleClicksLayAndTakeBack) {
    // The corners of kBettingSquare count as inside and one pixel past any edge is outside. A
    // middle click neither lays nor takes back. Inside, a left click lays the 10 and a right click
    // takes it back; outside, a right click leaves it laid.
    struct Case {
        int32_t x, y;
        bool inside;
    };
    const PixelRect& in = kBettingSquare;
    const int32_t x = felt::kCircleX, y = felt::kCircleY;
    const Case cases[] = {{in.left, in.top, true},  {in.right, in.bottom, true}, {x, y, true},
                          {in.left - 1, y, false},  {in.right + 1, y, false},    {x, in.top - 1, false},
                          {x, in.bottom + 1, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
        st.bank.TableBalance = 100;
        st.bank.CurrentBalance = 1000;
        st.round.Bet = 10;
        st.round.BetPlaced = false;
        st.round.BettedChips.reset();
        st.round.ChipsLeftOnFelt = false;
        chips.FeltMouseUp(c.x, c.y, MouseButton::Middle);  // neither lays nor deals
        EXPECT_EQ(st.bank.TableBalance, 100);
        if (c.inside) {
            chips.FeltMouseUp(c.x, c.y, MouseButton::Left);
            EXPECT_EQ(st.bank.TableBalance, 90);
            EXPECT_TRUE(st.round.BetPlaced);
        } else {
            // Outside the square a left click cannot lay, so the laid state is set up directly to
            // show that a right click there takes nothing back.
            st.round.BetPlaced = true;  // laid by a key
            st.bank.TableBalance = 90;
            st.round.BettedChips = ChipsOf({10});
            st.round.ChipsLeftOnFelt = true;
        }
        chips.FeltMouseUp(c.x, c.y, MouseButton::Right);
        EXPECT_EQ(st.bank.TableBalance, c.inside ? 100 : 90);
    }
}

// Felt clicks are ignored before the game starts, while the dealer plays, and while a message
// shows. The container click also waits for the dealer.
TEST_F(BetFixture, FeltClicksWaitForTheGameTheDealerAndTheMessageWindow) {
    st.GameStarted = false;
    chips.FeltMouseUp(felt::kCircleX, felt::kCircleY, MouseButton::Left);
    EXPECT_EQ(st.bank.TableBalance, 100);
    st.GameStarted = true;
    st.round.DealerPlaying = true;
    chips.FeltMouseUp(felt::kCircleX, felt::kCircleY, MouseButton::Left);
    chips.FeltContainerMouseUp(200, 200, MouseButton::Left, 100, 50);
    EXPECT_EQ(st.bank.TableBalance, 100);
    st.round.DealerPlaying = false;
    st.MessageShowing = true;
    chips.FeltMouseUp(felt::kCircleX, felt::kCircleY, MouseButton::Left);
    EXPECT_EQ(st.bank.TableBalance, 100);
    // The container does not wait for the message window.
    chips.FeltContainerMouseUp(187, 275, MouseButton::Left, 100, 50);
    EXPECT_EQ(st.bank.TableBalance, 90);
}

// With hands dealt and a finished hand's 30 in the circle, a left click neither lays nor deals. A
// right click takes the 30 back, bringing 100 up to 130.
TEST_F(BetFixture, CircleClickWithAFinishedHandsChipsDoesNothing) {
    t.game->table().HandsDealt = true;
    st.round.BettedChips = ChipsOf({25, 5});
    st.round.ChipsLeftOnFelt = true;
    chips.FeltMouseUp(felt::kCircleX, felt::kCircleY, MouseButton::Left);
    EXPECT_EQ(st.bank.TableBalance, 100);
    EXPECT_EQ(InCircle(), 30);
    chips.FeltMouseUp(felt::kCircleX, felt::kCircleY, MouseButton::Right);  // taken back instead
    EXPECT_EQ(st.bank.TableBalance, 130);
}

// The card at (30, 200) is not under the circle, so the left click is neither a hit nor a lay.
TEST_F(BetFixture, CircleClickDuringAHand) {
    chips.LayBet();
    cHand* hand = DealHand();
    auto card = std::make_unique<cCard>(cCard::Make(10, 1));
    card->CurX = 30;
    card->CurY = 200;
    hand->Add(std::move(card));
    chips.FeltMouseUp(felt::kCircleX, felt::kCircleY, MouseButton::Right);
    EXPECT_TRUE(view.HasPrefix("advice: The Pit Boss"));
    EXPECT_EQ(st.bank.TableBalance, 90);
    chips.FeltMouseUp(felt::kCircleX, felt::kCircleY, MouseButton::Left);  // laid already: a click off the card
    EXPECT_EQ(st.bank.TableBalance, 90);
    EXPECT_TRUE(st.round.HandInProgress);

    // A hand in progress without hands ends the hand.
    st.round.PlayerHands.reset();
    st.round.PlayerHand = nullptr;
    chips.FeltMouseUp(felt::kCircleX, felt::kCircleY, MouseButton::Left);
    EXPECT_FALSE(st.round.HandInProgress);
    EXPECT_EQ(st.bank.TableBalance, 90);
}

// Over the betting square the pointer becomes a hand and both button pictures are cleared. Over a
// dealt card it is also a hand: the card at (100, 100) covers x 100 to 171 and y 100 to 196. Once
// the hand is over, the card no longer counts.
TEST_F(BetFixture, PointerOverTheFelt) {
    chips.FeltMouseMove(kBettingSquare.left, kBettingSquare.top);
    EXPECT_EQ(view.events.back(), "cursor: felt hand");
    EXPECT_TRUE(view.Has("buttons cleared: action"));
    EXPECT_TRUE(view.Has("buttons cleared: chips"));
    chips.FeltMouseMove(100, 100);
    EXPECT_EQ(view.events.back(), "cursor: felt arrow");

    cHand* hand = DealHand();
    auto card = std::make_unique<cCard>(cCard::Make(10, 1));
    card->CurX = 100;
    card->CurY = 100;
    hand->Add(std::move(card));
    chips.FeltMouseMove(171, 196);  // the card's far corner
    EXPECT_EQ(view.events.back(), "cursor: felt hand");
    chips.FeltMouseMove(172, 196);
    EXPECT_EQ(view.events.back(), "cursor: felt arrow");
    st.round.HandInProgress = false;
    chips.FeltMouseMove(120, 120);
    EXPECT_EQ(view.events.back(), "cursor: felt arrow");
}

// A left click on a chip in the circle does nothing; a right click takes the laid 10 back.
TEST_F(BetFixture, RightClickOnACircleChipTakesTheBetBack) {
    chips.LayBet();
    chips.ChipImageMouseUp(MouseButton::Left);
    EXPECT_EQ(st.bank.TableBalance, 90);
    chips.ChipImageMouseUp(MouseButton::Right);
    EXPECT_EQ(st.bank.TableBalance, 100);
}

}  // namespace
}  // namespace vd
