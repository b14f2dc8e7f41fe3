#pragma once
#include <functional>
#include <memory>

#include "engine/scene/component.h"

/// A running routine that can tell how far it has come. Copies watch the same routine.
class TrackableRoutine {
public:
    enum class State { Waiting, Started, Ended };

    /// One that was stopped stays `Started`.
    State CurrentState() const { return *state; }
    engine::RoutineHandle& RunningRoutine() { return running; }
    /// Runs until the state is `Ended`.
    engine::Routine GetWaiterForEnded() const;

    static TrackableRoutine Start(engine::Component& owner, engine::Routine routine);

private:
    std::shared_ptr<State> state = std::make_shared<State>(State::Waiting);
    engine::RoutineHandle running;
};

namespace RoutineExt {

/// Stops the routine that `handle` holds, if any, and empties it.
void Stop(engine::RoutineHandle& handle);
/// Starts `routine` in the place of the one that `handle` holds.
void Restart(engine::RoutineHandle& handle, engine::Component& owner, engine::Routine routine);

/// Without a delay above zero, `action` runs in the routine's first step.
engine::Routine DelayedAction(std::function<void()> action, float delay, bool realtime = false);
engine::RoutineHandle StartDelayed(engine::Component& owner, std::function<void()> action, float delay,
                                   bool realtime = false);
/// With no frames to wait, `action` runs inside the call.
engine::RoutineHandle StartAfterFrames(engine::Component& owner, std::function<void()> action, int frames);

/// Steps both routines once a frame, and ends one frame after both have. They may only wait for the next frame or for
/// the end of this one; any other wait throws `std::logic_error`.
engine::Routine Parallel(engine::Routine first, engine::Routine second);

}  // namespace RoutineExt
