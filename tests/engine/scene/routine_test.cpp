/*
 * Checks when routines run, wait and end, and what their handles tell about it. Small coroutines
 * that wait, call a function or run two others in turn are put together into each scenario and
 * started on one host probe. A shared counter records how far they got, and frames are advanced by
 * hand between the checks.
 */
#include "engine/scene/probe.h"
#include "engine/scene/routines.h"

namespace {

using namespace engine;

// The function is taken by value, so it lives in the coroutine's frame and is still there after
// the wait.
Routine After(Wait wait, std::function<void()> call) {
    co_await wait;
    call();
}

Routine AtOnce(std::function<void()> call) {
    call();
    // Makes this a coroutine although it never waits, so it can end inside Start.
    co_return;
}

Routine InTurn(Routine first, Routine second) {
    co_await std::move(first);
    co_await std::move(second);
}

class RoutineRules : public ProbeTest {
protected:
    std::function<void()> Count() {
        return [this] { ++count; };
    }

    // Made once the base fixture has registered the types, as members are initialised after base
    // classes.
    Probe& host = Make<Probe>("Host");
    int count = 0;
};

TEST_F(RoutineRules, OneThatEndsInsideItsStartLeavesAnEmptyHandle) {
    EXPECT_FALSE(host.Start(InTurn(AtOnce(Count()), AtOnce(Count()))));
    EXPECT_EQ(count, 2);

    // This one has to wait, so its handle holds until the frame in which it ends.
    const RoutineHandle waiting = host.Start(After(NextFrame{}, Count()));
    EXPECT_TRUE(waiting);
    Frames();
    EXPECT_FALSE(waiting);
}

TEST_F(RoutineRules, EachWaitLastsAsLongAsItShould) {
    struct Case {
        engine::Wait wait;
        float timeScale;
        int frames;
    };
    // Half a second takes 30 frames at full speed and 60 at half. Real seconds pass even at a
    // scale of zero, and at half speed a physics step comes only every second frame. A wait that
    // is already over still takes one frame.
    const Case cases[] = {
        {Seconds(0), 1, 1},
        {Seconds(0.5), 1, 30},
        {Seconds(0.5), 0.5, 60},
        {RealSeconds(0.5), 0, 30},
        {NextFrame{}, 0, 1},
        {NextPhysicsStep{}, 0.5, 2},
        {Until{[] { return true; }}, 1, 1},
        {EndOfFrame{}, 1, 1},
    };
    for (const auto& [wait, timeScale, frames] : cases) {
        SCOPED_TRACE(wait.index());
        Time::SetScale(timeScale);
        const RoutineHandle routine = host.Start(After(wait, Count()));
        // One frame short of the end the routine must still be waiting. For a case of one frame
        // this runs none.
        Frames(frames - 1);
        EXPECT_TRUE(routine);
        Frames();
        EXPECT_FALSE(routine);
    }
}

TEST_F(RoutineRules, OneThatStopsItselfRunsOnToItsNextWait) {
    RoutineHandle self;
    // Destroying the host comes last, since the other ways start their routines on it.
    const std::function<void()> ways[] = {
        [&] { self.Stop(); },
        [&] { host.StopAllRoutines(); },
        [&] { host.Object().SetActive(false), host.Object().SetActive(true); },
        [&] { DestroyNow(host.Object()); },
    };
    for (const auto& stop : ways) {
        count = 0;
        // The stop comes a frame later, when self already holds the handle. The first count
        // follows it without a wait and happens, while the second lies behind a wait and does not.
        self = host.Start(InTurn(After(NextFrame{}, stop), InTurn(AtOnce(Count()), After(NextFrame{}, Count()))));
        Frames(3);
        EXPECT_EQ(count, 1);
        EXPECT_EQ(Routines::Count(), 0);
    }
}

TEST_F(RoutineRules, TheyNeedAnActiveObjectButNotAnEnabledComponent) {
    host.SetEnabled(false);
    host.Start(After(NextFrame{}, Count()));
    Frames();
    EXPECT_EQ(count, 1);

    host.Object().SetActive(false);
    // On an inactive object Start refuses even a routine that would not wait, so its function is
    // never called.
    EXPECT_FALSE(host.Start(AtOnce(Count())));
    EXPECT_EQ(count, 1);
}

TEST_F(RoutineRules, AnExceptionEndsOnlyItsOwnRoutine) {
    host.Start(InTurn(After(NextFrame{}, [] { throw std::runtime_error("flat tyre"); }), AtOnce(Count())));
    host.Start(After(NextFrame{}, Count()));
    Frames(2);
    EXPECT_EQ(count, 1);
    EXPECT_EQ(log.Take("flat tyre"), 1);
}

TEST_F(RoutineRules, ASceneCanReloadItselfFromOneOfItsRoutines) {
    LoadScene(R"([{"name": "A", "components": {"Probe": {}}}])");
    const Ref<Probe> old = Get<Probe>("A");
    old->Start(After(NextFrame{}, [&] {
        Scenes::Load("scenes/test");
        // The old probe still answers after the load has been asked for, within the same routine.
        // The number must not reach the new probe of the same name, which is why it is zero below.
        old->SetNumber(1);
    }));
    Frames(2);
    EXPECT_FALSE(old);
    EXPECT_EQ(Get<Probe>("A").number, 0);
}

TEST_F(RoutineRules, ALongStallIsNotCaughtUp) {
    Frames();
    // Drops the entries of creation and start, so that only the long frame is measured.
    TakeJournal();
    runtime.Frame(30);
    EXPECT_LT(Time::Now(), 0.2);
    // A "Host.step " entry is ten characters long, so this leaves room for fewer than ten steps
    // from a frame of 30 seconds.
    EXPECT_LT(TakeJournal().size(), 100u);
}

}  // namespace
