#include "engine/training/StrategyDrill.h"

#include <cctype>
#include <cstdio>

#include "engine/core/Game.h"
#include "engine/core/cHand.h"
#include "engine/training/ErrorLogging.h"
#include "engine/training/StrategyEditor.h"

namespace vd {

namespace {

int PlayIndex(const std::string& play) {
    for (int i = 0; i < 5; ++i)
        if (play == kDrillPlays[static_cast<size_t>(i)]) return i;
    return -1;
}

bool IsPair(const DrillCombination& c) { return c.first == c.second; }
bool IsSoft(const DrillCombination& c) { return !IsPair(c) && (c.first == 1 || c.second == 1); }

}  // namespace

std::vector<DrillCombination> CreateTableOrdered() {
    std::vector<DrillCombination> table;
    table.reserve(kDrillCombinations);
    for (int first = 2; first <= 9; ++first)
        for (int second = first; second <= 11; ++second)
            for (int dealer = 1; dealer <= 10; ++dealer) table.push_back({first, second == 11 ? 1 : second, dealer});
    for (int dealer = 1; dealer <= 10; ++dealer) table.push_back({10, 10, dealer});
    for (int dealer = 1; dealer <= 10; ++dealer) table.push_back({1, 1, dealer});
    return table;
}

std::string DrillHandsCaption(DrillHands hands) {
    switch (hands) {
        case DrillHands::All:
            return "All 540 hands";
        case DrillHands::Hard:
            return "Hard totals";
        case DrillHands::Soft:
            return "Soft hands";
        case DrillHands::Pairs:
            return "Pairs";
        case DrillHands::Missed:
            return "Missed hands";
    }
    return {};
}

std::string DrillsHelpText() {
    return "This is a great tool that you can use to help teach you Basic Strategy. "
           "When playing Strategy Drills you are dealt two cards to you and one up card for the Dealer. "
           "The purpose of Strategy Drills is to test your playing decisions, not whether you win or lose. "
           "Strategy Drills will deal you all 540 possible play combinations.";
}

StrategyDrill::StrategyDrill(Game& game) : game_(game) {
    game_.st.round.SkipAdviceOnce = false;
    game_.st.DrillsOpen = true;
    Restart();
}

StrategyDrill::~StrategyDrill() { game_.st.DrillsOpen = false; }

std::vector<DrillCombination> StrategyDrill::HandsOf(DrillHands hands) const {
    std::vector<DrillCombination> chosen;
    for (const DrillCombination& c : CreateTableOrdered()) {
        const bool wanted = hands == DrillHands::All || (hands == DrillHands::Pairs && IsPair(c)) ||
                            (hands == DrillHands::Soft && IsSoft(c)) ||
                            (hands == DrillHands::Hard && !IsPair(c) && !IsSoft(c)) ||
                            (hands == DrillHands::Missed && missed_.count(c));
        if (wanted) chosen.push_back(c);
    }
    return chosen;
}

void StrategyDrill::Restart() {
    remaining_ = HandsOf(hands_);
    drillSize_ = remaining_.size();
    cards_.clear();
    noHandYet_ = true;
    finished_ = false;
    handsDealt_ = 0;
    wrongPlays_ = 0;
    counters_ = {};
    lastMiss_.reset();
}

StrategyDrill::HandsChange StrategyDrill::SetHands(DrillHands hands) {
    if (hands == DrillHands::Missed && missed_.empty()) return HandsChange::NoneMissed;
    if (handsDealt_ > 0 && !finished_) {
        std::string what = DrillHandsCaption(hands);
        what[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(what[0])));
        const std::string question = "Start a new drill of " + what + "?\r\nThe score of this drill (" +
                                     std::to_string(handsDealt_) + (handsDealt_ == 1 ? " hand" : " hands") +
                                     " dealt, " + AccuracyText() + " right) will be lost.";
        if (!game_.view.AskYesNo("Attention", question, MessageIcon::Question)) return HandsChange::Declined;
    }
    hands_ = hands;
    Restart();
    return HandsChange::Started;
}

cCard StrategyDrill::MakeCard(int value) {
    // The face drawn: a random suit, and for a ten-value card a random one
    // of ten, Jack, Queen and King. Every ten-value card is named "10".
    const int16_t suit = static_cast<int16_t>(game_.random.UniformOneTo(4));
    const int16_t face = static_cast<int16_t>(value == 10 ? 9 + game_.random.UniformOneTo(4) : value);
    cCard card = cCard::Make(face, suit);
    card.Value = static_cast<int16_t>(value);
    card.Name = value == 1 ? "Ace" : std::to_string(value);
    card.FACEUP = true;
    return card;
}

void StrategyDrill::Deal() {
    if (remaining_.empty()) {
        finished_ = true;
        game_.ShowMessage(CongratulationText());
        return;
    }
    size_t position = 0;
    if (order_ == DrillOrder::Random) {
        game_.random.Reseed();
        position = static_cast<size_t>(game_.random.UniformOneTo(static_cast<int32_t>(remaining_.size())) - 1);
    }
    current_ = remaining_[position];
    remaining_.erase(remaining_.begin() + static_cast<std::ptrdiff_t>(position));
    cards_ = {MakeCard(current_.first), MakeCard(current_.second), MakeCard(current_.dealer)};
    ++handsDealt_;
}

// The player's two cards of the hand on the felt, as a hand to judge.
std::unique_ptr<cHand> StrategyDrill::PlayerHand() const {
    auto hand = std::make_unique<cHand>(game_);
    hand->Add(std::make_unique<cCard>(cards_[0]));
    hand->Add(std::make_unique<cCard>(cards_[1]));
    return hand;
}

void StrategyDrill::DealFirst() {
    if (!noHandYet_ || finished_ || game_.st.round.DealerPlaying) return;
    Deal();
    noHandYet_ = false;
}

bool StrategyDrill::Play(const std::string& play) {
    GameState& st = game_.st;
    const int made = PlayIndex(play);
    if (noHandYet_ || finished_ || st.round.DealerPlaying || made < 0) return false;

    DrillJudgement judgement;
    judgement.right = true;
    if (st.round.SkipAdviceOnce) {
        st.round.SkipAdviceOnce = false;
    } else if (!st.options.BasicStrategy.empty()) {
        try {
            judgement = JudgeDrillPlay(game_, *PlayerHand(), cards_[2], play);
        } catch (...) {
            game_.ReportCurrentException("frmDrills.CheckPlay");
            return false;
        }
    }

    if (!judgement.right) {
        ReportWrong(judgement, play);
        return false;
    }
    counters_[static_cast<size_t>(made)][static_cast<size_t>(made)] += 1;
    lastMiss_.reset();
    if (judgement.unresolved) game_.ShowMessage(judgement.advice);
    RecordRight();
    Deal();
    return true;
}

// In a drill of missed hands a hand comes back until it has been played
// right twice since it was last missed.
void StrategyDrill::RecordRight() {
    const auto found = missed_.find(current_);
    if (found == missed_.end() || hands_ != DrillHands::Missed) return;
    if (--found->second > 0) {
        remaining_.push_back(current_);
        return;
    }
    missed_.erase(found);
}

void StrategyDrill::ReportWrong(const DrillJudgement& judgement, const std::string& play) {
    GameState& st = game_.st;
    wrongPlays_ += 1;
    // A wrong play is always judged against a play letter: a cell that names
    // no play counts every play as right.
    counters_[static_cast<size_t>(PlayIndex(play))][static_cast<size_t>(PlayIndex(judgement.correctPlay))] += 1;
    lastMiss_ = judgement;
    missed_[current_] = 2;
    try {
        if (st.options.LoggingMode) {
            st.ErrorLogText += ErrorLogLine(*PlayerHand(), cards_[2], play, judgement.correctPlay);
            // Never longer than the sound itself, and not at all without an output.
            if (st.table.Sounds == 1) game_.view.PlaySoundToEnd("\\err.wav");
        } else {
            game_.ShowMessage(judgement.advice);
        }
    } catch (...) {
        game_.ReportCurrentException("frmDrills.CheckPlay");
    }
}

std::string StrategyDrill::AccuracyText() const {
    if (handsDealt_ == 0) return "0%";
    double accuracy = 100.0 - static_cast<double>(wrongPlays_) / static_cast<double>(handsDealt_) * 100.0;
    if (accuracy < 0) accuracy = 0;
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", RoundTo(accuracy, 2));
    std::string shown = text;
    if (shown.rfind("0.", 0) == 0) shown.erase(0, 1);  // the pattern "###.00" has no leading zero
    return shown + "%";
}

std::string StrategyDrill::StrategyTitle() const { return FileTitle(game_.st.options.BasicStrategy); }

std::string StrategyDrill::CongratulationText() const {
    switch (hands_) {
        case DrillHands::All:
            return "Congratulations...You have made it through all 540 possible hand combinations!";
        case DrillHands::Missed:
            return "Congratulations...You have played every missed hand right twice!";
        case DrillHands::Hard:
        case DrillHands::Soft:
        case DrillHands::Pairs:
            break;
    }
    std::string what = DrillHandsCaption(hands_);
    what[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(what[0])));
    return "Congratulations...You have made it through all " + std::to_string(drillSize_) + " " + what + "!";
}

std::string StrategyDrill::MissLine() const {
    if (!lastMiss_) return {};
    const DrillJudgement& miss = *lastMiss_;
    const std::string dealer = DealerColumns()[static_cast<size_t>(miss.column - 1)];
    if (miss.row == 0) {
        const int total = current_.first + current_.second;
        return "Hard " + std::to_string(total) + " against " + dealer + " has no row: always " +
               (total >= 18 ? "Stand" : "Hit") + ".";
    }
    const ShownTable table = miss.table == DrillTable::Soft    ? ShownTable::Soft
                             : miss.table == DrillTable::Pairs ? ShownTable::Pairs
                                                               : ShownTable::Hard;
    const std::string row = RowLabels(table)[static_cast<size_t>(miss.row - 1)];
    const PlayCodeLook* look = LookOfCode(miss.code);
    return TableTitle(table) + ", " + row + " against " + dealer + ": the table says " + miss.code +
           (look ? std::string(" (") + look->legend + ")" : std::string()) + ".";
}

}  // namespace vd
