// The round cycle: a new game, the deal of each hand, the dealer's peek,
// insurance and the hands that end at the deal.
#include <algorithm>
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
#include "engine/table/FeltPlaces.h"
#include "engine/table/SideBets.h"
#include "engine/table/Table.h"
#include "engine/table/TableControls.h"

namespace vd {

namespace {

using felt::kDealerFirstX;
using felt::kDealerY;
using felt::kHoleCardX;
using felt::kPlayerFirstX;
using felt::kPlayerFirstY;
constexpr int32_t kPlayerSecondX = kPlayerFirstX + felt::kFanStepX, kPlayerSecondY = kPlayerFirstY + felt::kFanStepY;

bool IsAce(const cCard* card) { return card && card->Name == "Ace"; }

}  // namespace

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
    insuranceDone_ = false;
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
    insuranceDone_ = false;
    holeCardRevealed_ = false;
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
    UpdateStatusLabel("Playing...");
    st.round.PlayerHands = std::make_unique<cHands>(game_);
    st.round.DealerHand = std::make_unique<cHand>(game_);
    st.round.PlayerHand = st.round.PlayerHands->Add();
    ForgetSettlements();
    game_.view.ShowTotals(st.table.ShowHandTotals == 1);
    NewHandDeal();
    st.round.DealerHasBlackJack = st.round.DealerHand && st.round.DealerHand->SoftTotal() == 21;
    sideBets().DecideSuperSevensAtDeal();
    NewHandInsuranceOffer();
    NewHandPeek();
    // The deal may have ended the hand already (a dealer BlackJack seen at
    // the peek); only a hand still in play goes on.
    if (!st.round.HandInProgress || !st.round.PlayerHand) return;
    if (st.round.PlayerHand->SoftTotal() == 21)
        NewHandPlayerBlackJack();
    else if ((st.rules.peek == Peek::UnderAce || st.rules.peek == Peek::UnderAceOrTen) && st.round.InsuranceTaken &&
             st.round.DealerHasBlackJack)
        NewHandInsuredDealerBlackJack();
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

void Table::NewHandDeal() {
    GameState& st = game_.st;
    // Tough hands: the player's two cards are a soft hand or a pair.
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
    auto dealToPlayer = [&](const std::string& name, int32_t x, int32_t y) {
        const CardOwner firstHand = CardOwner::Hand(1);
        auto card = name.empty() ? st.Shoe->Deal(x, y, 1, firstHand) : st.Shoe->DealSpecific(name, x, y, 1, firstHand);
        if (!card) throw ObjectNotSet();
        Log("P - " + card->Name);
        st.round.PlayerHand->Add(std::move(card));
    };
    auto dealToDealer = [&](int32_t x, int16_t faceUp, const std::string& logPrefix) {
        auto card = st.Shoe->Deal(x, kDealerY, faceUp, CardOwner::Dealer());
        if (!card) throw ObjectNotSet();
        Log(logPrefix + card->Name);
        st.round.DealerHand->Add(std::move(card));
    };

    dealToPlayer(firstName, kPlayerFirstX, kPlayerFirstY);
    st.round.PlayerHand->SetBet(st.round.Bet);
    Pause(st.table.ShortPause);
    dealToDealer(kDealerFirstX, st.rules.noHoleCard ? 0 : 1, "D - ");
    Pause(st.table.ShortPause);
    dealToPlayer(secondName, kPlayerSecondX, kPlayerSecondY);
    Pause(st.table.ShortPause);
    if (st.rules.noHoleCard) {
        game_.PlaySoundIfOn("\\flipCard.wav");
        TurnFaceUp(DealerCard(1));
        game_.UpdateTotals();
        Pause(st.table.LongPause);
    } else {
        Pause(st.table.ShortPause);
        dealToDealer(kHoleCardX, 0, "D HoleCard - ");
        Pause(st.table.ShortPause);
    }
}

void Table::NewHandInsuranceOffer() {
    GameState& st = game_.st;
    if (!st.rules.insurance || !IsAce(DealerCard(1))) return;
    st.round.InsuranceTaken = false;
    if (!Ask("Insurance", "Would You Like Insurance?")) return;
    if (!Ask("Attention",
             "Insurance is a Sucker Bet. \r\nUnless you are counting cards you never take Insurance...Never.\r\n"
             "Are you SURE you want Insurance?"))
        return;
    const cHand* hand = CurrentPlayerHand();
    const int32_t handBet = hand ? hand->Bet() : 0;
    if (AffordsInsurance(st.bank.TableBalance, handBet)) {
        st.round.InsuranceTaken = true;
        Log("Insurance TAKEN");
        st.round.InsuranceBet = static_cast<int32_t>(HalfToEven(handBet));
        chips().DrawInsuranceChips();
        st.bank.TableBalance -= st.round.InsuranceBet;
        st.bank.CurrentBalance -= st.round.InsuranceBet;
        UpdatePlayerStats(game_, Outcome::MoneyMoved, false);
        UpdateCurrentBalance(st.bank.TableBalance);
        game_.PlaySoundIfOn("\\setchips.wav");
    } else {
        game_.ShowMessage(
            "Sorry, you don't have enough money for Insurance.  You need at least half of your initial bet. ");
    }
}

void Table::NewHandPeek() {
    GameState& st = game_.st;
    const cCard* up = DealerCard(1);
    if (!up) return;
    // Without a hole card there is nothing to peek at.
    if (st.rules.noHoleCard) return;
    if (!DealerPeeks(st.rules, up->Value)) return;
    if (st.round.DealerHasBlackJack) {
        if (st.table.HideBlackJackMessages != 1) game_.ShowMessage("Dealer has BlackJack.", true);
        // A player BlackJack is shown, counted and settled with the player's
        // BlackJacks after the peek; any other hand loses now.
        const bool playerBlackJack = st.round.PlayerHand && st.round.PlayerHand->SoftTotal() == 21;
        if (!st.round.InsuranceTaken && !playerBlackJack) PlayOutDealerHand();
    } else if (st.round.InsuranceTaken && st.table.HideBlackJackMessages != 1) {
        game_.ShowMessage("Dealer does not have BlackJack.", true);
    }
    if (st.round.InsuranceTaken) HandleInsurance(DealerCard(1), DealerCard(2), false);
}

void Table::NewHandPlayerBlackJack() {
    GameState& st = game_.st;
    UpdateStatusLabel("BlackJack!");
    if (st.table.HideBlackJackMessages != 1) game_.ShowMessage("Player has BlackJack!", true);
    UpdatePlayerStats(game_, Outcome::BlackJack, false);

    // Without a hole card the dealer's second card comes before the player's
    // BlackJack is paid whenever it could make a dealer BlackJack.
    const cCard* up = DealerCard(1);
    if (st.rules.noHoleCard && up && (IsAce(up) || up->Value == 10) && st.round.DealerHand->Count() == 1) {
        DealDealerCardBeside();
        st.round.DealerHasBlackJack = st.round.DealerHand->SoftTotal() == 21;
        Pause(st.table.LongPause);
        game_.UpdateTotals();
    }

    // Likewise a hole card the dealer was not seen to check is turned before
    // the BlackJack is paid: whether it pays or pushes turns on that card.
    if (HoleCardHidden() && !DealerBlackJackRuledOut()) RevealHoleCard();

    // An insurance bet still open is settled before the hand's money moves,
    // whatever the peek rule: the player BlackJack ends the hand here.
    SettleOpenInsurance(false);

    if (st.rules.blackjackAlwaysWins || !st.round.DealerHasBlackJack) {
        UpdateStatusLabel("Player Wins");
        if (SettleWin(1, true)) ++st.bank.HandsWon;
        Pause(st.table.LongPause);
        PlayOutDealerHand(true, true);
        ResetFelt();
        st.round.HandInProgress = false;
        st.round.BetPlaced = false;
        chips().FinishRound();
    } else {
        // BlackJack against BlackJack: a push; the bet stays in the circle.
        UpdateStatusLabel("Push");
        if (SettlePush(1)) ++st.bank.HandsPushed;
        PlayOutDealerHand(true, true);
        ResetFelt();
        st.round.HandInProgress = false;
        st.round.BetPlaced = false;
    }
}

// The dealer's peek found a BlackJack after the player insured: the insurance
// has paid 2 to 1 and the hand's bet is lost, so the insured hand breaks even.
void Table::NewHandInsuredDealerBlackJack() {
    GameState& st = game_.st;
    UpdateStatusLabel("Dealer Wins");
    if (SettleLoss(1, BlackJackLossKind(1))) ++st.bank.HandsLost;
    PlayOutDealerHand(true, true);
    ResetFelt();
    st.round.HandInProgress = false;
    st.round.BetPlaced = false;
    chips().FinishRound();
}

// --- insurance ------------------------------------------------------------------

void Table::SettleOpenInsurance(bool announce) {
    const GameState& st = game_.st;
    if (st.round.InsuranceTaken && !insuranceDone_) HandleInsurance(DealerCard(1), DealerCard(2), announce);
}

void Table::HandleInsurance(const cCard* upCard, const cCard* secondCard, bool announce) {
    GameState& st = game_.st;
    (void)upCard;
    const ProcedureScope marked("frmMain.HandleInsurance");
    // One insurance bet is settled once, whichever path reaches it first.
    if (!st.round.InsuranceTaken || insuranceDone_) return;
    insuranceDone_ = true;
    if (st.round.DealerHasBlackJack) {
        if (announce && st.table.HideBlackJackMessages != 1) game_.ShowMessage("Dealer has BlackJack.", true);
        InsurancePayOut();
        Pause(st.table.LongPause);
        Pause(st.table.LongPause);
        // The hole card turns to show the BlackJack, unless it is up already.
        cCard* hole = DealerCard(2);
        if (hole && !hole->FACEUP && (!secondCard || hole == secondCard)) {
            game_.PlaySoundIfOn("\\flipCard.wav");
            TurnFaceUp(hole);
            game_.cards.DrawCard(CardSurface::Felt, hole->Absolute, hole->CurX, hole->CurY);
        }
        Pause(st.table.LongPause);
        Pause(st.table.LongPause);
        chips().DrawInsuranceChips();
    } else {
        if (announce && st.table.HideBlackJackMessages != 1) game_.ShowMessage("Dealer does not have BlackJack.", true);
        LoseInsurance();
        chips().DrawInsuranceChips();
        st.round.InsuranceTaken = false;
    }
    // The circle counts an open insurance bet among its chips; now it is
    // settled the circle holds the hands' stakes only.
    if (st.round.HandInProgress) chips().DrawBettedChips();
}

// Insurance pays 2 to 1: the stake comes back with twice the stake.
void Table::InsurancePayOut() {
    GameState& st = game_.st;
    const ProcedureScope marked("frmMain.InsurancePayOut");
    const auto returned = static_cast<int32_t>(InsuranceReturn(st.round.InsuranceBet));
    st.bank.TableBalance += returned;
    st.bank.CurrentBalance += returned;
    UpdatePlayerStats(game_, Outcome::MoneyMoved, false);
    UpdateCurrentBalance(st.bank.TableBalance);
    game_.PlaySoundIfOn("\\setchips.wav");
    st.round.InsuranceBet = returned;
    chips().DrawInsuranceChips();
    st.round.InsuranceBet = 0;
    UpdateStatusLabel("Won Insurance.");
}

void Table::LoseInsurance() {
    GameState& st = game_.st;
    try {
        game_.PlaySoundIfOn("\\setchips.wav");
        st.round.InsuranceBet = 0;
        chips().DrawInsuranceChips();
        UpdateStatusLabel("Lost Insurance.");
    } catch (...) {
        // Losing the insurance only redraws; the stake left the table when it was bought.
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
