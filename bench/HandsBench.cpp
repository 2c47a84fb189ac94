// Whole hands through the engine: bet, deal, the player's play, the dealer's
// play and the settlement, with no pauses, no sounds and no player file.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "SilentPorts.h"
#include "engine/core/cHand.h"
#include "engine/core/cHands.h"
#include "engine/session/GameSession.h"
#include "engine/table/BetChips.h"
#include "engine/table/Table.h"

namespace {

using namespace vd;
using namespace vd::bench;

void BM_WholeHands(benchmark::State& state) {
    SilentView view;
    SilentCards cards;
    SilentErrors errors;
    Mt64RandomSource random(12345);
    const auto home = std::filesystem::temp_directory_path() / "verdelle-bench";
    std::filesystem::create_directories(home / "Data");
    GameSession game(Ports{view, cards, errors, random}, ProgramFolder(home));
    GameState& st = game.st;
    st.table.NumDecks = 6;
    st.table.ShufflePointText = "1/4 Cards Remaining";
    st.table.TableMin = 5;
    st.table.TableMax = 500;
    st.rules.peek = Peek::UnderAce;
    st.rules.maxSplits = 3;
    st.rules.splitByValue = false;
    st.rules.doubleOn = DoubleOn::AnyTwoCards;
    st.rules.doubleAfterSplit = true;
    st.rules.drawToSplitAces = true;
    st.NoDealPause = true;
    Table& table = game.table();
    table.NewGame();
    int64_t hands = 0;
    for (auto _ : state) {
        if (st.bank.TableBalance < 10) table.NewGame();
        st.round.Bet = 10;
        game.chips().LayBet();
        table.NewHand();
        // A simple player: split pairs of 8s, double 11, hit below 17.
        int guard = 0;
        while (st.round.HandInProgress && ++guard < 40) {
            const cHand* hand = st.round.PlayerHands->Item(st.round.CurrentHand);
            if (!hand) break;
            if (hand->Count() == 2 && hand->Item(1)->Value == 8 && hand->Item(2)->Value == 8 &&
                st.round.PlayerHands->Count() < 4)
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
