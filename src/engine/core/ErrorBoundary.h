#pragma once
// Failures are caught at one place: the command of the player that ran the
// procedures (a button, a key, a menu item, a dialog command, a console
// line). Procedures do not catch their own failures; they mark themselves,
// so that the command's report names the innermost marked procedure the
// failure left, as the report has always named the procedure that failed.

#include <source_location>
#include <string_view>

#include "engine/core/ErrorReporter.h"
#include "engine/core/Game.h"

namespace vd {

// The failure of something the procedure needs that is not there (a hand, a
// card, a shoe): "throw ObjectNotSet();".
VerdelleError ObjectNotSet(std::source_location where = std::source_location::current());

// Marks the procedure running for the error report. The name must outlive
// the scope (a literal).
class ProcedureScope {
public:
    explicit ProcedureScope(std::string_view procedure, std::source_location where = std::source_location::current());
    ~ProcedureScope();
    ProcedureScope(const ProcedureScope&) = delete;
    ProcedureScope& operator=(const ProcedureScope&) = delete;

private:
    std::string_view procedure_;
    int line_;
    int uncaughtAtEntry_;
};

// The innermost marked procedure the failure in flight left, and the line of
// its mark; procedure empty when the failure left none.
struct FailedProcedure {
    std::string_view procedure;
    int line = 0;
};
// Takes the failed procedure (call from a catch block): it is told once.
FailedProcedure TakeFailedProcedure();
// Puts back a failed procedure taken before work that marks procedures of
// its own (undoing a failed deal) and then passes the failure on.
void RestoreFailedProcedure(const FailedProcedure& failed);

// Runs one command of the player. A failure anywhere in it ends the command
// and is reported once, here, under the procedure that failed (else under
// the command's name). False when the command failed.
template <class Command>
bool RunCommand(Game& game, std::string_view command, Command&& body,
                std::source_location where = std::source_location::current()) {
    try {
        const ProcedureScope marked(command, where);
        body();
        return true;
    } catch (...) {
        game.ReportCurrentException(command, where);
        return false;
    }
}

}  // namespace vd
