#pragma once
// Ports that record what the game asks of the screen, for tests. Questions
// are answered from a script (answers in order; No when the script is empty).

#include <deque>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/CardLibrary.h"
#include "engine/core/ErrorReporter.h"
#include "engine/core/EventLog.h"
#include "engine/core/TableView.h"

namespace vd::test {

// The lines a recorder keeps, written by the same event log the console and
// --events write, with the detail lines only tests look at.
struct RecordedLines {
    std::vector<std::string> events;
    EventLog log{[this](const std::string& line) { events.push_back(line); }, true};
};

// Every call of the game to the screen as one event line ("status:
// Playing...", "circle chips: 25 5", "cursor: felt hand", ...), through the
// event log's own formatter. Questions are answered from `answers`.
class RecordingTableView : public RecordedLines, public EventLogView {
public:
    RecordingTableView() : EventLogView(RecordedLines::log, nullptr) {
        answer = [this](const std::string&, const std::string&) {
            if (answers.empty()) return false;
            const bool yes = answers.front();
            answers.pop_front();
            return yes;
        };
    }
    RecordingTableView(const RecordingTableView&) = delete;
    RecordingTableView& operator=(const RecordingTableView&) = delete;

    std::deque<bool> answers;
    int32_t totalPause = 0;
    // The icon of every question asked, in order.
    std::vector<MessageIcon> questionIcons;
    bool AskYesNo(const std::string& title, const std::string& text, MessageIcon icon) override {
        questionIcons.push_back(icon);
        return EventLogView::AskYesNo(title, text, icon);
    }

    // The queries take texts as the game gives them: line breaks in them are
    // compared as the event lines write them (\\n).
    bool Has(const std::string& line) const {
        const std::string wanted = EventText(line);
        for (const auto& e : events)
            if (e == wanted) return true;
        return false;
    }
    bool HasPrefix(const std::string& prefix) const {
        const std::string wanted = EventText(prefix);
        for (const auto& e : events)
            if (e.rfind(wanted, 0) == 0) return true;
        return false;
    }
    std::string Last(const std::string& prefix) const {
        for (auto it = events.rbegin(); it != events.rend(); ++it)
            if (it->rfind(prefix, 0) == 0) return it->substr(prefix.size());
        return {};
    }
    int CountOf(const std::string& line) const {
        const std::string wanted = EventText(line);
        int n = 0;
        for (const auto& e : events) n += (e == wanted);
        return n;
    }

    void Pause(int32_t ms) override {
        totalPause += ms;
        EventLogView::Pause(ms);
    }
};

class RecordingCardLibrary : public CardLibrary {
public:
    std::vector<std::string> calls;
    int32_t initResult = 1;
    int32_t status[53] = {};
    bool failDeals = false;  // DealCard throws, as a lost drawing surface would
    // DealCard throws once this many cards are dealt (-1: never).
    int dealsBeforeFailure = -1;
    int dealt = 0;

    int32_t InitializeDeck(CardSurface) override {
        calls.push_back("init");
        return initResult;
    }
    void SetCurrentBack(int32_t b) override { calls.push_back("back " + std::to_string(b)); }
    void SetCardStatus(int32_t i, int32_t s) override {
        if (i >= 1 && i <= 52) status[i] = s;
        calls.push_back("status " + std::to_string(i) + " " + std::to_string(s));
    }
    void DrawCard(CardSurface surface, int32_t i, int32_t x, int32_t y) override {
        calls.push_back("draw " + std::to_string(static_cast<int>(surface)) + " " + std::to_string(i) + " " +
                        std::to_string(x) + " " + std::to_string(y));
    }
    void DealCard(CardSurface surface, int32_t i, int32_t x, int32_t y, CardOwner) override {
        if (failDeals || dealt == dealsBeforeFailure) throw std::runtime_error("the card surface is gone");
        ++dealt;
        calls.push_back("deal " + std::to_string(static_cast<int>(surface)) + " " + std::to_string(i) + " " +
                        std::to_string(x) + " " + std::to_string(y));
    }
    void DrawBack(CardSurface, int32_t b, int32_t x, int32_t y) override {
        calls.push_back("drawback " + std::to_string(b) + " " + std::to_string(x) + " " + std::to_string(y));
    }
};

class RecordingErrorReporter : public ErrorReporter {
public:
    std::vector<std::string> reports;
    void ShowReport(const std::string& report, const std::string&) override { reports.push_back(report); }
};

}  // namespace vd::test
