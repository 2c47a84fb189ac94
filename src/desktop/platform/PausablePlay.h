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
//
// Plays nest: a play that opens a dialog waits in the dialog's event loop,
// and an action of that dialog (a flash card dealt) may start a play of its
// own on top. The inner play pauses by the dialog's loop; the outer one stays
// where it is until the dialog closes. Plays end in the order opposite to
// their start: a play that goes on at its own level (its dialog closed)
// first plays to their end the plays begun inside it. All on the thread of
// the application.

#include <cstdint>
#include <functional>

namespace vd::PausablePlay {

// Names one play for as long as it runs; never 0, never used twice.
using PlayId = uint64_t;

// Runs play until it ends or pauses; `ended` runs on the caller's side once
// the play is over (from Start itself, or from the timer that resumed it).
// A play starts when none is under way, or on top of the running play from
// inside an event loop that play began (a dialog's). Anywhere else (a play
// is paused, or the caller is the running play at its own level) nothing
// starts and the answer is 0.
PlayId Start(std::function<void()> play, std::function<void()> ended);
// Start would start a play from here.
bool MayStart();

// A play has started and not yet ended.
bool Busy();
// The code calling runs as part of a play (at any depth, dialogs included).
bool OnPlayStack();

// A pause of the play. Returns at once outside a play, while the play is
// hurried, in instant mode, or inside an event loop the play itself began (a
// question's dialog): the play can only step aside from its own level.
void Pause(int32_t milliseconds);
// Lets the event loop run once, even for no time at all (a long run of plays
// that must stay stoppable).
void Yield();

// Every play's pauses end at once from now on; a play paused now goes on at
// once. Plays started inside a hurried play are hurried too.
void Hurry();
// Plays every paused play to its end now (hurried), before its window goes.
void FinishNow();
// The same for one play and the plays begun inside it: nothing of them is
// left paused when this returns (unless the caller runs inside that play,
// which then goes on hurried by itself). A play already over is left alone.
void Finish(PlayId play);

// Every pause returns at once (tests that play whole rounds in one call).
void SetInstant(bool instant);

}  // namespace vd::PausablePlay
