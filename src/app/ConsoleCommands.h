#pragma once
// The console's commands: one line of text in, engine calls out.

#include <deque>
#include <string>
#include <vector>

namespace vd {

class GameSession;

class ConsoleCommands {
public:
    struct Result {
        enum Kind { Ok, Error, Skip, Quit } kind = Ok;
        std::string reason;
    };

    ConsoleCommands(GameSession& game, std::deque<bool>& answers) : game_(game), answers_(answers) {}
    // What the table window does when it loads, without the window.
    void StartUp();
    // The table's closing step, at quit or the end of the input.
    void Close();
    Result Run(const std::string& line);
    // "state:" followed by Key=Value pairs.
    std::string StateLine() const;

private:
    Result Dispatch(const std::string& command, const std::vector<std::string>& args);
    void ReportTableFailure();
    Result Chip(const std::vector<std::string>& args);
    Result Key(const std::vector<std::string>& args);
    Result Action(const std::string& command, const std::vector<std::string>& args);
    Result Felt(const std::vector<std::string>& args);
    Result SideBetArea(const std::string& command, const std::vector<std::string>& args);
    Result Answer(const std::vector<std::string>& args);
    Result Stack(const std::vector<std::string>& args);
    Result Logging(const std::vector<std::string>& args);
    Result AutoTest(const std::vector<std::string>& args);

    GameSession& game_;
    std::deque<bool>& answers_;
};

}  // namespace vd
