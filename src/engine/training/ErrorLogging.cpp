#include "engine/training/ErrorLogging.h"

#include "engine/core/ErrorBoundary.h"
#include "engine/core/Game.h"
#include "engine/core/SettingsTable.h"
#include "engine/core/cHand.h"

namespace vd {

namespace {

const char* const kLoggingCaption = "Error Logging";

void SaveLoggingMode(Game& game) { SaveSettingOf(game, &GameState::Options::LoggingMode, game.st.GameOptionsFile); }

}  // namespace

std::string ErrorLogLine(const cHand& hand, const cCard& upCard, const std::string& play,
                         const std::string& correctPlay) {
    std::string line = "Player ";
    for (const auto& card : hand.Cards()) line += card->Name + " ";
    line += " vs Dealer's " + upCard.Name;
    line += "     You " + ActionWord(play);
    line += " when you should have " + ActionWord(correctPlay) + ".\r\n";
    return line;
}

std::string ErrorFlashCaption(const std::string& play) {
    if (play == "S") return "Stand";
    if (play == "D") return "Double Down";
    if (play == "P") return "Split";
    if (play == "R") return "Surrender";
    if (play == "H") return "Hit";
    return {};
}

void SetErrorLabel(Game& game, const std::string& play) {
    const ProcedureScope marked("frmMain.SetErrorLabel");
    const std::string caption = ErrorFlashCaption(play);
    if (!caption.empty()) game.UpdateTrainingMode(caption);
    game.view.SetErrorLabel(caption, true);
}

void ErrorLabelTick(Game& game) {
    RunCommand(game, "frmMain.tmrError", [&] {
        game.UpdateTrainingMode(kLoggingCaption);
        game.view.SetErrorLabel(kLoggingCaption, false);
    });
}

bool StartErrorLogging(Game& game) {
    GameState& st = game.st;
    if (st.round.DealerPlaying) return false;
    try {
        if (!st.options.TrainingMode) {
            game.view.ShowMessageBox("Attention",
                                     "You must have a Basic Strategy defined before you can enter Logging Mode."
                                     "\r\nPlease Select a Basic Strategy.",
                                     MessageIcon::Information);
            return false;
        }
        game.UpdateTrainingMode(kLoggingCaption);
        st.options.LoggingMode = true;
        SaveLoggingMode(game);
        return true;
    } catch (...) {
        game.ReportCurrentException("frmMain.mnuStartLogging");
    }
    return false;
}

std::string TrainingCaptionWithoutLogging(const Game& game) {
    const GameState& st = game.st;
    if (st.options.TrainingMode && st.options.CountingMode) return "Basic/Counting";
    if (st.options.TrainingMode) return "Basic";
    if (st.options.CountingMode) return "Counting";
    return "Off";
}

void StopErrorLogging(Game& game) {
    GameState& st = game.st;
    if (st.round.DealerPlaying) return;
    RunCommand(game, "frmMain.mnuStopLogging", [&] {
        LeaveLoggingMode(game);
        game.UpdateTrainingMode(TrainingCaptionWithoutLogging(game));
        SaveLoggingMode(game);
    });
}

void LeaveLoggingMode(Game& game) {
    game.st.options.LoggingMode = false;
    game.st.round.SkipAdviceOnce = false;
}

std::string ErrorLogCaption(const Game& game) { return game.st.Title + " Error Log"; }

void ClearErrorLog(Game& game) { game.st.ErrorLogText.clear(); }

}  // namespace vd
