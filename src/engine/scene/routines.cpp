/*
 * Keeps a run's routines and delayed calls in one schedule and advances them at three points: the
 * physics step, the frame and its end. `Start` files a routine and takes its first step at once;
 * later passes step those whose present wait is met. Components hold only weak handles, so the
 * schedule is what keeps a routine going between passes. Ended entries are marked first and erased
 * later, so a stop from inside a pass leaves the list's indices alone.
 */
#include "engine/scene/routines.h"

#include <algorithm>

#include "engine/scene/component.h"
#include "engine/scene/guard.h"

namespace engine {

struct RunningRoutine {
    Routine routine;
    Owner host;
    // Points into the coroutine frame of the innermost routine, so it must not be read once
    // `ended` is set.
    const Wait* wait = nullptr;
    double wakeAt = 0;    ///< On the clock of a timed wait.
    long waitedFrom = 0;  ///< The frame in which the wait began.
    bool stepping = false;
    bool ended = false;

    // A coroutine's frame cannot be destroyed while it is running. One stopped in mid-step is only
    // marked, and `Step` or `Holds` calls this again afterwards to free it.
    void End() {
        ended = true;
        if (!stepping) routine = {};
    }
};

namespace {

/// So that a wait of a whole number of frames does not take one more through rounding.
constexpr double TimeTolerance = 1e-6;

struct Invocation {
    Owner host;
    double dueAt = 0;
    long askedIn = 0;
    std::function<void()> call;
};

struct Schedule {
    std::vector<std::shared_ptr<RunningRoutine>> routines;
    std::vector<Invocation> invocations;
};

PerRun<Schedule> schedule;

void Step(RunningRoutine& running) {
    running.stepping = true;
    running.wait = nullptr;
    // A step that throws never assigns `wait`, so the routine ends as if it had finished.
    Guard("a routine", running.host, [&] { running.wait = running.routine.Step(); });
    running.stepping = false;
    if (!running.wait || running.ended) return running.End();

    running.waitedFrom = Time::FrameCount();
    if (const auto* wait = std::get_if<Seconds>(running.wait)) running.wakeAt = Time::Now() + wait->length;
    if (const auto* wait = std::get_if<RealSeconds>(running.wait)) running.wakeAt = Time::RealNow() + wait->length;
}

bool Holds(const Until& wait, RunningRoutine& running) {
    bool holds = false;
    running.stepping = true;
    const bool tested = Guard("a routine's condition", running.host, [&] { holds = wait.condition(); });
    running.stepping = false;
    if (!tested || running.ended) running.End();
    return holds && !running.ended;
}

bool IsDueThisFrame(RunningRoutine& running) {
    // A wait begun in frame 7 is first looked at in frame 8, even one of zero seconds. Two seconds
    // begun at 10 are due from 11.999999.
    if (running.waitedFrom == Time::FrameCount()) return false;
    const Wait& wait = *running.wait;
    if (std::holds_alternative<Seconds>(wait)) return !(Time::Now() < running.wakeAt - TimeTolerance);
    if (std::holds_alternative<RealSeconds>(wait)) return !(Time::RealNow() < running.wakeAt - TimeTolerance);
    if (const auto* until = std::get_if<Until>(&wait)) return Holds(*until, running);
    return std::holds_alternative<NextFrame>(wait);
}

/// Routines that start during the pass are left for the next.
template <class IsDue>
void Resume(IsDue isDue) {
    auto& routines = schedule->routines;
    // Goes by index, as a step may start a routine and grow the vector; the entry itself stays put
    // behind its `shared_ptr`.
    for (std::size_t i = 0, count = routines.size(); i < count; ++i) {
        RunningRoutine& running = *routines[i];
        if (!running.ended && isDue(running)) Step(running);
    }
}

template <class Kind>
bool WaitsFor(const RunningRoutine& running) {
    return std::holds_alternative<Kind>(*running.wait);
}

void RunDueInvocations() {
    auto& invocations = schedule->invocations;
    for (std::size_t i = 0; i < invocations.size(); ++i) {
        Invocation& invocation = invocations[i];
        if (invocation.askedIn == Time::FrameCount() || Time::Now() < invocation.dueAt - TimeTolerance) continue;
        // Taken out before the call, which may itself `Invoke` and so move the vector's elements.
        // The emptied host marks the entry as spent for the erasure below.
        const Owner host = std::exchange(invocation.host, {});
        const auto call = std::move(invocation.call);
        if (host.IsAlive()) Guard("a delayed call", host, call);
    }
    std::erase_if(invocations, [](const Invocation& invocation) { return !invocation.host.IsAlive(); });
}

Routine WaitWhileRunning(RoutineHandle handle) {
    while (handle) co_await NextFrame{};
}

}  // namespace

RoutineHandle::operator bool() const {
    const auto routine = running.lock();
    return routine && !routine->ended;
}

void RoutineHandle::Stop() {
    if (const auto routine = running.lock()) routine->End();
}

Routine RoutineHandle::Finish() const {
    return WaitWhileRunning(*this);
}

RoutineHandle Routines::Start(Component& host, Routine routine) {
    if (!host.IsAlive() || !host.Object().IsActive()) return {};

    const auto running = std::make_shared<RunningRoutine>();
    running->routine = std::move(routine);
    running->host = host;
    std::erase_if(host.routines, [](const RoutineHandle& handle) { return !handle; });
    // Filed with both host and schedule before the first step, so that a step which stops all of
    // its host's routines stops this one too.
    host.routines.emplace_back(running);
    schedule->routines.push_back(running);

    Step(*running);
    return running->ended ? RoutineHandle() : RoutineHandle(running);
}

void Routines::StopAll(Component& host) {
    for (RoutineHandle& handle : std::exchange(host.routines, {})) handle.Stop();
}

void Routines::Invoke(Component& host, float seconds, std::function<void()> call) {
    schedule->invocations.push_back({host, Time::Now() + seconds, Time::FrameCount(), std::move(call)});
}

void Routines::CancelInvokes(Component& host) {
    for (Invocation& invocation : schedule->invocations) {
        // Only marked, since a delayed call may cancel others while `RunDueInvocations` is looping
        // over them.
        if (invocation.host == Owner(host)) invocation.host = {};
    }
}

int Routines::Count() {
    return static_cast<int>(
        std::ranges::count_if(schedule->routines, [](const auto& running) { return !running->ended; }));
}

void Routines::ResumeForPhysicsStep() {
    Resume(WaitsFor<NextPhysicsStep>);
}

void Routines::ResumeForFrame() {
    RunDueInvocations();
    Resume(IsDueThisFrame);
}

void Routines::ResumeForEndOfFrame() {
    Resume(WaitsFor<EndOfFrame>);
    std::erase_if(schedule->routines, [](const auto& running) { return running->ended; });
}

}  // namespace engine
