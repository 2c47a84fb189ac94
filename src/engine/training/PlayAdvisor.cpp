#include "engine/training/PlayAdvisor.h"

#include <optional>

#include "engine/analysis/GameInPlay.h"
#include "engine/core/ErrorBoundary.h"
#include "engine/core/Game.h"
#include "engine/core/PlayCheck.h"
#include "engine/core/SettingsTable.h"
#include "engine/core/cHand.h"
#include "engine/core/cHands.h"
#include "engine/core/cLogFile.h"
#include "engine/training/BasicStrategy.h"
#include "engine/training/ErrorLogging.h"
#include "engine/training/IndexAdvice.h"

namespace vd {

namespace {

const char* const kCrLf = "\r\n";

enum class HandKind { Soft, Pair, Hard };

// Everything a check knows about the hand being judged.
struct Situation {
    const cHand* hand = nullptr;
    const cCard* up = nullptr;
    HandKind kind = HandKind::Hard;
    bool hasAce = false;
    bool valuePair = false;  // a pair of equal values but different names
    int row = 0;             // row of the kind's table; 0 = judged without it
    int column = 0;          // dealer's up-card: 1..9 = 2..10, 10 = Ace
    int upValue = 0;
    std::string upName;
    std::string hardWord;  // " a Hard" when the hand holds an Ace
    std::string reason;    // preset for some hard totals
    bool drill = false;    // judged by the strategy drills' rules
};

std::string Number(int value) { return std::to_string(value); }

bool UpIs(const Situation& s, int low, int high) { return s.upValue >= low && s.upValue <= high; }
bool UpIsStrong(const Situation& s) { return s.upValue == 1 || UpIs(s, 7, 10); }

const cHand& CurrentHand(const Game& game) {
    const GameState& st = game.st;
    const cHand* hand = st.round.PlayerHands ? st.round.PlayerHands->Item(st.round.CurrentHand) : nullptr;
    if (!hand) throw ObjectNotSet();
    return *hand;
}

const cCard& UpCard(const Game& game) {
    const cHand* dealer = game.st.round.DealerHand.get();
    if (!dealer || dealer->Count() < 1) throw ObjectNotSet();
    return *dealer->Cards().front();
}

bool RowAll(const StrategyTable& table, int row, int firstColumn, int lastColumn, bool (*test)(const std::string&)) {
    for (int column = firstColumn; column <= lastColumn; ++column)
        if (!test(StrategyCell(table, row, column))) return false;
    return true;
}
bool RowNone(const StrategyTable& table, int row, int firstColumn, int lastColumn, bool (*test)(const std::string&)) {
    for (int column = firstColumn; column <= lastColumn; ++column)
        if (test(StrategyCell(table, row, column))) return false;
    return true;
}
bool IsStand(const std::string& code) { return code == "S"; }
bool IsSplitCell(const std::string& code) { return code == "Ph" || code == "Ps"; }
bool IsDoubleCell(const std::string& code) { return code == "Dh" || code == "Ds"; }

// Step 2: what kind of hand this is, and where the up-card stands.
Situation DescribeHand(const cHand& hand, const cCard& up, bool splitByValue) {
    Situation s;
    s.hand = &hand;
    s.up = &up;
    s.upValue = s.up->Value;
    s.upName = s.up->Name;
    s.column = s.upValue == 1 ? 10 : s.upValue == 10 ? 9 : s.upValue - 1;

    const auto& cards = s.hand->Cards();
    for (const auto& card : cards) s.hasAce = s.hasAce || card->Name == "Ace";
    bool soft = s.hasAce;
    const bool pair =
        cards.size() == 2 && cards[0]->Value == cards[1]->Value && (cards[0]->Name == cards[1]->Name || splitByValue);
    if (pair) {
        soft = false;
        s.valuePair = cards[0]->Name != cards[1]->Name;
    }
    if (s.hand->SoftTotal() > 21) soft = false;
    s.kind = soft ? HandKind::Soft : pair ? HandKind::Pair : HandKind::Hard;
    s.hardWord = s.hasAce ? " a Hard" : "";
    return s;
}

Situation DescribeHand(const Game& game) {
    return DescribeHand(CurrentHand(game), UpCard(game), game.st.rules.splitByValue);
}

// Step 3: the table's code for the hand (and the preset hard reasons).
std::string TableCode(const Game& game, Situation& s) {
    const GameState& st = game.st;
    switch (s.kind) {
        case HandKind::Soft: {
            const int total = s.hand->SoftTotal();
            if (total >= 2 && total <= 11) return "H";  // a lone Ace
            s.row = total == 12 ? 1 : 23 - total;       // 21 -> 2 ... 13 -> 10
            return StrategyCell(st.options.SoftTable, s.row, s.column);
        }
        case HandKind::Pair: {
            const int value = s.hand->Cards().front()->Value;
            s.row = value == 1 ? 1 : value == 10 ? 2 : 12 - value;  // 9 -> 3 ... 2 -> 10
            return StrategyCell(st.options.PairsTable, s.row, s.column);
        }
        case HandKind::Hard:
            break;
    }
    const int total = s.hand->HardTotal();
    const std::string presetWord = s.drill ? "" : s.hardWord;
    if (total >= 18 && total <= 21)
        s.reason = "You should always stand on" + presetWord + " 18 to 21.";
    else if (total == 17 && RowAll(st.options.HardTable, 1, 1, kStrategyColumns, IsStand))
        s.reason = "Always Stand on" + presetWord + " 17 to 21.";
    else if (total < 8 && [&] {
                 for (int row = 7; row <= 10; ++row)
                     if (!RowNone(st.options.HardTable, row, 1, kStrategyColumns, IsStand)) return false;
                 return true;
             }())
        s.reason = "You should never stand on" + presetWord + " 11 or Less.";

    if (total >= 18) return "S";
    if (total < 8) return "H";
    s.row = 18 - total;  // 17 -> 1 ... 8 -> 10
    return StrategyCell(st.options.HardTable, s.row, s.column);
}

// Step 4: the code becomes a play letter, the second choice when the house
// rules or the table money refuse the preferred play.
// The drills resolve split and surrender codes on every kind of hand (their
// play test refuses a split of two different values), so that every code
// the editor can put in a cell has a right play.
bool IsPreferredCode(const std::string& code) {
    return code == "Dh" || code == "Ds" || code == "Ph" || code == "Ps" || code == "Rh" || code == "Rs";
}

std::string Resolve(const Situation& s, const std::string& code, bool refused) {
    const std::string second = code.size() == 2 ? std::string(1, static_cast<char>(code[1] == 'h' ? 'H' : 'S')) : "";
    if (code == "Dh" || code == "Ds") return refused ? second : "D";
    if ((code == "Ph" || code == "Ps") && (s.kind == HandKind::Pair || s.drill)) return refused ? second : "P";
    if ((code == "Rh" || code == "Rs") && (s.kind != HandKind::Soft || s.drill)) return refused ? second : "R";
    return code;
}

std::string Resolve(Game& game, const Situation& s, const std::string& code) {
    GameState& st = game.st;
    st.round.PlayRefused = IsPreferredCode(code) && !game.PlayPossible(code);
    return Resolve(s, code, st.round.PlayRefused);
}

std::string ShowingText(const Situation& s) { return " with a " + s.upName + " showing."; }

std::string SoftAdvice(const Situation& s, const std::string& play, const std::string& correct) {
    const std::string total = Number(s.hand->SoftTotal());
    std::string sentence;
    if (correct == "S") sentence = "You should Stand on a Soft " + total + ShowingText(s);
    if (correct == "H") sentence = "You should Hit on a Soft " + total + ShowingText(s);
    if (correct == "D") sentence = "You should Double Down on a Soft " + total + ShowingText(s);
    if (correct == "R") sentence = "You should Surrender on a Soft " + total + ShowingText(s);

    std::string reason;
    if (correct == "S" && UpIs(s, 2, 6) && play == "D")
        reason =
            "Even though the dealer has a Bust card, you have a good hand and taking another card "
            "could mess it up.";
    if (correct == "H" || correct == "D") {
        if (UpIs(s, 2, 3))
            reason = "The Dealer has a fair chance of busting and your hand can't be hurt by taking another card.";
        else if (UpIs(s, 4, 6))
            reason = "The Dealer has a good chance of busting and your hand can't be hurt by taking another card.";
    }
    return sentence + kCrLf + reason;
}

std::string PairAdvice(const Game& game, const Situation& s, const std::string& play, const std::string& correct,
                       bool refused) {
    const StrategyTable& pairs = game.st.options.PairsTable;
    const std::string first = s.hand->Cards().front()->Name;
    const std::string ofFirst = "a Pair of " + first + "'s" + ShowingText(s);
    std::string sentence;
    std::string reason;
    if (correct == "S")
        sentence = s.valuePair ? "You should Stand on 20" + ShowingText(s) : "You should Stand on " + ofFirst;
    else if (correct == "H")
        sentence = "You should Hit " + ofFirst;
    else if (correct == "D")
        sentence = "You should Double Down on " + ofFirst;
    else if (correct == "P")
        sentence = "You should Split " + ofFirst;
    else if (correct == "R") {
        sentence = "You should Surrender on " + Number(s.hand->HardTotal()) + ShowingText(s);
        reason = "You have little chance of winning the hand so you might as well take advantage of this House Rule.";
    }

    const int value = s.hand->Cards().front()->Value;
    const bool allSplit = RowAll(pairs, s.row, 1, kStrategyColumns, IsSplitCell);
    const bool noSplit = RowNone(pairs, s.row, 1, kStrategyColumns, IsSplitCell);
    if (value == 1 || value == 8) {
        const std::string which = value == 1 ? "Aces" : "8's";
        if ((play != "P" || s.drill) && allSplit)
            reason = refused
                         ? "You'd normally split this pair of " + which + " regardless of what the dealer is showing."
                         : "You should Always split a pair of " + which + " regardless of what the dealer is showing.";
    } else if (value == 10) {
        if (play == "P" && noSplit)
            reason = "You should never split a pair of 10's or Face Cards because a total of 20 is better.";
    } else if (value == 5) {
        if (play == "P" && noSplit)
            reason =
                std::string(s.drill ? "You should never split a pair of 5's because total of 10 is a better bet."
                                    : "You should never split a pair of 5's because a total of 10 is a better bet.") +
                kCrLf;
        if (play == "D" && !IsDoubleCell(StrategyCell(pairs, s.row, 9)) &&
            !IsDoubleCell(StrategyCell(pairs, s.row, 10)) && RowAll(pairs, s.row, 1, 8, IsDoubleCell))
            reason += "You should Double Down a pair of fives on everything but a 10 or Ace.";
    } else if (correct == "P") {
        if (UpIsStrong(s))
            reason +=
                "The Dealer has a Strong Card so Splitting this pair could help minimize your losses.  "
                "This is known as Defensive Splitting.";
        else if (UpIs(s, 2, 3))
            reason +=
                "The Dealer has a fair chance of busting so splitting this pair could double your "
                "winnings. This is known as Offensive Splitting.";
        else if (UpIs(s, 4, 6))
            reason +=
                "The Dealer has a good chance of busting so splitting this pair could double your "
                "winnings. This is known as Offensive Splitting.";
    }
    return sentence + kCrLf + reason + (s.drill ? "" : kCrLf);
}

std::string HardAdvice(const Situation& s, const std::string& play, const std::string& correct) {
    const int hardTotal = s.hand->HardTotal();
    const std::string onTotal = s.hardWord + " " + Number(hardTotal) + ShowingText(s);
    const std::string elevenNote =
        "You usually Double Down on" + s.hardWord + " 11 unless the Dealer is showing an Ace.";
    const std::string tenNote =
        "You usually Double Down on" + s.hardWord + " 10 unless the Dealer is showing a 10 or Ace.";
    std::string sentence;
    std::string reason = s.reason;
    if (correct == "S") {
        sentence = "You should stand on" + onTotal;
        if (UpIs(s, 2, 3))
            reason += " The Dealer has a fair chance of busting and you might bust if you take another card.";
        else if (UpIs(s, 4, 6))
            reason += " The Dealer has a good chance of busting and you might bust if you take another card.";
    } else if (correct == "H") {
        sentence = "You should hit on" + onTotal;
        if (play == "D") {
            if (hardTotal == 11)
                reason = s.drill
                             ? "You usually Double Down on" + s.hardWord + "  11 unless the Dealer is showing an Ace."
                             : elevenNote;
            if (hardTotal == 10) reason = tenNote;
        } else if (UpIsStrong(s)) {
            reason = "The Dealer has a Strong card so hitting will increase your chance of winning the hand.";
        }
    } else if (correct == "D") {
        sentence = "You should Double Down on" + onTotal;
        if (UpIs(s, 2, 3))
            reason = "The Dealer has a fair chance of busting and you could double your winnings by Doubling Down.";
        else if (UpIs(s, 4, 6))
            reason = "The Dealer has a good chance of busting and you could double your winnings by Doubling Down.";
        if (hardTotal == 11) reason += " " + elevenNote;
        if (hardTotal == 10) reason += " " + tenNote;
    } else if (correct == "R") {
        sentence = "You should Surrender on" + onTotal;
        reason = "You have little chance of winning the hand so you might as well take advantage of this House Rule.";
    }
    return sentence + " " + reason;
}

// Step 6: logging mode lets the wrong play go ahead and records it.
void LogWrongPlay(Game& game, const Situation& s, const std::string& play, const std::optional<IndexAdvice>& index) {
    GameState& st = game.st;
    std::string line = ErrorLogLine(*s.hand, *s.up, play, st.round.CorrectPlay);
    if (index) line = line.substr(0, line.rfind('.')) + index->LogNote() + "\r\n";
    st.ErrorLogText += line;
    SetErrorLabel(game, st.round.CorrectPlay);
    if (st.table.Sounds == 1) game.view.PlaySoundToEnd("\\err.wav");
    if (s.kind != HandKind::Hard) game.view.Pause(500);
}

// Step 7, the two hard cases that pass without advice.
bool HardPassesUnjudged(const Situation& s, const std::string& correct) {
    if (s.kind != HandKind::Hard) return false;
    if (correct == "D" && s.hand->Count() > 2) return true;
    return correct != "S" && correct != "H" && correct != "D" && correct != "R";
}

std::string TrainingLogLine(const Situation& s) {
    std::string line = "P-";
    for (const auto& card : s.hand->Cards()) line += card->Name + "|";
    return line + " vs D-" + s.upName;
}

std::string AdviceFor(const Game& game, const Situation& s, const std::string& play, const std::string& correct,
                      bool refused) {
    switch (s.kind) {
        case HandKind::Soft:
            return SoftAdvice(s, play, correct);
        case HandKind::Pair:
            return PairAdvice(game, s, play, correct, refused);
        case HandKind::Hard:
            break;
    }
    return HardAdvice(s, play, correct);
}

bool IsPlayLetter(const std::string& text) {
    return text == "S" || text == "H" || text == "D" || text == "P" || text == "R";
}

}  // namespace

bool PlayAllowedByRules(const HouseRules& rules, const cHand& hand, int32_t handCount, const std::string& code) {
    const std::optional<Play> play = code == "Ds" || code == "Dh"   ? std::optional(Play::Double)
                                     : code == "Ps" || code == "Ph" ? std::optional(Play::Split)
                                     : code == "Rs" || code == "Rh" ? std::optional(Play::Surrender)
                                                                    : std::nullopt;
    return !play || Allows(rules, ShapeOf(hand, handCount), *play);
}

bool DrillPlayPossible(const Game& game, const cHand& hand, const std::string& code) {
    return PlayAllowedByRules(game.st.rules, hand, 1, code);
}

DrillJudgement JudgeDrillPlay(const Game& game, const cHand& hand, const cCard& up, const std::string& play) {
    Situation s = DescribeHand(hand, up, game.st.rules.splitByValue);
    s.drill = true;
    DrillJudgement j;
    j.table = s.kind == HandKind::Soft   ? DrillTable::Soft
              : s.kind == HandKind::Pair ? DrillTable::Pairs
                                         : DrillTable::Hard;
    j.code = TableCode(game, s);
    // A cell never loaded or cleared reads as the editor shows it.
    if (j.code.empty()) j.code = "S";
    j.row = s.row;
    j.column = s.column;
    const bool refused = IsPreferredCode(j.code) && !DrillPlayPossible(game, hand, j.code);
    j.correctPlay = Resolve(s, j.code, refused);
    if (!IsPlayLetter(j.correctPlay)) {
        // A text no rule resolves names no play: the hand cannot be missed.
        j.right = true;
        j.unresolved = true;
        j.advice = "The strategy's cell for this hand holds \"" + j.code +
                   "\", which names no play, so any play counts as right.";
        return j;
    }
    j.right = play == j.correctPlay;
    if (!j.right) j.advice = AdviceFor(game, s, play, j.correctPlay, refused);
    return j;
}

bool CheckPlay(Game& game, const std::string& play, bool silent) {
    GameState& st = game.st;
    if (st.round.AutoDealing) return true;
    st.round.CorrectPlay.clear();
    if (st.round.SkipAdviceOnce) {
        st.round.SkipAdviceOnce = false;
        return true;
    }
    if (st.options.BasicStrategy.empty()) return true;

    bool result = false;
    const ProcedureScope marked("frmMain.CheckPlay");
    Situation s = DescribeHand(game);
    st.round.CorrectPlay = Resolve(game, s, TableCode(game, s));
    // Counting, a play the count changes is judged by its index play.
    const std::optional<IndexAdvice> index = IndexAdviceFor(game, *s.hand, *s.up, st.round.CorrectPlay,
                                                            st.round.PlayerHands ? st.round.PlayerHands->Count() : 1);
    if (index) st.round.CorrectPlay = index->play;

    if (play == st.round.CorrectPlay) {
        result = true;
    } else if (st.options.LoggingMode) {
        st.round.SkipAdviceOnce = true;
        result = true;
        LogWrongPlay(game, s, play, index);
    } else if (!index && HardPassesUnjudged(s, st.round.CorrectPlay)) {
        result = true;
    } else {
        std::string advice =
            index ? index->Sentence() : AdviceFor(game, s, play, st.round.CorrectPlay, st.round.PlayRefused);
        if (st.options.ShowPlayValues) {
            const std::string values = analysis::PlayValuesText(st);
            if (!values.empty()) advice += "\r\n\r\n" + values;
        }
        if (!silent) game.ShowMessage(advice, true);
        st.round.SkipAdviceOnce = true;
    }

    if (st.TrainingLog) st.TrainingLog->Add(TrainingLogLine(s));
    st.round.PlayRefused = false;
    return result;
}

void SetShowPlayValues(Game& game, bool show) {
    game.st.options.ShowPlayValues = show;
    const ProcedureScope marked("frmMain.ShowPlayValues");
    SaveSettingOf(game, &GameState::Options::ShowPlayValues, game.st.ProgramSettings);
}

}  // namespace vd
