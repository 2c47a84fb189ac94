#include <gtest/gtest.h>
#include <iostream>
#include "support/TableScenario.h"
#include "table/BetChips.h"
#include "core/cChips.h"
namespace vd::test {
TEST(ChipsScratchTmp, Dump) {
    TableScenario t;
    t.st.DealerPeeks = 1;
    t.Answer({true, true});
    t.Deal(10, {"AS", "AH", "KC", "KD"});
    for (auto& e : t.view.events) std::cout << e << "\n";
    std::cout << "left " << t.st.ChipsLeftOnFelt << " circle " << (t.st.BettedChips ? t.st.BettedChips->TotalValue() : -1) << " bal " << t.st.TableBalance << " inprog " << t.st.HandInProgress << "\n";
}
}
