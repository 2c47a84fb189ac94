// The marks of the procedures running, and which of them a failure left.
#include "engine/core/ErrorBoundary.h"

#include <exception>

namespace vd {

namespace {

// The failure being passed up on this thread: the first marked procedure it
// left. Work that goes on normally (a procedure entered or left with no
// failure in flight) shows that any failure before it was dealt with.
thread_local FailedProcedure failed;

bool NoFailureInFlight() { return std::uncaught_exceptions() == 0; }

}  // namespace

VerdelleError ObjectNotSet(std::source_location where) {
    return VerdelleError(ErrorNumber::ObjectNotSet, "Object variable or With block variable not set", where);
}

ProcedureScope::ProcedureScope(std::string_view procedure, std::source_location where)
    : procedure_(procedure), line_(static_cast<int>(where.line())), uncaughtAtEntry_(std::uncaught_exceptions()) {
    if (NoFailureInFlight()) failed = {};
}

ProcedureScope::~ProcedureScope() {
    if (std::uncaught_exceptions() > uncaughtAtEntry_) {
        // Left by a failure: the innermost procedure it leaves is the one named.
        if (failed.procedure.empty()) failed = {procedure_, line_};
    } else if (NoFailureInFlight()) {
        failed = {};
    }
}

FailedProcedure TakeFailedProcedure() {
    const FailedProcedure taken = failed;
    failed = {};
    return taken;
}

void RestoreFailedProcedure(const FailedProcedure& restored) { failed = restored; }

}  // namespace vd
