#include "engine/training/IndexAdvice.h"

#include <filesystem>
#include <map>
#include <system_error>

#include "engine/analysis/GameInPlay.h"
#include "engine/core/Game.h"
#include "engine/core/cCard.h"
#include "engine/core/cDeck.h"
#include "engine/core/cHand.h"
#include "engine/counting/CountingPaths.h"
#include "engine/counting/CountingSystem.h"
#include "engine/training/ErrorLogging.h"

namespace vd {

namespace {

using analysis::HandKind;
using analysis::IndexHand;

int RankOf(const cCard& card) { return card.Value >= 10 ? analysis::kTen : card.Value - 1; }

// The rows of the index table the hand belongs to: its pair row first, then its total's.
std::vector<IndexHand> RowsOf(const Game& game, const cHand& hand, int handCount) {
    std::vector<IndexHand> rows;
    const auto& cards = hand.Cards();
    if (cards.size() == 2 && cards[0]->Value == cards[1]->Value &&
        (cards[0]->Name == cards[1]->Name || game.st.rules.splitByValue) && handCount <= game.st.rules.maxSplits)
        rows.push_back({HandKind::Pair, RankOf(*cards[0])});
    const bool soft = hand.SoftTotal() != 0 && hand.SoftTotal() <= 21 && hand.SoftTotal() != hand.HardTotal();
    rows.push_back(soft ? IndexHand{HandKind::Soft, hand.SoftTotal()} : IndexHand{HandKind::Hard, hand.HardTotal()});
    return rows;
}

std::string PreferredCode(const std::string& letter) {
    if (letter == "D") return "Dh";
    if (letter == "P") return "Ph";
    if (letter == "R") return "Rh";
    return letter;
}

struct CachedTable {
    std::filesystem::file_time_type written;
    IndexPlaysTable table;
};

}  // namespace

int CountForIndexPlays(const Game& game) {
    const GameState& st = game.st;
    if (!IsBalanced(st.options.CountValues)) return st.RunningCount;
    const int cardsLeft =
        st.Shoe ? static_cast<int>(st.Shoe->CardsRemaining()) : 52 * std::max<int>(1, st.table.NumDecks);
    return RoundHalfEven(st.RunningCount / RemainingDecks(cardsLeft));
}

std::string CountWords(int count, bool trueCount) {
    return std::string(trueCount ? "true" : "running") + " count of " + (count > 0 ? "+" : "") + std::to_string(count);
}

const IndexPlaysTable* IndexPlaysInForce(const Game& game, std::string* why) {
    static std::map<std::filesystem::path, CachedTable> cache;
    const GameState& st = game.st;
    auto refuse = [&](const std::string& reason) -> const IndexPlaysTable* {
        if (why) *why = reason;
        return nullptr;
    };
    if (!st.options.CountingMode || st.options.CountingSystem.empty()) return refuse("No counting system is in use.");
    const std::filesystem::path file = IndexPlaysPathFor(NativePath(game, st.options.CountingSystem));
    std::error_code error;
    const auto written = std::filesystem::last_write_time(file, error);
    if (error) return refuse("The counting system has no index plays file (" + file.filename().string() + ").");
    auto found = cache.find(file);
    if (found == cache.end() || found->second.written != written) {
        try {
            cache[file] = CachedTable{written, ReadIndexPlaysFile(file)};
        } catch (const std::exception& problem) {
            cache.erase(file);
            return refuse(problem.what());
        }
        found = cache.find(file);
    }
    const IndexPlaysTable& table = found->second.table;
    if (table.decks != st.table.NumDecks)
        return refuse("The index plays were worked out for " + std::to_string(table.decks) + " decks, not " +
                      std::to_string(st.table.NumDecks) + ".");
    if (table.rules != RulesSummary(analysis::RulesInForce(st)))
        return refuse("The index plays were worked out for other house rules (" + table.rules + ").");
    return &table;
}

std::optional<std::string> PlayLetter(analysis::IndexAction action) {
    switch (action) {
        case analysis::IndexAction::Stand:
            return "S";
        case analysis::IndexAction::Hit:
            return "H";
        case analysis::IndexAction::Double:
            return "D";
        case analysis::IndexAction::Split:
            return "P";
        case analysis::IndexAction::Surrender:
            return "R";
        case analysis::IndexAction::Insure:
            break;
    }
    return std::nullopt;
}

std::string PlayWord(const std::string& letter) {
    const std::string caption = ErrorFlashCaption(letter);
    return caption.empty() ? letter : caption;
}

std::string IndexAdvice::Sentence() const {
    return "At a " + CountWords(count, trueCount) + " the index play is " + PlayWord(play) + "; basic strategy says " +
           PlayWord(basicPlay) + ".";
}

std::string IndexAdvice::LogNote() const {
    return " (the index play at a " + CountWords(count, trueCount) + "; basic strategy says " + PlayWord(basicPlay) +
           ").";
}

std::optional<IndexAdvice> IndexAdviceAt(const Game& game, const IndexPlaysTable& table, const cHand& hand,
                                         const cCard& up, const std::string& basicPlay, int handCount, int count,
                                         const PlayOpen& open) {
    for (const IndexHand& row : RowsOf(game, hand, handCount)) {
        // A pair that basic strategy splits is judged by its pair row alone.
        if (row.kind != HandKind::Pair && basicPlay == "P") break;
        const auto index = analysis::IndexPlayAt(table.plays, row, RankOf(up), count);
        if (!index) continue;
        const auto letter = PlayLetter(index->play);
        if (!letter || *letter == basicPlay) return std::nullopt;
        if (!open(PreferredCode(*letter))) return std::nullopt;
        return IndexAdvice{*letter, basicPlay, count, table.trueCount};
    }
    return std::nullopt;
}

std::optional<IndexAdvice> IndexAdviceFor(Game& game, const cHand& hand, const cCard& up, const std::string& basicPlay,
                                          int handCount) {
    const IndexPlaysTable* table = IndexPlaysInForce(game);
    if (!table) return std::nullopt;
    return IndexAdviceAt(game, *table, hand, up, basicPlay, handCount, CountForIndexPlays(game),
                         [&](const std::string& code) { return game.PlayPossible(code); });
}

}  // namespace vd
