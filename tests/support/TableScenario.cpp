#include "support/TableScenario.h"

#include <array>
#include <stdexcept>

#include "engine/core/CIniManager.h"
#include "engine/core/cCard.h"
#include "engine/core/cDeck.h"
#include "engine/table/BetChips.h"

namespace vd::test {

void RandomHouseRules(GameState& s, RandomSource& dice) {
    auto pick = [&dice](int32_t n) { return dice.UniformOneTo(n); };
    // Drawn in a fixed order, so that a seed always gives the same rules.
    HouseRules& r = s.rules;
    r.noHoleCard = pick(4) == 1;
    r.peek = std::array{Peek::Never, Peek::UnderAce, Peek::UnderAceOrTen}[pick(3) - 1];
    r.insurance = pick(4) != 1;
    r.surrender = pick(2) == 2;
    r.hitSoft17 = pick(2) == 2;
    r.sixCardWin = pick(2) == 2;
    r.doubleOn = std::array{DoubleOn::AnyTwoCards, DoubleOn::NineToEleven, DoubleOn::TenOrEleven}[pick(3) - 1];
    r.doubleAfterSplit = pick(2) == 2;
    r.doubleSoft = pick(2) == 2;
    r.doubleAnyNumber = pick(2) == 2;
    r.maxSplits = pick(4);
    r.resplitAces = pick(2) == 2;
    r.drawToSplitAces = pick(2) == 2;
    r.splitByValue = pick(2) == 1;
    r.playerLosesTies = pick(2) == 2;
    r.blackjackAlwaysWins = pick(4) == 1;
    r.sideBet = std::array{SideBet::Off, SideBet::SuperSevens, SideBet::OverUnder13}[pick(3) - 1];
}

TableScenario::TableScenario(uint64_t seed)
    : tg(seed), game(*tg.game), st(tg.game->st), view(tg.view), table(tg.game->table()) {
    st.options.CurrencySymbol = "$";
    st.table.NumDecks = 1;
    st.table.TableMin = 5;
    st.table.TableMax = 500;
    st.table.BetIncrement = 5;
    st.table.ShufflePointText = "0 Cards Remaining";
    st.rules.insurance = true;
    st.rules.peek = Peek::UnderAce;
    st.rules.surrender = true;
    st.rules.splitByValue = false;
    st.rules.maxSplits = 3;
    st.rules.doubleOn = DoubleOn::AnyTwoCards;
    st.rules.doubleAfterSplit = true;
    st.rules.doubleSoft = true;
    st.rules.doubleAnyNumber = false;
    st.rules.resplitAces = true;
    st.rules.drawToSplitAces = true;
    st.rules.sideBet = SideBet::Off;
    st.NoDealPause = true;
}

void TableScenario::StartGame() {
    if (!st.Shoe || !st.GameStarted) table.NewGame();
}

void TableScenario::Stack(const std::vector<std::string>& cards) {
    std::vector<cDeck::StackedCard> stacked;
    for (const auto& name : cards) {
        int16_t face = 0, suit = 0;
        if (!cCard::ParseShortName(name, face, suit)) throw std::invalid_argument("bad card " + name);
        stacked.push_back({face, suit});
    }
    st.Shoe->Stack(stacked);
}

void TableScenario::Deal(int32_t bet, const std::vector<std::string>& cards) {
    StartGame();
    Stack(cards);
    if (!st.round.BetPlaced && !st.round.ChipsLeftOnFelt) {
        st.round.Bet = bet;
        game.chips().LayBet();
    }
    table.NewHand();
}

void TableScenario::UsePlayer(int32_t balance, int32_t stake, const std::string& name) {
    const auto file = tg.home.Path() / "Data" / (name + ".GAM");
    WriteTextFile(file, "[Gambler]\r\nName=" + name + "\r\nCurrentBalance=" + std::to_string(balance) +
                            "\r\nCurrentStake=" + std::to_string(stake) + "\r\nBalanceHigh=" + std::to_string(balance) +
                            "\r\nBalanceLow=" + std::to_string(balance) + "\r\n");
    st.PlayerFile = std::make_unique<CIniManager>(file);
}

std::string TableScenario::PlayerSetting(const std::string& key) const {
    return st.PlayerFile ? st.PlayerFile->GetSetting("Gambler", key, "") : std::string();
}

void TableScenario::Answer(std::initializer_list<bool> answers) {
    for (bool a : answers) view.answers.push_back(a);
}

}  // namespace vd::test
