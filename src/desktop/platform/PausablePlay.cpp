#include "desktop/platform/PausablePlay.h"

#include <sys/mman.h>
#include <ucontext.h>
#include <QCoreApplication>
#include <QThread>
#include <QTimer>

#include <cstdlib>
#include <memory>
#include <utility>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#define VD_ASAN_FIBERS 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VD_ASAN_FIBERS 1
#endif
#endif
#ifdef VD_ASAN_FIBERS
#include <sanitizer/common_interface_defs.h>
#endif

namespace vd::PausablePlay {

namespace {

// Room for the table's code and a question's dialog on top of it, also under
// the address sanitizer; the pages are only taken as they are touched.
constexpr size_t kStackBytes = size_t(16) << 20;
constexpr size_t kGuardBytes = 64 * 1024;

struct Play {
    size_t level = 0;  // 0 for a play of the table, 1 for a play begun in its dialog, ...
    ucontext_t caller{};
    ucontext_t self{};
    char* stack = nullptr;  // the usable stack, above its guard; kept for the next play of this level
    std::function<void()> body;
    std::function<void()> ended;
    PlayId id = 0;         // 0 while no play of this level is under way
    bool running = false;  // switched to and not paused (also while in a dialog, or under an inner play)
    bool finished = false;
    bool hurried = false;
    int loopLevel = 0;   // the event loops running when the play was last switched to
    uint64_t pause = 0;  // which pause a timer resumes; a stale timer resumes nothing
    // The caller's stack, for the sanitizer's bookkeeping of switched stacks.
    const void* callerBottom = nullptr;
    size_t callerSize = 0;
};

// The plays under way, the oldest first: each one above the first was begun
// inside the dialog of the one below it, which runs (waits in that dialog)
// while it lasts. Only the newest can be paused.
struct Plays {
    std::vector<std::unique_ptr<Play>> levels;
    size_t depth = 0;     // levels[0 .. depth) are under way
    uint64_t serial = 0;  // for ids of plays and of pauses alike, so none is ever used twice
    bool instant = false;
};

Plays& All() {
    static Plays plays;
    return plays;
}

Play* Newest() {
    Plays& plays = All();
    return plays.depth > 0 ? plays.levels[plays.depth - 1].get() : nullptr;
}

// The play whose stack the calling code is on: the newest, or, while that is
// paused, the one below it (whose dialog is running).
Play* Executing() {
    Plays& plays = All();
    for (size_t level = plays.depth; level > 0; --level)
        if (plays.levels[level - 1]->running) return plays.levels[level - 1].get();
    return nullptr;
}

int LoopLevel() { return QThread::currentThread()->loopLevel(); }

// --- switching stacks (told to the address sanitizer, which else takes the
// other stack's frames for overflows) -------------------------------------------

void* BeginSwitch(const void* bottom, size_t size, bool leavingForGood = false) {
#ifdef VD_ASAN_FIBERS
    void* fakeStack = nullptr;
    __sanitizer_start_switch_fiber(leavingForGood ? nullptr : &fakeStack, bottom, size);
    return fakeStack;
#else
    (void)bottom, (void)size, (void)leavingForGood;
    return nullptr;
#endif
}

void EndSwitch(void* fakeStack, const void** bottom, size_t* size) {
#ifdef VD_ASAN_FIBERS
    __sanitizer_finish_switch_fiber(fakeStack, bottom, size);
#else
    (void)fakeStack, (void)bottom, (void)size;
#endif
}

char* AllocateStack() {
    void* pages = mmap(nullptr, kStackBytes + kGuardBytes, PROT_READ | PROT_WRITE,
                       MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE | MAP_STACK, -1, 0);
    if (pages == MAP_FAILED) std::abort();
    // A play that runs off its stack stops at the guard instead of writing over memory.
    mprotect(pages, kGuardBytes, PROT_NONE);
    return static_cast<char*>(pages) + kGuardBytes;
}

void FinishAbove(const Play& play);

void RunBody() {
    Play& play = *Newest();  // the play being started is the newest
    EndSwitch(nullptr, &play.callerBottom, &play.callerSize);
    try {
        play.body();
    } catch (...) {
        // The play's own command reports its errors; nothing may leave this stack.
    }
    // A play begun in a dialog of this one and left paused ends first: its
    // caller's frames are on this stack.
    FinishAbove(play);
    play.finished = true;
    play.running = false;
    BeginSwitch(play.callerBottom, play.callerSize, true);
    setcontext(&play.caller);
}

// Goes on with the play from where it paused (or starts it), until it pauses
// again or ends.
void SwitchToPlay(Play& play) {
    play.loopLevel = LoopLevel();
    play.running = true;
    void* fakeStack = BeginSwitch(play.stack, kStackBytes);
    swapcontext(&play.caller, &play.self);
    EndSwitch(fakeStack, nullptr, nullptr);
    if (!play.finished) return;
    // A play ends only as the newest (see RunBody).
    --All().depth;
    play.id = 0;
    play.body = nullptr;
    std::function<void()> ended = std::move(play.ended);
    play.ended = nullptr;
    if (ended) ended();
}

// Plays the newest play, paused, a step on at once, hurried.
void HurryOn(Play& newest) {
    newest.hurried = true;
    SwitchToPlay(newest);
}

void FinishAbove(const Play& play) {
    for (Play* newest = Newest(); newest != nullptr && newest->level > play.level && !newest->running;
         newest = Newest())
        HurryOn(*newest);
}

void Resume(size_t level, uint64_t pause) {
    Plays& plays = All();
    if (level >= plays.depth) return;
    Play& play = *plays.levels[level];
    if (play.running || play.pause != pause) return;
    SwitchToPlay(play);
}

// Steps aside from the play until a timer brings it back.
void StepAside(Play& play, int32_t milliseconds) {
    const uint64_t pause = ++All().serial;
    play.pause = pause;
    const size_t level = play.level;
    QTimer::singleShot(milliseconds, Qt::PreciseTimer, QCoreApplication::instance(),
                       [level, pause] { Resume(level, pause); });
    play.running = false;
    void* fakeStack = BeginSwitch(play.callerBottom, play.callerSize);
    swapcontext(&play.self, &play.caller);
    EndSwitch(fakeStack, &play.callerBottom, &play.callerSize);
}

// The play may step aside: it is not hurried, and no event loop it began is running.
bool MayStepAside(const Play& play) {
    return !play.hurried && LoopLevel() == play.loopLevel && QCoreApplication::instance() != nullptr;
}

void StepAsideIfAllowed(int32_t milliseconds) {
    Play* play = Executing();
    if (play == nullptr || !MayStepAside(*play)) return;
    // Back at its own level with a play of its dialog still paused: that one
    // ends first, so that plays end newest first.
    FinishAbove(*play);
    StepAside(*play, milliseconds);
}

}  // namespace

bool MayStart() {
    const Play* below = Newest();
    return below == nullptr || (below->running && LoopLevel() > below->loopLevel);
}

PlayId Start(std::function<void()> body, std::function<void()> ended) {
    if (!MayStart()) return 0;
    Plays& plays = All();
    Play* below = Newest();
    if (plays.levels.size() == plays.depth) {
        plays.levels.push_back(std::make_unique<Play>());
        plays.levels.back()->level = plays.depth;
    }
    Play& play = *plays.levels[plays.depth];
    if (play.stack == nullptr) play.stack = AllocateStack();
    getcontext(&play.self);
    play.self.uc_stack.ss_sp = play.stack;
    play.self.uc_stack.ss_size = kStackBytes;
    play.self.uc_link = nullptr;
    makecontext(&play.self, RunBody, 0);
    play.body = std::move(body);
    play.ended = std::move(ended);
    play.id = ++plays.serial;
    play.running = false;
    play.finished = false;
    play.hurried = below != nullptr && below->hurried;
    ++plays.depth;
    const PlayId id = play.id;
    SwitchToPlay(play);
    return id;
}

bool Busy() { return All().depth > 0; }

bool OnPlayStack() { return Executing() != nullptr; }

void Pause(int32_t milliseconds) {
    if (milliseconds <= 0 || All().instant) return;
    StepAsideIfAllowed(milliseconds);
}

void Yield() { StepAsideIfAllowed(0); }

void Hurry() {
    Plays& plays = All();
    for (size_t level = 0; level < plays.depth; ++level) plays.levels[level]->hurried = true;
    Play* newest = Newest();
    if (newest != nullptr && !newest->running) {
        const size_t level = newest->level;
        const uint64_t pause = newest->pause;
        QTimer::singleShot(0, QCoreApplication::instance(), [level, pause] { Resume(level, pause); });
    }
}

void FinishNow() {
    Plays& plays = All();
    for (size_t level = 0; level < plays.depth; ++level) plays.levels[level]->hurried = true;
    // A play that is running now (this is called from inside it) finishes by itself.
    for (Play* newest = Newest(); newest != nullptr && !newest->running; newest = Newest()) HurryOn(*newest);
}

void Finish(PlayId id) {
    Plays& plays = All();
    size_t level = 0;
    while (level < plays.depth && plays.levels[level]->id != id) ++level;
    if (id == 0 || level == plays.depth) return;
    for (size_t above = level; above < plays.depth; ++above) plays.levels[above]->hurried = true;
    while (level < plays.depth && plays.levels[level]->id == id) {
        Play& newest = *Newest();
        if (newest.running) return;  // the caller runs inside it: it goes on hurried by itself
        HurryOn(newest);
    }
}

void SetInstant(bool instant) { All().instant = instant; }

}  // namespace vd::PausablePlay
