#pragma once
// A play at the table (a deal, a hit, the dealer's turn) runs on a stack of
// its own, so that its pauses are timers of the one event loop rather than
// event loops of their own:
//
//   PausablePlay::Start([&] { table.NewHand(); }, [&] { RunWaitingInput(); });
//   ...                              // inside the play:
//   PausablePlay::Pause(300);        // the window goes on; a timer resumes the play
//
// Start returns when the play ends or first pauses. While a play is paused the
// window paints, timers tick and input arrives; whoever receives input holds
// it (Busy) until the play has ended, so nothing runs in the middle of a play.
// One play runs at a time, on the thread of the application.

#include <cstdint>
#include <functional>

namespace vd::PausablePlay {

// Runs play until it ends or pauses; `ended` runs on the caller's side once
// the play is over (from Start itself, or from the timer that resumed it).
// Not while Busy().
void Start(std::function<void()> play, std::function<void()> ended);

// A play has started and not yet ended.
bool Busy();
// The code calling runs as part of the play (at any depth, dialogs included).
bool OnPlayStack();

// A pause of the play. Returns at once outside a play, while the play is
// hurried, in instant mode, or inside an event loop the play itself began (a
// question's dialog): the play can only step aside from its own level.
void Pause(int32_t milliseconds);
// Lets the event loop run once, even for no time at all (a long run of plays
// that must stay stoppable).
void Yield();

// The play's pauses end at once from now on; a play paused now goes on at once.
void Hurry();
// Plays the paused play to its end now (hurried), before its window goes.
void FinishNow();

// Every pause returns at once (tests that play whole rounds in one call).
void SetInstant(bool instant);

}  // namespace vd::PausablePlay
