/*
 * Wraps routines in other routines: to record how far one has come, to delay a call, or to run two
 * side by side. Start puts Track around the given routine, and Track writes each stage into a
 * state shared by pointer, which WaitForEnd polls. Stop and Restart work on a handle that the
 * caller keeps, so one handle stands for at most one current routine.
 */
#include "core/helpers/routine_ext.h"

#include <stdexcept>

using engine::Routine;

namespace {

using SharedState = std::shared_ptr<TrackableRoutine::State>;

Routine Track(Routine routine, SharedState state) {
    *state = TrackableRoutine::State::Started;
    // Ended is written only after this await returns, so a waiter goes on polling for as long as
    // the inner routine has not finished.
    co_await std::move(routine);
    *state = TrackableRoutine::State::Ended;
}

Routine WaitForEnd(SharedState state) {
    while (*state != TrackableRoutine::State::Ended) co_await engine::NextFrame{};
}

Routine AfterFrames(std::function<void()> action, int frames) {
    for (int frame = 0; frame < frames; ++frame) co_await engine::NextFrame{};
    action();
}

/// Returns whether the routine is still going.
bool StepOneFrame(Routine& routine) {
    // A null result means that the routine has finished. Otherwise only the kind of wait is
    // checked here; the waiting itself is done by the loop in Parallel.
    const engine::Wait* wait = routine.Step();
    if (wait && !std::holds_alternative<engine::NextFrame>(*wait) &&
        !std::holds_alternative<engine::EndOfFrame>(*wait)) {
        throw std::logic_error(
            "This kind of wait is not allowed in a parallel routine: only NextFrame and EndOfFrame can be used");
    }
    return wait != nullptr;
}

}  // namespace

Routine TrackableRoutine::GetWaiterForEnded() const {
    return WaitForEnd(state);
}

TrackableRoutine TrackableRoutine::Start(engine::Component& owner, Routine routine) {
    TrackableRoutine trackable;
    trackable.running = owner.Start(Track(std::move(routine), trackable.state));
    return trackable;
}

namespace RoutineExt {

void Stop(engine::RoutineHandle& handle) {
    // The handle is emptied before the old routine is stopped, so it no longer refers to that
    // routine while Stop runs.
    std::exchange(handle, {}).Stop();
}

void Restart(engine::RoutineHandle& handle, engine::Component& owner, Routine routine) {
    // The old routine is stopped before the new one takes its first step, which runs inside
    // owner.Start.
    Stop(handle);
    // A first step that ends the routine may already have put a successor into the handle.
    if (const engine::RoutineHandle started = owner.Start(std::move(routine))) handle = started;
}

Routine DelayedAction(std::function<void()> action, float delay, bool realtime) {
    if (delay > 0) {
        // Both arms are converted to Wait because the conditional operator needs one common type.
        co_await (realtime ? engine::Wait(engine::RealSeconds(delay)) : engine::Wait(engine::Seconds(delay)));
    }
    action();
}

engine::RoutineHandle StartDelayed(engine::Component& owner, std::function<void()> action, float delay, bool realtime) {
    return owner.Start(DelayedAction(std::move(action), delay, realtime));
}

engine::RoutineHandle StartAfterFrames(engine::Component& owner, std::function<void()> action, int frames) {
    return owner.Start(AfterFrames(std::move(action), frames));
}

Routine Parallel(Routine first, Routine second) {
    // With one routine missing, the other is awaited directly and not through StepOneFrame, so its
    // waits are not restricted. With both missing, this ends at once.
    if (!first || !second) {
        if (Routine& only = first ? first : second) co_await std::move(only);
        co_return;
    }
    // If first ends in its 1st step and second in its 3rd, the loop makes three passes and ends a
    // frame after the third. The short circuit keeps a finished routine from being stepped again.
    for (bool firstGoes = true, secondGoes = true; firstGoes || secondGoes;) {
        firstGoes = firstGoes && StepOneFrame(first);
        secondGoes = secondGoes && StepOneFrame(second);
        co_await engine::NextFrame{};
    }
}

}  // namespace RoutineExt
