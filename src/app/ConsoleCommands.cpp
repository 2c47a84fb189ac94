#include "app/ConsoleCommands.h"
#include "app/ConsoleIndexCommands.h"
#include "app/ConsoleRulesCommands.h"

#include <cstdio>
#include <iostream>
#include <sstream>

#include "engine/analysis/ExactAnalyzer.h"
#include "engine/analysis/GameInPlay.h"
#include "engine/analysis/PlayValues.h"
#include "engine/core/ErrorBoundary.h"
#include "engine/core/cChips.h"
#include "engine/core/cDeck.h"
#include "engine/core/cHand.h"
#include "engine/core/cHands.h"
#include "engine/counting/LiveCount.h"
#include "engine/session/AutoTestRun.h"
#include "engine/session/GameSession.h"
#include "engine/session/TableStartUp.h"
#include "engine/table/BetChips.h"
#include "engine/table/SideBets.h"
#include "engine/table/Table.h"
#include "engine/table/TableControls.h"
#include "engine/table/TableInput.h"
#include "engine/training/ErrorLogging.h"
#include "engine/training/PlayAdvisor.h"

namespace vd {

namespace {

std::vector<std::string> Words(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> words;
    for (std::string word; in >> word;) words.push_back(word);
    return words;
}

bool ParseInt(const std::string& text, int& value) {
    try {
        size_t used = 0;
        value = std::stoi(text, &used);
        return used == text.size();
    } catch (const std::exception&) {
        return false;
    }
}

std::string HandCards(const cHand& hand) {
    std::string cards;
    for (const auto& card : hand.Cards()) {
        if (!cards.empty()) cards += ",";
        cards += card->FACEUP ? card->ShortName() : "??";
    }
    return cards;
}

std::string Percent(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.6f", value * 100);
    return text;
}

// "analyze: EV <percent> decks <n>": the exact expected value of the rules in force.
ConsoleCommands::Result AnalyzeRules(const GameState& st) {
    const analysis::Shoe shoe = analysis::FullShoe(st);
    const auto game = analysis::ExactAnalyzer(analysis::RulesInForce(st), shoe).Analyze();
    std::cout << "analyze: EV " << Percent(game->expectedValue) << " decks " << shoe.Total() / 52 << '\n';
    return {};
}

// "ev: <play> <percent> ...": the value of each play open to the hand in play.
ConsoleCommands::Result ValueHandInPlay(const GameState& st) {
    const auto hand = analysis::CurrentHandInPlay(st);
    if (!hand) return {ConsoleCommands::Result::Error, "no hand in play"};
    const std::vector<analysis::PlayValue> plays = analysis::ValuePlays(analysis::RulesInForce(st), *hand).value();
    std::cout << "ev:";
    for (const analysis::PlayValue& play : plays)
        std::cout << ' ' << analysis::PlayName(play.play) << ' ' << Percent(play.expectedValue);
    std::cout << '\n';
    return {};
}

}  // namespace

void ConsoleCommands::StartUp() { StartUpTable(game_); }

void ConsoleCommands::Close() { TableMayClose(game_); }

ConsoleCommands::Result ConsoleCommands::Run(const std::string& line) {
    const auto words = Words(line);
    if (words.empty() || words[0][0] == '#') return {Result::Skip, {}};
    const std::vector<std::string> args(words.begin() + 1, words.end());
    // Each line is one command of the player: a failure anywhere in it ends
    // the line here.
    try {
        return Dispatch(words[0], args);
    } catch (const std::exception& e) {
        ReportTableFailure();
        return {Result::Error, e.what()};
    } catch (...) {
        ReportTableFailure();
        return {Result::Error, "Unknown error"};
    }
}

// A failure that left a procedure of the table is reported as the window
// reports it; the console's own refusals (a file that is not a settings
// file) are only the line's answer.
void ConsoleCommands::ReportTableFailure() {
    const FailedProcedure failed = TakeFailedProcedure();
    if (failed.procedure.empty()) return;
    RestoreFailedProcedure(failed);
    game_.ReportCurrentException("frmMain");
}

ConsoleCommands::Result ConsoleCommands::Dispatch(const std::string& command, const std::vector<std::string>& args) {
    if (command == "quit") return {Result::Quit, {}};
    if (command == "state") {
        std::cout << StateLine() << '\n';
        return {};
    }
    if (command == "new") {
        game_.table().NewGame();
        return {};
    }
    if (command == "chip") return Chip(args);
    if (command == "key") return Key(args);
    if (command == "hit" || command == "stand" || command == "double" || command == "split" || command == "surrender")
        return Action(command, args);
    if (command == "felt") return Felt(args);
    if (command == "s7" || command == "ou") return SideBetArea(command, args);
    if (command == "answer") return Answer(args);
    if (command == "stack") return Stack(args);
    if (command == "count") {
        ClickCountLabel(game_);  // a click on the count label: hide or show
        return {};
    }
    if (command == "logging") return Logging(args);
    if (command == "autotest") return AutoTest(args);
    if (command == "analyze") return AnalyzeRules(game_.st);
    if (command == "ev") return ValueHandInPlay(game_.st);
    if (command == "values") {
        if (args.size() != 1 || (args[0] != "on" && args[0] != "off")) return {Result::Error, "values takes on or off"};
        SetShowPlayValues(game_, args[0] == "on");
        return {};
    }
    if (auto result = RunRulesCommand(game_, command, args)) return *result;
    if (auto result = RunIndexCommand(game_, command, args)) return *result;
    return {Result::Error, "unknown command " + command};
}

ConsoleCommands::Result ConsoleCommands::Chip(const std::vector<std::string>& args) {
    int value = 0;
    if (args.size() != 1 || !ParseInt(args[0], value) || value == 0)
        return {Result::Error, "chip takes a chip value, negative for a right click"};
    // Taken in 64 bits: the smallest int has no positive counterpart.
    const int64_t amount = value < 0 ? -static_cast<int64_t>(value) : value;
    TableControls& controls = game_.controls();
    for (int32_t index = 1; index <= TableControls::kButtons; ++index) {
        if (TableControls::BetButtonAmount(index) != amount) continue;
        const auto& rect = controls.BetButtonRect(index);
        const double x = (rect.left + rect.right) / 2.0, y = (rect.top + rect.bottom) / 2.0;
        const MouseButton button = value < 0 ? MouseButton::Right : MouseButton::Left;
        controls.ChipAreaMouseDown(x, y, button);
        controls.ChipAreaMouseUp(x, y, button, false);
        return {};
    }
    return {Result::Error, "no chip button of " + std::to_string(amount) + " (1, 5, 25, 100 or 1000)"};
}

ConsoleCommands::Result ConsoleCommands::Key(const std::vector<std::string>& args) {
    if (args.empty() || args.size() > 2 || (args.size() == 2 && args[1] != "shift"))
        return {Result::Error, "key takes a key name and optionally shift"};
    static const std::pair<const char*, TableKey> kKeys[] = {
        {"H", TableKey::H},           {"S", TableKey::S},       {"D", TableKey::D},         {"P", TableKey::P},
        {"R", TableKey::R},           {"B", TableKey::B},       {"V", TableKey::V},         {"PLUS", TableKey::Plus},
        {"MINUS", TableKey::Minus},   {"LEFT", TableKey::Left}, {"RIGHT", TableKey::Right}, {"COMMA", TableKey::Comma},
        {"PERIOD", TableKey::Period}, {"O", TableKey::O},       {"U", TableKey::U},         {"ESC", TableKey::Escape},
    };
    const std::string name = ToUpper(args[0]);
    const bool shift = args.size() == 2;
    for (const auto& [keyName, key] : kKeys) {
        if (name != keyName) continue;
        game_.controls().HotKeyDown(key, shift);
        game_.controls().HotKeyUp(key, shift);
        return {};
    }
    return {Result::Error, "unknown key " + args[0]};
}

ConsoleCommands::Result ConsoleCommands::Action(const std::string& command, const std::vector<std::string>& args) {
    if (args.size() > 1 || (args.size() == 1 && args[0] != "shift"))
        return {Result::Error, command + " takes optionally shift"};
    // A click on the painted button: pressed and released in its middle.
    static const char* const kButtons[] = {"hit", "stand", "double", "split", "surrender"};
    int32_t index = 1;
    while (command != kButtons[index - 1]) ++index;
    TableControls& controls = game_.controls();
    const auto& rect = controls.ActionButtonRect(index);
    // Hit and Stand overlap from x 102 to 108: stay clear of the overlap.
    const double x = index == 1   ? (rect.left + 101) / 2.0
                     : index == 2 ? (109 + rect.right) / 2.0
                                  : (rect.left + rect.right) / 2.0;
    const double y = (rect.top + rect.bottom) / 2.0;
    controls.ActionAreaMouseDown(x, y, MouseButton::Left);
    controls.ActionAreaMouseUp(x, y, MouseButton::Left, args.size() == 1);
    return {};
}

ConsoleCommands::Result ConsoleCommands::Felt(const std::vector<std::string>& args) {
    int x = 0, y = 0;
    if (args.size() < 2 || args.size() > 3 || !ParseInt(args[0], x) || !ParseInt(args[1], y) ||
        (args.size() == 3 && args[2] != "right"))
        return {Result::Error, "felt takes X Y and optionally right"};
    game_.chips().FeltMouseUp(x, y, args.size() == 3 ? MouseButton::Right : MouseButton::Left);
    return {};
}

ConsoleCommands::Result ConsoleCommands::SideBetArea(const std::string& command, const std::vector<std::string>& args) {
    int x = 0, y = 0;
    if (args.size() < 2 || args.size() > 3 || !ParseInt(args[0], x) || !ParseInt(args[1], y) ||
        (args.size() == 3 && args[2] != "right"))
        return {Result::Error, command + " takes X Y and optionally right"};
    const MouseButton button = args.size() == 3 ? MouseButton::Right : MouseButton::Left;
    if (command == "s7")
        game_.sideBets().SuperSevensMouseUp(x, y, button);
    else
        game_.sideBets().OverUnderMouseUp(x, y, button);
    return {};
}

ConsoleCommands::Result ConsoleCommands::Logging(const std::vector<std::string>& args) {
    if (args.size() != 1) return {Result::Error, "logging takes start, stop or tick"};
    if (args[0] == "start") {
        if (!StartErrorLogging(game_)) return {Result::Error, "error logging needs a basic strategy in use"};
    } else if (args[0] == "stop") {
        StopErrorLogging(game_);
    } else if (args[0] == "tick") {
        ErrorLabelTick(game_);  // the window's error timer
    } else {
        return {Result::Error, "logging takes start, stop or tick"};
    }
    return {};
}

ConsoleCommands::Result ConsoleCommands::AutoTest(const std::vector<std::string>& args) {
    int hands = 0;
    if (args.size() != 1 || !ParseInt(args[0], hands) || hands <= 0)
        return {Result::Error, "autotest takes a number of hands"};
    if (!game_.st.options.Debug)
        return {Result::Error, "the automatic test run needs Debug=Yes in the Options of VDL.DAT"};
    AutoTestRun run(game_);
    AutoTestRun::Options options;
    options.maxHands = hands;
    if (!run.Run(options)) return {Result::Error, "the automatic test run did not start"};
    std::cout << "autotest: " << run.HandsPlayed() << " hands\n";
    return {};
}

ConsoleCommands::Result ConsoleCommands::Answer(const std::vector<std::string>& args) {
    if (args.empty()) return {Result::Error, "answer takes yes or no, one or more"};
    std::deque<bool> given;
    for (const auto& word : args) {
        if (word == "yes")
            given.push_back(true);
        else if (word == "no")
            given.push_back(false);
        else
            return {Result::Error, "answer takes yes or no, not " + word};
    }
    answers_.insert(answers_.end(), given.begin(), given.end());
    return {};
}

ConsoleCommands::Result ConsoleCommands::Stack(const std::vector<std::string>& args) {
    if (args.empty()) return {Result::Error, "stack takes one or more cards such as AS TD 7H"};
    std::vector<cDeck::StackedCard> cards;
    for (const auto& word : args) {
        int16_t faceValue = 0, suit = 0;
        if (!cCard::ParseShortName(word, faceValue, suit)) return {Result::Error, "not a card: " + word};
        cards.push_back({faceValue, suit});
    }
    if (!game_.st.Shoe) return {Result::Error, "no shoe yet: start a new game first"};
    game_.st.Shoe->Stack(cards);
    return {};
}

std::string ConsoleCommands::StateLine() const {
    const GameState& st = game_.st;
    std::ostringstream out;
    auto flag = [](bool b) { return b ? 1 : 0; };
    out << "state: TableBalance=" << st.bank.TableBalance << " Bet=" << st.round.Bet
        << " PreviousBet=" << st.round.PreviousBet << " CurrentBalance=" << st.bank.CurrentBalance
        << " CurrentStake=" << st.bank.CurrentStake << " BetPlaced=" << flag(st.round.BetPlaced)
        << " ChipsLeftOnFelt=" << flag(st.round.ChipsLeftOnFelt) << " HandInProgress=" << flag(st.round.HandInProgress)
        << " GameStarted=" << flag(st.GameStarted) << " CurrentHand=" << st.round.CurrentHand
        << " InsuranceBet=" << st.round.InsuranceBet << " InsuranceTaken=" << flag(st.round.InsuranceTaken)
        << " SideBetAmount=" << st.round.SideBetAmount << " RunningCount=" << st.RunningCount
        << " HandsWon=" << st.bank.HandsWon << " HandsLost=" << st.bank.HandsLost
        << " HandsPushed=" << st.bank.HandsPushed
        << " Circle=" << (st.round.BettedChips ? st.round.BettedChips->TotalValue() : 0)
        << " Dealer=" << (st.round.DealerHand ? HandCards(*st.round.DealerHand) : "");
    if (st.round.PlayerHands) {
        const auto& hands = st.round.PlayerHands->Hands();
        for (size_t i = 0; i < hands.size(); ++i) {
            const cHand& hand = *hands[i];
            out << " Hand" << (i + 1) << "=" << HandCards(hand) << ";bet=" << hand.Bet() << ";hard=" << hand.HardTotal()
                << ";soft=" << hand.SoftTotal() << (hand.DoubleDown() ? ";doubled" : "");
        }
    }
    return out.str();
}

}  // namespace vd
