#include "desktop/platform/PausablePlay.h"

#include <sys/mman.h>
#include <ucontext.h>
#include <QCoreApplication>
#include <QThread>
#include <QTimer>

#include <cstdlib>
#include <utility>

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
    ucontext_t caller{};
    ucontext_t self{};
    char* stack = nullptr;  // the usable stack, above its guard
    std::function<void()> body;
    std::function<void()> ended;
    bool busy = false;
    bool running = false;  // on its own stack now (not paused)
    bool finished = false;
    bool hurried = false;
    bool instant = false;
    int loopLevel = 0;   // the event loops running when the play was last switched to
    uint64_t pause = 0;  // which pause a timer resumes; a stale timer resumes nothing
    // The caller's stack, for the sanitizer's bookkeeping of switched stacks.
    const void* callerBottom = nullptr;
    size_t callerSize = 0;
};

Play& Current() {
    static Play play;
    return play;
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

void RunBody() {
    Play& play = Current();
    EndSwitch(nullptr, &play.callerBottom, &play.callerSize);
    try {
        play.body();
    } catch (...) {
        // The play's own command reports its errors; nothing may leave this stack.
    }
    play.finished = true;
    play.running = false;
    BeginSwitch(play.callerBottom, play.callerSize, true);
    setcontext(&play.caller);
}

// Goes on with the play from where it paused (or starts it), until it pauses
// again or ends.
void SwitchToPlay() {
    Play& play = Current();
    play.loopLevel = LoopLevel();
    play.running = true;
    void* fakeStack = BeginSwitch(play.stack, kStackBytes);
    swapcontext(&play.caller, &play.self);
    EndSwitch(fakeStack, nullptr, nullptr);
    if (!play.finished) return;
    play.busy = false;
    play.body = nullptr;
    std::function<void()> ended = std::move(play.ended);
    play.ended = nullptr;
    if (ended) ended();
}

void Resume(uint64_t pause) {
    Play& play = Current();
    if (!play.busy || play.running || play.pause != pause) return;
    SwitchToPlay();
}

// Steps aside from the play until a timer brings it back.
void StepAside(int32_t milliseconds) {
    Play& play = Current();
    const uint64_t pause = ++play.pause;
    QTimer::singleShot(milliseconds, Qt::PreciseTimer, QCoreApplication::instance(), [pause] { Resume(pause); });
    play.running = false;
    void* fakeStack = BeginSwitch(play.callerBottom, play.callerSize);
    swapcontext(&play.self, &play.caller);
    EndSwitch(fakeStack, &play.callerBottom, &play.callerSize);
}

// The play may step aside: it runs, and no event loop it began is running.
bool MayStepAside() {
    const Play& play = Current();
    return play.running && !play.hurried && LoopLevel() == play.loopLevel && QCoreApplication::instance() != nullptr;
}

}  // namespace

void Start(std::function<void()> body, std::function<void()> ended) {
    Play& play = Current();
    if (play.busy) return;
    if (play.stack == nullptr) play.stack = AllocateStack();
    getcontext(&play.self);
    play.self.uc_stack.ss_sp = play.stack;
    play.self.uc_stack.ss_size = kStackBytes;
    play.self.uc_link = nullptr;
    makecontext(&play.self, RunBody, 0);
    play.body = std::move(body);
    play.ended = std::move(ended);
    play.busy = true;
    play.finished = false;
    play.hurried = false;
    SwitchToPlay();
}

bool Busy() { return Current().busy; }

bool OnPlayStack() { return Current().running; }

void Pause(int32_t milliseconds) {
    if (milliseconds <= 0 || Current().instant || !MayStepAside()) return;
    StepAside(milliseconds);
}

void Yield() {
    if (MayStepAside()) StepAside(0);
}

void Hurry() {
    Play& play = Current();
    if (!play.busy) return;
    play.hurried = true;
    if (!play.running) {
        const uint64_t pause = play.pause;
        QTimer::singleShot(0, QCoreApplication::instance(), [pause] { Resume(pause); });
    }
}

void FinishNow() {
    Play& play = Current();
    if (!play.busy) return;
    play.hurried = true;
    // A play that is running now (this is called from inside it) finishes by itself.
    if (!play.running) Resume(play.pause);
}

void SetInstant(bool instant) { Current().instant = instant; }

}  // namespace vd::PausablePlay
