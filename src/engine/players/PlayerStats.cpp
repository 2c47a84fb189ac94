#include "engine/players/PlayerStats.h"

#include <limits>
#include <string>

#include "engine/core/CIniManager.h"
#include "engine/core/ErrorReporter.h"
#include "engine/core/Game.h"
#include "engine/players/BalanceHistory.h"
#include "engine/players/PlayerFile.h"

namespace vd {

namespace {

// A counter grows; a sum beyond 32 bits stops the update rather than
// wrapping into a negative statistic.
int32_t Added(int32_t total, int64_t amount) {
    const int64_t sum = static_cast<int64_t>(total) + amount;
    if (sum < std::numeric_limits<int32_t>::min() || sum > std::numeric_limits<int32_t>::max())
        throw VerdelleError(ErrorNumber::Overflow, "Overflow");
    return static_cast<int32_t>(sum);
}

// What is written must read back: an amount outside the range a player file
// may hold stops the update with the file as it was.
Money Recordable(Money amount, const char* key) {
    if (amount < -kMaxStoredMoney || amount > kMaxStoredMoney)
        throw VerdelleError(ErrorNumber::Overflow, "Overflow (" + std::string(key) + "=" + std::to_string(amount) +
                                                       " cannot be recorded in the player file)");
    return amount;
}

void PlayWinLoseSound(Game& game, int16_t outcome) {
    if (game.st.table.WinLoseSounds != 1) return;
    if (outcome == Outcome::Win) game.view.PlaySound("\\win.wav");
    if (outcome == Outcome::Loss) game.view.PlaySound("\\Lose.wav");
}

void ApplyOutcome(Game& game, PlayerStatistics& stats, int16_t outcome) {
    const Money settled = game.st.round.SideBetSettledAmount;
    switch (outcome) {
        case Outcome::Win:
            stats.Wins = Added(stats.Wins, 1);
            break;
        case Outcome::Loss:
            stats.Losses = Added(stats.Losses, 1);
            break;
        case Outcome::Push:
            stats.Pushes = Added(stats.Pushes, 1);
            break;
        case Outcome::BlackJack:
            stats.BlackJacks = Added(stats.BlackJacks, 1);
            break;
        case Outcome::Surrender:
            stats.Surrenders = Added(stats.Surrenders, 1);
            break;
        case Outcome::OverUnderWin:
            stats.OUWins = Added(stats.OUWins, 1);
            stats.OU_WinAmount = Recordable(stats.OU_WinAmount + settled, "OU_WinAmount");
            break;
        case Outcome::OverUnderLoss:
            stats.OULosses = Added(stats.OULosses, 1);
            stats.OU_LossAmount = Recordable(stats.OU_LossAmount + settled, "OU_LossAmount");
            break;
        case Outcome::SuperSevensWin:
            stats.S7Wins = Added(stats.S7Wins, 1);
            stats.S7_WinAmount = Recordable(stats.S7_WinAmount + settled, "S7_WinAmount");
            break;
        case Outcome::SuperSevensLoss:
            stats.S7Losses = Added(stats.S7Losses, 1);
            stats.S7_LossAmount = Recordable(stats.S7_LossAmount + settled, "S7_LossAmount");
            break;
        default:
            break;  // money changed only
    }
    PlayWinLoseSound(game, outcome);
}

void WarnOfZeroStake(Game& game, const PlayerStatistics& s) {
    const std::string text =
        "CurrentStake=" + std::to_string(s.CurrentStake) + "\r\n" +
        "CurrentBalance= " + std::to_string(s.CurrentBalance) + "\r\n" +
        "BalanceHigh= " + std::to_string(s.BalanceHigh) + "\r\n" + "BalanceLow= " + std::to_string(s.BalanceLow) +
        "\r\n" + "Hands= " + std::to_string(s.Hands) + "\r\n" + "Wins= " + std::to_string(s.Wins) + "\r\n" +
        "Losses= " + std::to_string(s.Losses) + "\r\n" + "Pushes= " + std::to_string(s.Pushes) + "\r\n" +
        "BlackJacks= " + std::to_string(s.BlackJacks) + "\r\n" + "Surrenders= " + std::to_string(s.Surrenders);
    game.view.ShowMessageBox("Yikes!", text, MessageIcon::Warning);
}

}  // namespace

void UpdatePlayerStats(Game& game, int16_t outcome, bool countHand) {
    try {
        GameState& st = game.st;
        if (st.DrillsOpen) return;
        if (!st.PlayerFile) {
            PlayWinLoseSound(game, outcome);
            return;
        }
        // Every statistic is read before anything is written: one that does
        // not read as a number stops the update with the file untouched.
        PlayerStatistics stats = ReadRecordedStatistics(st.PlayerFile->Read());
        if (countHand) stats.Hands = Added(stats.Hands, 1);
        ApplyOutcome(game, stats, outcome);

        stats.CurrentBalance = Recordable(st.bank.CurrentBalance, "CurrentBalance");
        stats.CurrentStake = Recordable(st.bank.CurrentStake, "CurrentStake");
        if (stats.CurrentBalance > stats.BalanceHigh) stats.BalanceHigh = stats.CurrentBalance;
        if (stats.CurrentBalance < stats.BalanceLow) stats.BalanceLow = stats.CurrentBalance;

        // Hands is always the sum of the results, whatever was stored.
        const int32_t results = Added(Added(stats.Wins, stats.Losses), stats.Pushes);
        if (stats.Hands != results) stats.Hands = results;

        if (st.options.Debug && stats.CurrentStake == 0) WarnOfZeroStake(game, stats);

        WriteStatisticsUpdate(*st.PlayerFile, stats);
        st.round.SideBetSettledAmount = 0;
        RecordBalanceHistory(game, stats.Hands, stats.CurrentBalance);
    } catch (...) {
        game.ReportCurrentException("theGame.UpdatePlayerStats");
    }
}

}  // namespace vd
