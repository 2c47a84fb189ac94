#pragma once
// A started game at rest between hands, where the table's tests of bets,
// chips, side bets and controls begin: a $5 minimum, bets in steps of $5, a
// $10 bet, and the table's maximum, the table money and the bank given.

#include <gtest/gtest.h>

#include <cstdint>

#include "engine/core/GameState.h"
#include "support/TestGame.h"

namespace vd::test {

struct TableMoney {
    int32_t tableMax = 500;
    int32_t tableBalance = 100;
    int32_t bank = 1000;
};

struct TableAtRest : ::testing::Test {
    TableAtRest(uint64_t seed, TableMoney money) : t(seed) {
        st.GameStarted = true;
        st.options.CurrencySymbol = "$";
        st.table.TableMin = 5;
        st.table.TableMax = money.tableMax;
        st.table.BetIncrement = 5;
        st.round.Bet = 10;
        st.bank.TableBalance = money.tableBalance;
        st.bank.CurrentBalance = money.bank;
    }

    TestGame t;
    GameState& st = t.st();
    RecordingTableView& view = t.view;
};

}  // namespace vd::test
