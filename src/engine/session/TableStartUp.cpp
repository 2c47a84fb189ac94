#include "engine/session/TableStartUp.h"

#include <algorithm>
#include <sstream>

#include "engine/core/Game.h"
#include "engine/core/cCard.h"
#include "engine/core/cHands.h"
#include "engine/players/PlayerFile.h"
#include "engine/players/PlayerStats.h"
#include "engine/rules/DataFileMoves.h"
#include "engine/session/GameSession.h"
#include "engine/table/BetChips.h"
#include "engine/table/SideBets.h"
#include "engine/table/Table.h"

namespace vd {

bool LoadTable(GameSession& game) {
    GameState& st = game.st;
    try {
        game.view.SetBetText("");
        game.OpenSettingsStores();
        st.round.ClearFeltOnRepaint = true;
        game.ReadLocaleFormats();
        game.view.SetShuffleMarker(-1);
        // Stray files of the program folder go into Data and Sounds before
        // VDL.DAT is read.
        MoveDataFiles(game);
        st.FirstNewGame = true;
        game.ShowMessage("Good Luck Playing " + st.Title + ".", true);
        game.errors.CloseSplash();
        game.LoadRulesAndOptions();
        if (game.cards.InitializeDeck(CardSurface::Felt) == 0) {
            game.errors.CloseSplash();
            game.view.ShowMessageBox("Attention",
                                     "Unable to Initialize QCard32.DLL\r\n" + st.Title + " was not properly installed.",
                                     MessageIcon::Error);
            st.StartupFailed = true;
            return false;
        }
        return true;
    } catch (...) {
        game.errors.CloseSplash();
        game.ReportCurrentException("frmMain.Form_Load");
        return !st.StartupFailed;
    }
}

void PrepareTable(GameSession& game) {
    try {
        game.cards.SetCurrentBack(game.st.table.DeckBack);
        game.table().UpdateStatusLabel("Start a New Game");
        game.table().ResetFelt();
        game.errors.CloseSplash();
    } catch (...) {
        game.errors.CloseSplash();
        game.ReportCurrentException("frmMain.Form_Load");
    }
}

bool StartUpTable(GameSession& game) {
    if (!LoadTable(game)) return false;
    PrepareTable(game);
    return true;
}

bool TableMayClose(GameSession& game) {
    GameState& st = game.st;
    try {
        if (st.round.HandInProgress && st.PlayerFile) {
            const bool finish = game.view.AskYesNo("Attention",
                                                   "If you don't finish playing this hand you will lose all bets "
                                                   "on the table.\r\nDo you want to finish this hand?",
                                                   MessageIcon::Question);
            if (finish) return false;
            // The hands on the table are taken off the hand count; the count
            // never falls below the hands already settled (wins, losses and
            // pushes), since hands are counted when they are settled.
            // One reading of the file; a count that is not a number is
            // reported and the file left as it is.
            const IniSnapshot file = st.PlayerFile->Read();
            RequireReadablePlayerFile(file);
            auto stored = [&file](const char* key) { return static_cast<int64_t>(ReadPlayerNumber(file, key)); };
            const int64_t handsOnTable = st.round.PlayerHands ? st.round.PlayerHands->Count() : 0;
            const int64_t settled = stored("Wins") + stored("Losses") + stored("Pushes");
            const int64_t hands = std::max(stored("Hands") - handsOnTable, settled);
            if (hands != stored("Hands")) st.PlayerFile->SaveSetting("Gambler", "Hands", std::to_string(hands));
            return true;
        }
        // A side bet laid for a hand not yet dealt goes back to the bank.
        if (!st.round.HandInProgress) game.sideBets().ReturnStandingBet();
        if (st.round.ChipsLeftOnFelt) {
            game.chips().RemoveBetPlayed();
            UpdatePlayerStats(game, Outcome::None, false);
        }
    } catch (...) {
        game.ReportCurrentException("frmMain.Form_Unload");
    }
    return true;
}

bool ParseStackText(const std::string& text, std::vector<cDeck::StackedCard>& cards, std::string& bad) {
    std::istringstream words(text);
    std::string word;
    std::vector<cDeck::StackedCard> parsed;
    while (words >> word) {
        int16_t faceValue = 0, suit = 0;
        if (!cCard::ParseShortName(word, faceValue, suit)) {
            bad = word;
            return false;
        }
        parsed.push_back({faceValue, suit});
    }
    cards.insert(cards.end(), parsed.begin(), parsed.end());
    return true;
}

}  // namespace vd
