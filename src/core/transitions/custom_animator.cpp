/*
 * Starts transitions as routines on a host and keeps their handles in a list, so a later call with
 * that list can stop them. The overloads without a list pass an empty one of their own, and so
 * stop nothing.
 */
#include "core/transitions/custom_animator.h"

#include "core/helpers/routine_ext.h"

namespace CustomAnimator {
namespace {

/// Keeps the transition alive for as long as it runs.
engine::Routine Run(AnyTransition transition, bool unscaledTime) {
    co_await transition->Run(unscaledTime);
}

}  // namespace

void Play(engine::Component& host, AnyTransition transition, bool unscaledTime) {
    Handles unused;
    Play(host, std::move(transition), unused, unscaledTime);
}

void Play(engine::Component& host, AnyTransition transition, Handles& handles, bool unscaledTime) {
    if (!host.Object().IsActive()) return;
    Stop(handles);
    handles.push_back(host.Start(Run(std::move(transition), unscaledTime)));
}

void Play(engine::Component& host, engine::Callback<> callback, bool unscaledTime,
          const std::vector<AnyTransition>& transitions) {
    Handles unused;
    Play(host, unused, std::move(callback), unscaledTime, transitions);
}

void Play(engine::Component& host, Handles& handles, engine::Callback<> callback, bool unscaledTime,
          const std::vector<AnyTransition>& transitions) {
    if (!host.Object().IsActive()) return;
    Stop(handles);
    float longest = 0;
    for (const AnyTransition& transition : transitions) {
        handles.push_back(host.Start(Run(transition, unscaledTime)));
        longest = std::max(longest, transition->Duration());
    }
    // The callback's handle joins the same channel, so stopping the channel cancels it too. With
    // durations of 0.2 and 0.5 the delay is 0.5 seconds, and with no transitions it is 0.
    handles.push_back(RoutineExt::StartDelayed(host, std::move(callback), longest, unscaledTime));
}

void Stop(Handles& handles) {
    // The list is emptied before the first handle stops, so the loop works on its own copy.
    for (engine::RoutineHandle& handle : std::exchange(handles, {})) handle.Stop();
}

}  // namespace CustomAnimator
