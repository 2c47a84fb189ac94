#include "engine/players/BalanceHistory.h"

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <sstream>
#include <stdexcept>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/core/AtomicFile.h"
#include "engine/core/Game.h"
#include "engine/core/RegularFile.h"
#include "engine/core/cChips.h"

namespace vd {

namespace {

bool ParseWhole(const std::string& text, int64_t& number) {
    if (text.empty()) return false;
    size_t used = 0;
    try {
        number = std::stoll(text, &used);
    } catch (...) {
        return false;
    }
    return used == text.size();
}

// The history as the next write builds on it. A history that cannot be read
// is not written over: that would lose every session it holds.
std::vector<BalancePoint> HistoryToExtend(const std::filesystem::path& file) {
    std::string problem;
    std::vector<BalancePoint> history = ReadBalanceHistory(file, problem);
    if (!problem.empty()) throw std::runtime_error(problem + "; it was left unchanged");
    return history;
}

// Opens the history for the kind of access asked; a history that is not a
// regular file is refused, naming it. Missing gives -1 with no exception.
int OpenHistory(const std::filesystem::path& file, int flags) {
    std::string problem;
    bool missing = false;
    const int fd = OpenRegularFile(file, flags, "balance history", problem, missing);
    if (fd < 0 && !missing) throw std::runtime_error(problem + "; it was left unchanged");
    return fd;
}

// The last `length` bytes of an open file (all of it when shorter).
std::string ReadTail(int fd, off_t length) {
    struct stat info {};
    if (fstat(fd, &info) != 0) return {};
    const off_t tail = std::min(info.st_size, length);
    std::string text(static_cast<size_t>(tail), '\0');
    const ssize_t got = pread(fd, text.data(), text.size(), info.st_size - tail);
    text.resize(got > 0 ? static_cast<size_t>(got) : 0);
    return text;
}

}  // namespace

std::filesystem::path BalanceHistoryPath(const std::filesystem::path& playerFile) {
    std::filesystem::path history = playerFile;
    history.replace_extension(".history");
    return history;
}

std::string FormatBalanceLine(const BalancePoint& point) {
    std::tm local{};
    const std::tm* converted = std::localtime(&point.time);
    if (converted) local = *converted;
    char when[32];
    std::strftime(when, sizeof when, "%Y-%m-%d %H:%M:%S", &local);
    return std::string(when) + "," + std::to_string(point.hands) + "," + std::to_string(point.balance);
}

bool ParseBalanceLine(const std::string& line, BalancePoint& point) {
    std::string text = line;
    while (!text.empty() && (text.back() == '\r' || text.back() == ' ')) text.pop_back();
    const size_t firstComma = text.find(',');
    const size_t secondComma = firstComma == std::string::npos ? std::string::npos : text.find(',', firstComma + 1);
    if (secondComma == std::string::npos) return false;
    std::tm local{};
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    char rest = 0;
    const std::string when = text.substr(0, firstComma);
    if (std::sscanf(when.c_str(), "%d-%d-%d %d:%d:%d%c", &year, &month, &day, &hour, &minute, &second, &rest) != 6)
        return false;
    local.tm_year = year - 1900;
    local.tm_mon = month - 1;
    local.tm_mday = day;
    local.tm_hour = hour;
    local.tm_min = minute;
    local.tm_sec = second;
    local.tm_isdst = -1;
    const std::time_t time = std::mktime(&local);
    if (time == static_cast<std::time_t>(-1)) return false;
    BalancePoint read;
    read.time = time;
    if (!ParseWhole(text.substr(firstComma + 1, secondComma - firstComma - 1), read.hands)) return false;
    if (!ParseWhole(text.substr(secondComma + 1), read.balance)) return false;
    point = read;
    return true;
}

std::vector<BalancePoint> ReadBalanceHistory(const std::filesystem::path& file, std::string& problem) {
    std::vector<BalancePoint> history;
    const FileContents read = ReadRegularFile(file, kMaxBalanceHistoryBytes, "balance history");
    problem = read.problem;
    std::istringstream in(read.bytes);
    std::string line;
    while (std::getline(in, line)) {
        BalancePoint point;
        if (ParseBalanceLine(line, point)) history.push_back(point);
    }
    return history;
}

std::vector<BalancePoint> ReadBalanceHistory(const std::filesystem::path& file) {
    std::string ignored;
    return ReadBalanceHistory(file, ignored);
}

void AppendBalanceLine(const std::filesystem::path& file, const BalancePoint& point) {
    // One line added at the end: a hand costs the same however long the
    // history is. A line cut short by a crash is passed over when read.
    const int fd = OpenHistory(file, O_RDWR | O_APPEND);
    if (fd < 0) {
        WriteFileAtomically(file, FormatBalanceLine(point) + "\r\n");
        return;
    }
    const std::string last = ReadTail(fd, 1);
    const std::string text = (last.empty() || last == "\n" ? "" : "\r\n") + FormatBalanceLine(point) + "\r\n";
    const bool written = write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    const bool closed = close(fd) == 0;
    if (!written || !closed)
        throw std::runtime_error("The balance history " + file.string() + " could not be written.");
}

void WriteBalanceHistory(const std::filesystem::path& file, const std::vector<BalancePoint>& history) {
    std::string text;
    for (const BalancePoint& point : history) text += FormatBalanceLine(point) + "\r\n";
    WriteFileAtomically(file, text);
}

bool IsPlayLine(const std::vector<BalancePoint>& history, size_t index) {
    return index > 0 && index < history.size() && history[index].hands > history[index - 1].hands;
}

BalanceRecord RecordFor(const std::vector<BalancePoint>& recent, const BalancePoint& now, bool moneyOnTable) {
    if (recent.empty()) return BalanceRecord::AddLine;
    const BalancePoint& last = recent.back();
    if (now.hands != last.hands) return BalanceRecord::AddLine;
    if (now.balance == last.balance || moneyOnTable) return BalanceRecord::Nothing;
    // Money that settles after its hand was counted belongs to that hand.
    return IsPlayLine(recent, recent.size() - 1) ? BalanceRecord::ReplaceLast : BalanceRecord::AddLine;
}

std::vector<BalancePoint> WithResult(std::vector<BalancePoint> history, const BalancePoint& now, bool moneyOnTable) {
    switch (RecordFor(history, now, moneyOnTable)) {
        case BalanceRecord::Nothing:
            break;
        case BalanceRecord::AddLine:
            history.push_back(now);
            break;
        case BalanceRecord::ReplaceLast:
            history.back() = now;
            break;
    }
    return history;
}

std::vector<BalancePoint> ReadLastBalanceLines(const std::filesystem::path& file, size_t count) {
    const int fd = OpenHistory(file, O_RDONLY);
    if (fd < 0) return {};
    struct stat info {};
    const off_t size = fstat(fd, &info) == 0 ? info.st_size : 0;
    // A line is some thirty characters: the last few hundred hold enough of them.
    const off_t tail = std::min<off_t>(size, static_cast<off_t>(count) * 128 + 256);
    const std::string text = ReadTail(fd, tail);
    close(fd);
    std::vector<BalancePoint> lines;
    std::istringstream rest(text);
    std::string line;
    bool first = tail < size;  // the first line read may be cut
    while (std::getline(rest, line)) {
        BalancePoint point;
        if (!first && ParseBalanceLine(line, point)) lines.push_back(point);
        first = false;
    }
    if (lines.size() > count) lines.erase(lines.begin(), lines.end() - static_cast<std::ptrdiff_t>(count));
    return lines;
}

std::vector<BalancePoint> WithBalanceChange(std::vector<BalancePoint> history, const BalancePoint& now) {
    if (!history.empty() && history.back().balance == now.balance) return history;
    // Not a session, whatever its hands: it takes the hands of the line before.
    BalancePoint change = now;
    if (!history.empty()) change.hands = history.back().hands;
    history.push_back(change);
    return history;
}

std::optional<double> WinRatePer100Hands(const std::vector<BalancePoint>& history) {
    int64_t won = 0;
    int64_t hands = 0;
    for (size_t i = 1; i < history.size(); ++i) {
        if (!IsPlayLine(history, i)) continue;
        won += history[i].balance - history[i - 1].balance;
        hands += history[i].hands - history[i - 1].hands;
    }
    if (hands == 0) return std::nullopt;
    return 100.0 * static_cast<double>(won) / static_cast<double>(hands);
}

void RecordBalanceHistory(Game& game, int64_t hands, int64_t balance) {
    const GameState& st = game.st;
    if (!st.PlayerFile) return;
    // The chips on the felt are still the player's: a bet lies in the circle
    // until the hand is settled, and a won or pushed hand's chips may stay
    // there after it.
    const int64_t onFelt = (st.round.BettedChips ? st.round.BettedChips->TotalValue() : 0) +
                           (st.round.InsuranceChips ? st.round.InsuranceChips->TotalValue() : 0);
    const bool moneyOnTable = st.round.HandInProgress || onFelt > 0;
    const std::filesystem::path file = BalanceHistoryPath(st.PlayerFile->Path());
    const BalancePoint now{CurrentTime(), hands, balance + onFelt};
    switch (RecordFor(ReadLastBalanceLines(file, 2), now, moneyOnTable)) {
        case BalanceRecord::Nothing:
            return;
        case BalanceRecord::AddLine:
            AppendBalanceLine(file, now);
            return;
        case BalanceRecord::ReplaceLast:
            WriteBalanceHistory(file, WithResult(HistoryToExtend(file), now, moneyOnTable));
            return;
    }
}

void StartBalanceHistory(const std::filesystem::path& playerFile, std::time_t now, int64_t balance) {
    WriteBalanceHistory(BalanceHistoryPath(playerFile), {{now, 0, balance}});
}

void RecordBalanceChange(const std::filesystem::path& playerFile, std::time_t now, int64_t hands, int64_t balance) {
    const std::filesystem::path file = BalanceHistoryPath(playerFile);
    const std::vector<BalancePoint> history = HistoryToExtend(file);
    const std::vector<BalancePoint> changed = WithBalanceChange(history, {now, hands, balance});
    if (changed != history) WriteBalanceHistory(file, changed);
}

std::time_t CurrentTime() { return std::chrono::system_clock::to_time_t(std::chrono::system_clock::now()); }

}  // namespace vd
