// Whole hands through the engine: bet, deal, the player's play, the dealer's
// play and the settlement, with no pauses, no sounds and no player file.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "core/Game.h"
#include "core/cHand.h"
#include "core/cHands.h"
#include "table/BetChips.h"
#include "table/Table.h"

namespace {

using namespace vd;

class QuietView : public TableView {
public:
    void Pause(int32_t) override {}
    void PlaySound(const std::string&) override {}
    void ShowPanelMessage(const std::string&) override {}
    bool ShowMessageWindow(const std::string&, int) override { return false; }
    void ShowMessageBox(const std::string&, const std::string&, MessageIcon) override {}
    bool AskYesNo(const std::string&, const std::string&, MessageIcon) override { return false; }
    void SetStatusText(const std::string&) override {}
    void SetTotals(const std::string&, const std::string&) override {}
    void ShowTotals(bool) override {}
    void SetWins(const std::string&) override {}
    void SetCountText(const std::string&) override {}
    void SetTrainingText(const std::string&) override {}
    void SetGamblerText(const std::string&) override {}
    void SetDecksText(const std::string&) override {}
    void SetBetText(const std::string&) override {}
    void SetBalanceText(const std::string&) override {}
    void SetErrorLabel(const std::string&, bool) override {}
    void DrawDeckBar(int32_t, const std::string&) override {}
    void SetShuffleMarker(double) override {}
    void ShowCutCard(bool) override {}
    void ClearFelt() override {}
    void RepaintChipArea() override {}
    void ShowHandPointer(int32_t, int32_t) override {}
    void HideHandPointer() override {}
    void DrawBettedChips(const std::vector<ChipPicture>&) override {}
    void DrawInsuranceChips(const std::vector<ChipPicture>&) override {}
    void DrawPlayerChips(const std::vector<ChipPicture>&) override {}
    void ShowSideBetAreas(bool, bool) override {}
    void SetSideBetAmount(SideBetArea, const std::string&) override {}
    void SetSideBetLook(SideBetArea, SideBetLook) override {}
    void ClearButtonPicture(ButtonPicture) override {}
    void ShowButtonLook(ButtonPicture, int32_t, const ButtonRect&, ButtonLook) override {}
    void SetHandCursor(PointerArea, bool) override {}
    void ShowOverUnderMarker(bool, int32_t, int32_t) override {}
};

class QuietCards : public CardLibrary {
public:
    int32_t InitializeDeck(CardSurface) override { return 1; }
    void SetCurrentBack(int32_t) override {}
    void SetCardStatus(int32_t, int32_t) override {}
    void DrawCard(CardSurface, int32_t, int32_t, int32_t) override {}
    void DealCard(CardSurface, int32_t, int32_t, int32_t) override {}
    void DrawBack(CardSurface, int32_t, int32_t, int32_t) override {}
};

class QuietErrors : public ErrorReporter {
public:
    void ShowReport(const std::string&, const std::string&) override {}
};

void BM_WholeHands(benchmark::State& state) {
    QuietView view;
    QuietCards cards;
    QuietErrors errors;
    Mt64RandomSource random(12345);
    const auto home = std::filesystem::temp_directory_path() / "verdelle-bench";
    std::filesystem::create_directories(home / "Data");
    Game game(Ports{view, cards, errors, random}, ProgramFolder(home));
    GameState& st = game.st;
    st.NumDecks = 6;
    st.ShufflePointText = "1/4 Cards Remaining";
    st.TableMin = 5;
    st.TableMax = 500;
    st.DealerPeeks = 1;
    st.NumSplits = 3;
    st.SplitBase = 2;
    st.DoubleDown = 1;
    st.DoubleDownAfterSplit = 1;
    st.DrawToSplitAce = 1;
    st.NoDealPause = true;
    Table& table = game.table();
    table.NewGame();
    int64_t hands = 0;
    for (auto _ : state) {
        if (st.TableBalance < 10) table.NewGame();
        st.Bet = 10;
        game.chips().LayBet();
        table.NewHand();
        // A simple player: split pairs of 8s, double 11, hit below 17.
        int guard = 0;
        while (st.HandInProgress && ++guard < 40) {
            const cHand* hand = st.PlayerHands->Item(st.CurrentHand);
            if (!hand) break;
            if (hand->Count() == 2 && hand->Item(1)->Value == 8 && hand->Item(2)->Value == 8 &&
                st.PlayerHands->Count() < 4)
                table.Split();
            else if (hand->Count() == 2 && hand->HardTotal() == 11)
                table.DoubleDown();
            else if (hand->HardTotal() < 17)
                table.DealToPlayer();
            else
                table.Stand();
        }
        ++hands;
    }
    state.SetItemsProcessed(hands);
    state.counters["hands/s"] = benchmark::Counter(static_cast<double>(hands), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_WholeHands);

}  // namespace
