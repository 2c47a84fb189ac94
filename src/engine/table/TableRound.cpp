// The round cycle: a new game, the deal of each hand, the dealer's peek,
// insurance and the hands that end at the deal.
#include <algorithm>
#include <functional>
#include <optional>

#include "engine/core/ErrorBoundary.h"
#include "engine/core/Game.h"
#include "engine/core/Settlement.h"
#include "engine/core/cChips.h"
#include "engine/core/cDeck.h"
#include "engine/core/cHand.h"
#include "engine/core/cHands.h"
#include "engine/core/cLogFile.h"
#include "engine/players/PlayerFile.h"
#include "engine/players/PlayerStats.h"
#include "engine/table/BetChips.h"
#include "engine/table/SideBets.h"
#include "engine/table/Table.h"
#include "engine/table/TableControls.h"

namespace vd {

// --- NewGame ------------------------------------------------------------------

void Table::NewGame() {
    GameState& st = game_.st;
    const ProcedureScope marked("frmMain.NewGame");
    if (st.round.HandInProgress) {
        if (st.PlayerFile && !st.round.SkipFinishHandQuestion && !st.AutoTest &&
            game_.view.AskYesNo("Attention",
                                "Do you want to finish this hand?\r\nIf you don't finish playing this hand you "
                                "will lose all bets on the table.",
                                MessageIcon::Question)) {
            Repaint();
            return;
        }
    } else {
        // Bets laid for a hand not yet dealt go back to the player.
        sideBets().ReturnStandingBet();
        if (st.round.ChipsLeftOnFelt) {
            chips().RemoveBetPlayed();
            UpdatePlayerStats(game_, Outcome::None, false);
        }
    }

    st.round.SkipFinishHandQuestion = false;
    game_.waitingSettings.TakeEffect(st);
    st.Shoe = std::make_unique<cDeck>(game_);
    st.round.DealerHand.reset();
    st.round.PlayerHand = nullptr;
    st.round.PlayerHands.reset();
    st.GameStarted = true;
    st.round.HandInProgress = false;
    st.round.BetPlaced = false;
    st.bank.HandsWon = st.bank.HandsLost = st.bank.HandsPushed = 0;
    st.round.InsuranceTaken = false;
    st.round.InsuranceBet = 0;
    RoundDoubled = false;
    chips().ClearBettedChips();
    ResetFelt();
    sideBets().ClearSideBets();
    // The last game's totals go with its cards.
    game_.view.ShowTotals(false);
    HandsDealt = false;
    if (st.table.LeaveCardsOnTable == 1) ResetFelt(true);

    game_.ShowMessage("Good Luck Playing Verdelle...", true);

    st.Shoe->Init(st.table.NumDecks);
    st.Shoe->SetPictureBox(CardSurface::Felt);
    st.round.PlayerHands = std::make_unique<cHands>(game_);
    st.round.PlayerHand = nullptr;
    ForgetSettlements();

    if (!NewGameMoney()) return;

    st.round.PreviousBet = st.round.Bet = st.table.TableMin;
    UpdateBetLabel(st.round.Bet);
    UpdateCurrentBalance(st.bank.TableBalance);
    game_.view.SetDecksText(st.table.NumDecks == 1 ? std::string("1 Deck")
                                                   : std::to_string(st.table.NumDecks) + " Decks");

    chips().RefreshPlayersChips();
    UpdateStatusLabel("Bets Please...");
    ResetFelt();
    UpdateWins();
    game_.view.SetCountText(std::to_string(st.options.StartCount));

    if (st.FirstNewGame) {
        const std::string name =
            st.PlayerFile ? st.PlayerFile->GetSetting("Gambler", "Name", "None") : std::string("None");
        if (st.PlayerFile && name != "None")
            game_.ShowMessage("Good Luck " + name + "|Welcome, " + name + ".|Good Luck!|Have Fun!", true);
        else
            game_.ShowMessage("Good Luck Playing " + st.Title + ".|Welcome to " + st.Title + ".|Good Luck!|Have Fun!",
                              true);
        st.FirstNewGame = false;
    }
    if (st.table.Music == 1) game_.StartMusic();
}

// The money the player brings to the table; false when there is none.
bool Table::NewGameMoney() {
    GameState& st = game_.st;
    if (!st.PlayerFile) {
        if (st.options.NoCurrentPlayer)
            game_.ShowOptionalMessage(
                "You don't have a current Player selected. \r\n"
                "Selecting a Player will allow you to keep track of your playing statistics. \r\n"
                "If you'd like to create or select a Player you can do so from the File \\ Bank & Players menu. ",
                5);
        st.bank.CurrentStake = 100;
        st.bank.TableBalance = 100;
        UpdateGambler("None");
        return true;
    }
    // The player's figures, from one reading of the file. One that cannot be
    // taken (not a number, an amount out of range, a file that is not a
    // settings file) is reported and left as it is: no money comes to the
    // table, so nothing is written over it.
    Money stake = 0, balance = 0;
    std::string name;
    try {
        const IniSnapshot file = st.PlayerFile->Read();
        RequireReadablePlayerFile(file);
        stake = ReadPlayerMoney(file, "CurrentStake", kStartingStake);
        balance = ReadPlayerMoney(file, "CurrentBalance", kStartingBalance);
        name = file.Get(kGamblerSection, "Name", "None");
    } catch (...) {
        game_.ReportCurrentException("frmMain.NewGame");
        st.bank.CurrentStake = 0;
        st.bank.TableBalance = 0;
        UpdateCurrentBalance(st.bank.TableBalance);
        return false;
    }
    st.bank.CurrentBalance = balance;
    if (balance < stake) stake = balance;
    st.bank.CurrentStake = stake;
    if (stake <= 0) {
        st.bank.CurrentStake = 0;
        st.bank.TableBalance = 0;
        game_.ShowMessage("Sorry, You have broken your bank.  You must deposit more money before you can continue.");
        return false;
    }
    st.bank.TableBalance = stake;
    UpdateCurrentBalance(st.bank.TableBalance);
    UpdateGambler(name);
    return true;
}

// --- ValidateHand ---------------------------------------------------------------

bool Table::ValidateHand() {
    GameState& st = game_.st;
    const ProcedureScope marked("frmMain.ValidateHand");
    chips().OpenLaidBet(false);
    const bool circleHoldsChips = st.round.BettedChips && st.round.BettedChips->Count() > 0;
    if (st.bank.TableBalance <= 0 && st.round.BettedChips && !circleHoldsChips) {
        game_.ShowMessage(
            "Looks like you're out of money.  Please start a new game.|Sorry, you're broke.  Please start a new "
            "game.|Sorry Buddy, you need to start a new game.");
        return false;
    }
    if (!st.round.BetPlaced && !(circleHoldsChips && st.round.ChipsLeftOnFelt)) {
        UpdateStatusLabel("Bets Please...");
        return false;
    }
    // A bet outside the limits may be changed where it lies, at once.
    if (st.round.Bet > st.table.TableMax || st.round.Bet < st.table.TableMin) chips().OpenLaidBet(true);
    if (st.round.Bet > st.table.TableMax) {
        game_.ShowMessage(
            "The maximum bet at this table is " + game_.CurrencyText(st.table.TableMax) + ". Please decrease your bet.",
            true);
        return false;
    }
    if (st.round.Bet < st.table.TableMin) {
        game_.ShowMessage(
            "The minimum bet at this table is " + game_.CurrencyText(st.table.TableMin) + ". Please increase your bet.",
            true);
        return false;
    }
    if (st.round.SideBetAmount != 0 && st.rules.sideBet == SideBet::OverUnder13 &&
        st.round.SideBetAmount > st.round.Bet) {
        game_.ShowMessage("Your side bet can't be greater than your regular bet.");
        return false;
    }
    return true;
}

// --- NewHand --------------------------------------------------------------------

void Table::NewHand() {
    GameState& st = game_.st;
    const ProcedureScope marked("frmMain.NewHand");
    // What the table held before the deal, for a deal that fails partway.
    std::optional<MoneyBeforeDeal> before;
    try {
        NewHandPrepare();
        if (st.Shoe) {
            const int32_t remaining = st.Shoe->CardsRemaining();
            st.ReshufflePending = remaining < st.table.ShufflePoint || st.table.ShufflePoint == -1;
            if (remaining == st.table.ShufflePoint) {
                st.ReshufflePending = true;
                game_.view.ShowCutCard(true);
            }
        }
        before = MoneyBeforeDeal{st.bank.TableBalance, st.bank.CurrentBalance, st.round.Bet, st.round.SideBetAmount,
                                 LaidChipsValue()};
        if (!ValidateHand()) {
            st.round.HandInProgress = false;
            st.round.BetPlaced = false;
        } else {
            NewHandPlay();
        }
        st.round.ClearFeltOnRepaint = false;
        UpdateWins();
    } catch (...) {
        // The round is undone and the failure goes on to the command, which
        // reports it once.
        const FailedProcedure failed = TakeFailedProcedure();
        UndoFailedDeal(before);
        RestoreFailedProcedure(failed);
        throw;
    }
}

void Table::NewHandPrepare() {
    GameState& st = game_.st;
    // Rules and options changed during the last hand apply from this deal.
    if (!st.round.HandInProgress) game_.waitingSettings.TakeEffect(st);
    if (st.table.LeaveCardsOnTable == 1) ResetFelt(true);
    st.round.InsuranceBet = 0;
    // Insurance belongs to one hand: a flag left from the last hand would
    // settle a bet that was never made.
    st.round.InsuranceTaken = false;
    st.round.DealerHasBlackJack = false;
    RoundDoubled = false;
    st.round.PreviousBet = st.round.Bet;
    SplitColumn = 2;
    PointerShown = false;
    Repaint();
    st.round.ClearFeltOnRepaint = true;
    st.round.HandInProgress = true;
    ResetFelt();
    st.round.CurrentHand = 1;
    HandsDealt = true;
    st.StatusLabelColor = st.options.ColorStatus;
    UpdateTrainingMode(TrainingModeCaption());
    if (!st.Shoe) {
        st.GameStarted = false;
        st.round.HandInProgress = false;
        NewGame();
    }
}

void Table::NewHandPlay() {
    GameState& st = game_.st;
    st.round.PlayerHands = std::make_unique<cHands>(game_);
    st.round.DealerHand = std::make_unique<cHand>(game_);
    st.round.PlayerHand = st.round.PlayerHands->Add();
    ForgetSettlements();
    game_.view.ShowTotals(st.table.ShowHandTotals == 1);
    StartRound();
    ChooseToughHands();
    PlayRound(round::Action::Deal(st.round.Bet));
    if (round_->phase() == round::Phase::Insurance) OfferInsurance();
}

// A round of the round engine for this deal: the house rules and the
// table's options as they stand now, the table money, the chips laid in the
// circle as the bet and the side bet laid for the hand.
void Table::StartRound() {
    const GameState& st = game_.st;
    round::TableOptions options;
    options.minimumBet = st.table.TableMin;
    options.maximumBet = st.table.TableMax;
    options.letItRide = st.table.LetItRide != 0;
    options.hideBlackJackMessages = st.table.HideBlackJackMessages == 1;
    options.beats = true;
    const Money sideBet = st.rules.sideBet == SideBet::Off ? 0 : st.round.SideBetAmount;
    round_ = std::make_unique<round::Round>(st.rules, options, *roundShoe_, st.bank.TableBalance + sideBet);
    round_->SetChipsInCircle(st.round.Bet);
    if (sideBet > 0)
        round_->Apply(round::Action::SideBet(
            sideBet, sideBets().OverUnderTag() == 1 ? round::OverUnder::Over : round::OverUnder::Under));
}

// Tough hands: the player's two cards are a soft hand or a pair.
void Table::ChooseToughHands() {
    const GameState& st = game_.st;
    std::string firstName, secondName;
    if (st.table.ToughHands == 1) {
        game_.random.Reseed();
        if (game_.random.UniformOneTo(2) == 1) {
            firstName = "Ace";
            secondName = std::to_string(game_.random.UniformOneTo(8));  // "1" names no card: the top card comes
        } else {
            const int32_t rank = game_.random.UniformOneTo(9);
            firstName = secondName = rank == 1 ? std::string("Ace") : std::to_string(rank);
        }
    }
    cardSource_.StartDeal(firstName, secondName);
}

void Table::OfferInsurance() {
    GameState& st = game_.st;
    st.round.InsuranceTaken = false;
    const bool wanted =
        Ask("Insurance", "Would You Like Insurance?") &&
        Ask("Attention",
            "Insurance is a Sucker Bet. \r\nUnless you are counting cards you never take Insurance...Never.\r\n"
            "Are you SURE you want Insurance?");
    PlayRound(round::Action::Of(wanted ? round::Play::TakeInsurance : round::Play::DeclineInsurance));
}

// Plays an action through the round: its events are shown on the table as
// they happen.
void Table::PlayRound(const round::Action& action) {
    ShowRound(action.play, [&] { round_->Apply(action); });
}

void Table::DecideSideBetNow() {
    if (!round_ || !game_.st.round.HandInProgress) return;
    ShowRound(round::Play::SideBet, [&] { round_->DecideSideBet(); });
}

void Table::ShowRound(round::Play play, const std::function<void()>& step) {
    if (!round_) throw ObjectNotSet();
    // Money that came to the table in the middle of the round (from the bank)
    // is no part of the round's result.
    const round::Phase phase = round_->phase();
    if (phase != round::Phase::Betting && phase != round::Phase::Settled) {
        if (const Money brought = game_.st.bank.TableBalance - round_->tableMoney(); brought != 0)
            round_->BringMoney(brought);
    }
    struct Showing {
        round::Round& round;
        RoundPresenter& presenter;
        ~Showing() {
            round.SetEventSink(nullptr);
            presenter.End();
        }
    } showing{*round_, presenter_};
    presenter_.Begin(*round_, play);
    round_->SetEventSink(&presenter_);
    step();
}

// The chips in the circle the player has paid for (laid, or left from the
// last hand); chips only picked are not paid yet.
Money Table::LaidChipsValue() const {
    const GameState& st = game_.st;
    if (!st.round.BettedChips || !(st.round.BetPlaced || st.round.ChipsLeftOnFelt)) return 0;
    return st.round.BettedChips->TotalValue();
}

// A deal that failed partway is taken back: the money is as it was before
// the deal with the bet and the side bet given back, the cards are off the
// felt, and the table waits for a bet. A failure before the money was seen
// only ends the round.
void Table::UndoFailedDeal(const std::optional<MoneyBeforeDeal>& before) {
    GameState& st = game_.st;
    try {
        st.round.HandInProgress = false;
        st.round.DealerPlaying = false;
        st.round.DealerHasBlackJack = false;
        st.round.InsuranceTaken = false;
        st.round.InsuranceBet = 0;
        st.round.ClearFeltOnRepaint = false;
        HandsDealt = false;
        if (before) {
            const Money givenBack = before->laidChips + before->sideBet;
            st.bank.TableBalance = before->tableBalance + givenBack;
            st.bank.CurrentBalance = before->currentBalance + givenBack;
            st.round.Bet = before->bet;
            st.round.SideBetAmount = 0;
            chips().ClearBettedChips();
            chips().DrawInsuranceChips();
            UpdatePlayerStats(game_, Outcome::MoneyMoved, false);
        }
        st.round.BetPlaced = false;
        sideBets().ClearSideBets();
        ResetFelt(true);
        game_.view.ShowTotals(false);
        UpdateBetLabel(st.round.Bet);
        UpdateCurrentBalance(st.bank.TableBalance);
        UpdateStatusLabel("Bets Please...");
        controls().ClearButtonLooks();
    } catch (...) {
        // The deal's own failure is the one the command reports; an undo
        // that fails partway leaves the table as far as it got, and a new
        // game sets it straight.
    }
}

// --- ResetFelt ------------------------------------------------------------------

void Table::ResetFelt(bool clear) {
    GameState& st = game_.st;
    const ProcedureScope marked("frmMain.ResetFelt");
    if (st.table.LeaveCardsOnTable == 1 && !clear) return;
    st.round.PlayerHands = std::make_unique<cHands>(game_);
    st.round.PlayerHand = nullptr;
    st.round.DealerHand = std::make_unique<cHand>(game_);
    PointerShown = false;
    ForgetSettlements();
    st.round.ClearFeltOnRepaint = true;
    game_.view.ClearFelt();
    if (st.round.CardOnChipArea) {
        game_.view.RepaintChipArea();
        chips().DrawPlayersChips();
        st.round.CardOnChipArea = false;
    }
}

}  // namespace vd
