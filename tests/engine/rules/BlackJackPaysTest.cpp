// What a player's BlackJack pays, played through the table.
#include <gtest/gtest.h>

#include "support/TableScenario.h"

namespace vd {
namespace {

TEST(BlackJackPays, TheTablePaysTheRatioOfTheRule) {
    struct Case {
        BlackJackPayout pays;
        int32_t bet;
        int64_t back;  // what comes back for the bet: the stake and the win
    };
    const Case cases[] = {
        {BlackJackPayout::ThreeToTwo, 10, 25}, {BlackJackPayout::SixToFive, 10, 22},
        {BlackJackPayout::EvenMoney, 10, 20},  {BlackJackPayout::SixToFive, 5, 11},  // 5 x 2.2
        {BlackJackPayout::ThreeToTwo, 5, 13},                                        // 12.5, halves up
    };
    for (const auto& c : cases) {
        test::TableScenario t;
        t.st.rules.blackjackPays = c.pays;
        t.StartGame();
        const int64_t before = t.st.bank.TableBalance;
        t.Deal(c.bet, {"AS", "9D", "KH", "7C"});
        EXPECT_TRUE(t.view.Has("status: BlackJack!")) << PayoutRatio(c.pays);
        // The hand is over: its chips, the bet and the win, are back in the table money.
        EXPECT_EQ(t.st.bank.TableBalance - before, c.back - c.bet) << PayoutRatio(c.pays) << " " << c.bet;
    }
}

}  // namespace
}  // namespace vd
