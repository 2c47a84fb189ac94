#pragma once
// The one record of the game's state. Every part of the program reads and
// writes these fields directly; one Game object owns one GameState, so tests
// can run as many games side by side as they like.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/CIniManager.h"
#include "engine/core/HouseRules.h"

namespace vd {

class cHand;
class cHands;
class cChips;
class cDeck;
class cLogFile;

// What the table's count label shows and its tool tip. A new table shows "0".
struct CountLabel {
    std::string text = "0";
    std::string toolTip = "Click to Show/Hide Count";
};

// Money in whole currency units: 64 bits wherever it is kept or added up, so
// that no balance can wrap around. Amounts stored in files are checked
// against the range the program accepts when they are read (kMaxStoredMoney,
// engine/players/PlayerFile.h).
using Money = int64_t;

// The fields keep the names the program's documentation gives them; they are
// grouped by how long they live: the program options, the table's options,
// the round in play and the bank. The rest belongs to the session.
struct GameState {
    GameState();
    ~GameState();
    GameState(const GameState&) = delete;
    GameState& operator=(const GameState&) = delete;

    // The program options of VDL.DAT and what they load: the modes and files
    // in use, the notices still to be shown, the strategy tables, the count
    // values and the currency texts. They last until they are changed.
    struct Options {
        bool TrainingMode = false;
        bool CountingMode = false;
        bool LoggingMode = false;  // kept with the game options, in their section
        bool Debug = false;
        // The advice also gives the exact value of each play open to the hand.
        bool ShowPlayValues = false;
        int16_t AgentChar = 0;
        uint32_t ColorStatus = 0;
        // The files in use, as full paths.
        std::string BasicStrategy;
        std::string HouseRules;
        std::string GameOptions;
        std::string CountingSystem;
        std::string PlaySet;
        // The notices still to be shown (VDL.DAT, section Messages).
        bool Tours = false, Colors = false, Resolution = false, NoSoundCard = false, NoCurrentPlayer = false;
        // Basic strategy tables: play codes by [player row][dealer up-card column].
        std::vector<std::vector<std::string>> HardTable, SoftTable, PairsTable;
        // The counting system's values.
        std::array<int16_t, 11> CountValues{};  // indexed by card value 1 (ace) to 10
        int16_t StartCount = 0;
        std::string DecimalSeparator, CurrencySymbol;
    };

    // The game options of the table: the shoe, the limits, the sounds and
    // music, the pauses of the deal and the shuffle point.
    struct Table {
        int16_t NumDecks = 0;
        int16_t NumPlayers = 0;
        int16_t DeckBack = 0;
        std::string DealSpeed;
        int32_t TableMin = 0, TableMax = 0;
        int16_t BetIncrement = 0;
        int16_t Sounds = 0, WinLoseSounds = 0, Music = 0;
        std::string MusicFile;
        int16_t MusicPause = 0, RandomizeTracks = 0;
        std::vector<std::string> MusicTracks;
        int16_t ToughHands = 0;
        int16_t ShowHandTotals = 0;
        int16_t LetItRide = 0, LeaveCardsOnTable = 0;
        int16_t HideBlackJackMessages = 0;
        // How the table window was left; read and range-checked with the
        // game options, written by the window when it changes.
        int16_t WindowState = 0;
        int32_t LongPause = 0, MediumPause = 0, ShortPause = 0;
        std::string ShufflePointText;
        int32_t ShufflePoint = 0;
    };

    // The round in play: the hands, the chips and bets on the felt, the
    // insurance and side bet, and whose turn it is.
    struct Round {
        std::unique_ptr<cHand> DealerHand;
        std::unique_ptr<cHands> PlayerHands;
        cHand* PlayerHand = nullptr;          // item 1 of PlayerHands, owned there
        std::unique_ptr<cChips> BettedChips;  // null when no bet has been laid
        std::unique_ptr<cChips> InsuranceChips;
        bool HandInProgress = false;
        bool BetPlaced = false;
        Money Bet = 0;
        Money PreviousBet = 0;
        bool InsuranceTaken = false;
        Money InsuranceBet = 0;
        Money SideBetAmount = 0;
        Money SideBetSettledAmount = 0;
        bool DealerPlaying = false;
        bool DealerHasBlackJack = false;
        int32_t CurrentHand = 0;
        bool PlayRefused = false;
        std::string CorrectPlay;
        bool DrawingChips = false;
        bool ChipsLeftOnFelt = false;
        bool CardOnChipArea = false;
        // The felt is cleared when the table is next painted (the cards of
        // the round have been taken away).
        bool ClearFeltOnRepaint = false;
        bool SkipAdviceOnce = false;
        bool SkipFinishHandQuestion = false;
        bool AutoDealing = false;
    };

    // The money: the balances, the stake and the hands' outcomes.
    struct Bank {
        Money TableBalance = 0;
        Money CurrentBalance = 0;
        Money CurrentStake = 0;
        int32_t HandsWon = 0, HandsPushed = 0, HandsLost = 0;
    };

    Options options;
    // The house rules in force, as loaded from their file (or changed in the
    // house rules window).
    ::vd::HouseRules rules;
    Table table;
    Round round;
    Bank bank;

    // --- the session ---------------------------------------------------------
    std::unique_ptr<cDeck> Shoe;            // null until a game has been started
    std::unique_ptr<cLogFile> TrainingLog;  // open only during the automatic test run

    CIniManager ProgramSettings;
    CIniManager HouseRulesFile;
    CIniManager GameOptionsFile;
    std::unique_ptr<CIniManager> PlayerFile;  // null when no player is selected

    std::string Title;
    bool StartupFailed = false;
    bool FirstNewGame = false;
    bool GameStarted = false;
    bool ReshufflePending = false;
    int32_t RunningCount = 0;
    CountLabel CountDisplay;  // kept so that a hidden count stays hidden
    bool NoDealPause = false;
    bool MessageShowing = false;
    bool DrillsOpen = false;
    bool FlashCardsOpen = false;
    bool AutoTest = false;
    bool AutoTestHandDone = false;
    std::string ErrorLogText;
    uint32_t StatusLabelColor = 0;
};

}  // namespace vd
