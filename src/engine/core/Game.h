#pragma once
// theGame: the game state, the ports to the screen, and the shared routines
// every part of the program uses. One Game is created by main (or a test)
// and passed by reference; nothing here is global.

#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <source_location>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/CardLibrary.h"
#include "engine/core/ErrorReporter.h"
#include "engine/core/GameState.h"
#include "engine/core/HandSettings.h"
#include "engine/core/ProgramFolder.h"
#include "engine/core/RandomSource.h"
#include "engine/core/TableView.h"
#include "engine/core/TextHelpers.h"

namespace vd {

struct Ports {
    TableView& view;
    CardLibrary& cards;
    ErrorReporter& errors;
    RandomSource& random;
};

class Game {
public:
    Game(Ports ports, ProgramFolder folder);
    virtual ~Game();
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    GameState st;
    // House rules and options changed during a hand, for the next deal.
    WaitingSettings waitingSettings;
    TableView& view;
    CardLibrary& cards;
    ErrorReporter& errors;
    RandomSource& random;
    const ProgramFolder& Folder() const { return folder_; }
    // True while the dealer plays out the round: the windows take no command
    // then (and do not close), as the round is finished by the dealer alone.
    bool DealerIsPlaying() const { return st.round.DealerPlaying; }

    // --- what the layers above the core do for it -------------------------
    // The game session (the table, the player's file, training and counting
    // on top of this core) provides these; a bare Game does nothing.
    // The chips in the betting circle are drawn again after a payout.
    virtual void DrawBettedChips() {}
    // The outcome is recorded in the current player's statistics.
    virtual void RecordOutcome(int16_t /*outcome*/, bool /*countHand*/) {}
    // The training caption of the status panel changes.
    virtual void UpdateTrainingMode(const std::string& /*caption*/) {}
    // Whether the play (a play letter or code) is possible in the hand in play.
    virtual bool PlayPossible(const std::string& /*playCode*/) { return true; }
    // The music starts (a new game with Music on).
    virtual void StartMusic() {}

    // --- loading -------------------------------------------------------------
    // Binds ProgramSettings to Data\VDL.DAT, and the house rules, game options
    // and play set stores to it too until LoadRulesAndOptions (called after
    // this, once stray data files have been moved) rebinds them.
    void OpenSettingsStores();
    // Fills the game state from the settings files. Each statement's failure
    // is reported as "theGame.LoadRulesAndOptions" and loading goes on; a
    // value that is not a number as a whole (or too large for its field) is
    // reported and leaves its field as it was.
    void LoadRulesAndOptions();

    // --- the error report ---------------------------------------------------
    // Reports a failure of the named procedure ("cDeck.Deal"). line 0 = none.
    void ReportError(std::string_view procedure, int32_t number, const std::string& description, int line = 0);
    // Reports the exception in flight: call from a catch block. A file made
    // read-only (ReadOnlyFileError) is reported the first time only.
    void ReportCurrentException(std::string_view procedure,
                                std::source_location where = std::source_location::current());
    // The report text itself (without the box's closing lines).
    static std::string BuildErrorReport(std::string_view procedure, int32_t number, const std::string& description,
                                        int line);
    static std::string ErrorReportNotice();

    // --- shared routines ----------------------------------------------------
    void ShowMessage(const std::string& text, bool inPanel = false);
    void ShowOptionalMessage(const std::string& text, int messageNumber);
    void ApplyStatusColor(uint32_t color);
    void UpdateTotals(bool hide = false);
    std::string PlayerTotalText(bool hide = false) const;
    std::string DealerTotalText(bool hide = false) const;
    void ReadLocaleFormats();
    // Refreshes the count label (and the true count) when counting.
    void UpdateCurrentCount(const std::string& text = "");
    // Plays a sound of the Sounds folder when sounds are on.
    void PlaySoundIfOn(const std::string& soundFile);
    void PauseFor(int32_t milliseconds);
    // Amount in the locale's currency, as the bet and balance labels show it.
    std::string CurrencyText(Money amount) const;

protected:
    // The last steps of LoadRulesAndOptions: the strategy and the counting
    // system in use are loaded by the layers that own them.
    virtual void LoadStrategyInUse() {}
    virtual void LoadCountingSystemInUse() {}

private:
    ProgramFolder folder_;
    // Read-only files already reported (ReportCurrentException).
    std::set<std::string> readOnlyFilesTold_;
};

// --- free shared routines -------------------------------------------------
double RemainingDecks(const cDeck& shoe);
// The same estimate for a number of cards left.
double RemainingDecks(int32_t cardsRemaining);
double RoundTo(double value, int places);
// Rounds a real to a whole number, halves to the even neighbour.
int32_t RoundHalfEven(double value);
std::string ActionWord(std::string_view playLetter);
std::string FileTitle(std::string_view path);
// The pauses of the deal speed (DealSpeed); an unknown speed leaves them as they are.
void ApplyDealSpeed(GameState& st);
int16_t SplitText(const std::string& text, const std::string& separator, std::vector<std::string>& parts);
std::string ReplaceText(const std::string& text, const std::string& find, const std::string& replacement);
std::string TrimAtNul(const std::string& text);
// Leading numeric part of a text as a number (0 when none), as settings are read.
double LeadingNumber(std::string_view text);
// The text (blanks around it aside) read whole as a decimal number in the
// form LeadingNumber reads, finite; none for anything else ("NaN", "0x10",
// "1 junk", "1e309", "").
std::optional<double> WholeNumber(std::string_view text);
// The music tracks of the Sounds folder ("*.mid" in any case, names starting
// with "." skipped) as full paths, in name order without regard to case.
std::vector<std::string> FindMusicFiles(const ProgramFolder& folder);

// Text-box key filters. Characters are given as their code; 0 refuses.
struct TextBoxState {
    std::string text;
    int selectionStart = 0;
    int selectionLength = 0;
};
char32_t CapitalizeKey(const TextBoxState& box, char32_t typed);
char32_t NumericKey(char32_t typed, const TextBoxState& box, bool decimalsAllowed, const std::string& decimalSeparator,
                    int maxDecimals = -1);

}  // namespace vd
