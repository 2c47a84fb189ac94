#include "engine/training/IndexTable.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <stdexcept>

#include "engine/analysis/GameInPlay.h"
#include "engine/core/Game.h"
#include "engine/counting/CountingPaths.h"
#include "engine/counting/CountingSystem.h"
#include "engine/training/IndexAdvice.h"
#include "engine/training/IndexDrill.h"

namespace vd {

namespace {

using analysis::HandKind;
using analysis::IndexPlay;

bool Passes(const IndexPlay& play, IndexFilter filter) {
    switch (filter) {
        case IndexFilter::Hard:
            return play.hand.kind == HandKind::Hard;
        case IndexFilter::Soft:
            return play.hand.kind == HandKind::Soft;
        case IndexFilter::Pairs:
            return play.hand.kind == HandKind::Pair;
        case IndexFilter::Insurance:
            return play.hand.kind == HandKind::Insurance;
        case IndexFilter::MostValuable:
        case IndexFilter::All:
            break;
    }
    return true;
}

std::string Signed(int value) { return (value > 0 ? "+" : "") + std::to_string(value); }

std::string ActionWords(analysis::IndexAction action) {
    if (action == analysis::IndexAction::Insure) return "Insure";
    return PlayWord(PlayLetter(action).value_or("S"));
}

IndexRow RowOf(const IndexPlay& play) {
    IndexRow row;
    row.hand = IndexHandWords(play.hand);
    row.up = UpCardWords(play.up);
    row.index = Signed(play.index);
    row.play = ActionWords(play.play) + (play.Below() ? " below " + row.index : " at " + row.index + " and above");
    row.basic = play.hand.kind == HandKind::Insurance ? "No insurance" : ActionWords(play.basic);
    char gain[32];
    const auto written = std::to_chars(gain, gain + sizeof gain, play.gainPer100, std::chars_format::fixed, 4);
    row.gain = std::string(gain, written.ptr);
    row.source = play;
    return row;
}

}  // namespace

std::string FilterName(IndexFilter filter) {
    switch (filter) {
        case IndexFilter::MostValuable:
            return std::to_string(kMostValuablePlays) + " most valuable";
        case IndexFilter::All:
            return "All";
        case IndexFilter::Hard:
            return "Hard totals";
        case IndexFilter::Soft:
            return "Soft totals";
        case IndexFilter::Pairs:
            return "Pairs";
        case IndexFilter::Insurance:
            break;
    }
    return "Insurance";
}

std::optional<IndexFilter> ParseFilterWord(const std::string& word) {
    if (word == "top") return IndexFilter::MostValuable;
    if (word == "all") return IndexFilter::All;
    if (word == "hard") return IndexFilter::Hard;
    if (word == "soft") return IndexFilter::Soft;
    if (word == "pairs") return IndexFilter::Pairs;
    if (word == "insurance") return IndexFilter::Insurance;
    return std::nullopt;
}

std::vector<IndexRow> FilteredRows(const std::vector<IndexPlay>& plays, IndexFilter filter) {
    std::vector<IndexPlay> kept;
    for (const IndexPlay& play : plays)
        if (Passes(play, filter)) kept.push_back(play);
    std::stable_sort(kept.begin(), kept.end(),
                     [](const IndexPlay& a, const IndexPlay& b) { return a.gainPer100 > b.gainPer100; });
    if (filter == IndexFilter::MostValuable && kept.size() > static_cast<size_t>(kMostValuablePlays))
        kept.resize(kMostValuablePlays);
    std::vector<IndexRow> rows;
    for (const IndexPlay& play : kept) rows.push_back(RowOf(play));
    return rows;
}

std::optional<analysis::IndexRequest> IndexRequestInForce(const Game& game, std::string& why) {
    const GameState& st = game.st;
    if (!st.options.CountingMode || st.options.CountingSystem.empty()) {
        why = "No counting system is in use: choose one under Training > Card Counting.";
        return std::nullopt;
    }
    analysis::IndexRequest request;
    try {
        request.count = CountTagsOf(LoadCountingSystemFile(NativePath(game, st.options.CountingSystem).string()));
    } catch (const std::exception& problem) {
        why = problem.what();
        return std::nullopt;
    }
    request.rules = analysis::RulesInForce(st);
    request.decks = std::clamp<int>(st.table.NumDecks, 1, 8);
    return request;
}

std::optional<IndexPlaysTable> GenerateIndexPlaysInForce(const Game& game, const analysis::IndexProgress& progress,
                                                         std::stop_token stop) {
    std::string why;
    const auto request = IndexRequestInForce(game, why);
    if (!request) throw std::invalid_argument(why);
    const auto plays = analysis::GenerateIndices(*request, progress, stop);
    if (!plays) return std::nullopt;
    return SaveIndexPlays(game, *request, *plays);
}

IndexPlaysTable SaveIndexPlays(const Game& game, const analysis::IndexRequest& request,
                               const std::vector<analysis::IndexPlay>& plays) {
    const std::filesystem::path system = NativePath(game, game.st.options.CountingSystem);
    IndexPlaysTable table = IndexPlaysFor(request, plays);
    table.system = system.stem().string();
    WriteIndexPlaysFile(IndexPlaysPathFor(system), table);
    return table;
}

std::string IndexTableCaption(const Game& game) {
    std::string why;
    const IndexPlaysTable* table = IndexPlaysInForce(game, &why);
    if (!table) return why;
    return table->system + ", " + std::to_string(table->decks) + (table->decks == 1 ? " deck, " : " decks, ") +
           table->rules + (table->trueCount ? " (true counts)" : " (running counts)");
}

}  // namespace vd
