#include "desktop/platform/PlayQueue.h"

#include <utility>

namespace vd {

PlayQueue::~PlayQueue() { Finish(); }

void PlayQueue::Run(std::function<void()> action) {
    if (busy_) {
        waiting_.push_back(std::move(action));
        return;
    }
    if (!PausablePlay::MayStart()) {
        action();
        return;
    }
    busy_ = true;
    const uint64_t turn = ++turn_;
    std::weak_ptr<bool> alive = alive_;
    const PausablePlay::PlayId id = PausablePlay::Start(std::move(action), [this, alive] {
        if (!alive.expired()) Ended();
    });
    // A play that did not pause has ended (and perhaps brought on the next) by now.
    if (busy_ && turn_ == turn) play_ = id;
}

void PlayQueue::Ended() {
    busy_ = false;
    play_ = 0;
    if (waiting_.empty()) return;
    std::function<void()> next = std::move(waiting_.front());
    waiting_.pop_front();
    Run(std::move(next));
}

void PlayQueue::Finish() {
    waiting_.clear();
    if (play_ != 0) PausablePlay::Finish(play_);
}

}  // namespace vd
