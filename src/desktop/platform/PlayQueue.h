#pragma once
// The actions of a window (a flash card dealt, a drill hand played) as plays
// of their own, one at a time: in a dialog opened by a play of the table, a
// card then slides by timers of the dialog's event loop instead of jumping.
// Input that comes while one of its plays is paused waits its turn, so that
// nothing runs in the middle of a play; closing the window first plays the
// play under way to its end (hurried).
//
//   plays_.Run([this] { flash_->Flip(); ShowState(); });
//   ...
//   void done(int r) override { plays_.Finish(); QDialog::done(r); }

#include <deque>
#include <functional>
#include <memory>

#include "desktop/platform/PausablePlay.h"

namespace vd {

class PlayQueue {
public:
    PlayQueue() = default;
    ~PlayQueue();
    PlayQueue(const PlayQueue&) = delete;
    PlayQueue& operator=(const PlayQueue&) = delete;

    // Runs the action as a play now, or once the play under way and the
    // actions waiting before it are done. Where no play may start (another
    // window's play is paused, or the caller is itself part of a play at its
    // own level) it runs at once as plain code, its pauses returning at once.
    void Run(std::function<void()> action);
    // A play of this window has started and not yet ended.
    bool Busy() const { return busy_; }
    // Drops the waiting actions and plays the one under way to its end now.
    void Finish();

private:
    void Ended();

    std::deque<std::function<void()>> waiting_;
    PausablePlay::PlayId play_ = 0;  // the play under way, once Start has handed it back
    bool busy_ = false;
    uint64_t turn_ = 0;  // counts the plays started, to tell the one under way from one just ended
    // A play's end heard after the window has gone is not this window's business.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace vd
