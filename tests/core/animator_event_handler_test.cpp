/*
 * Drives an Animator from Idle to Wave and back and records, one letter per call, which actions
 * AnimatorEventHandler runs. Actions hang either on events written into the clip or on watchers
 * for a point in a state or clip.
 */
#include "core/animation/animator_event_handler.h"

#include "engine/motion/animator.h"
#include "support/core_test.h"

namespace {

class AnimatorEvents : public CoreTest {
protected:
    AnimatorEvents() {
        engine::Content::Provide("test/wave", R"({"$type":"AnimationClip","length":1,
            "events":[{"time":0.1,"name":"Always"},{"time":0.1,"name":"Settled;0"},{"time":0.8,"name":"Settled;x"}]})");
        engine::Content::Provide("test/idle", R"({"$type":"AnimationClip","length":1,"loop":true})");
        LoadScene(R"([{"name":"Skin","components":{"AnimatorEventHandler":{},"Animator":{"controller":{
            "parameters":{"Waving":0},
            "layers":[{"states":[{"name":"Idle","clip":"test/idle"},{"name":"Wave","clip":"test/wave"}],
                       "transitions":[{"to":"Wave","when":"Waving","blend":0.3},{"to":"Idle","when":"!Waving","blend":0}]}]}}}}])");
    }

    AnimatorEventHandler& Handler() { return Get<AnimatorEventHandler>("Skin"); }
    // The mark is captured by value because the callback outlives this call, while trace is
    // reached through the fixture.
    engine::Callback<> Noting(char mark) {
        return {log, [this, mark] { trace += mark; }};
    }
    void WaveFor(double seconds) {
        Get<engine::Animator>("Skin").SetBool("Waving", true);
        Wait(seconds);
        Get<engine::Animator>("Skin").SetBool("Waving", false);
        // The way back to Idle has no blend, so a few frames are enough to leave Wave before the
        // trace is read.
        Frames(3);
    }

    std::string trace;
};

TEST_F(AnimatorEvents, AClipsEventsCallTheirActionsUnlessMarkedToWaitOutABlend) {
    Handler().AddCustomEvent("Always", Noting('a'));
    Handler().AddCustomEvent("Always", Noting('b'));
    Handler().AddCustomEvent("Settled", Noting('s'));
    WaveFor(1);
    // Always fires at 0.1, inside the blend of 0.3, and calls both actions in the order they were
    // added. Settled stands in the clip twice but adds a single s.
    EXPECT_EQ(trace, "abs");
    Handler().ResetEvents();
    WaveFor(1);
    EXPECT_EQ(trace, "abs");
}

TEST_F(AnimatorEvents, WhenLeftEarlyAStateWatcherGivesUpAndAClipWatcherWaits) {
    Handler().AddStateEvent("Wave", Noting('s'), 0.9f);
    Handler().AddStateEvent("Wave", Noting('S'), 0.9f, 0, true);
    Handler().AddClipEvent("wave", Noting('c'), 0.9f);
    Handler().AddClipEvent("wave", Noting('C'), 0.9f, 0, true);
    WaveFor(0.6);
    // Wave is left at 0.6, before the mark of 0.9. The watchers added with true run on leaving,
    // the others stay silent.
    EXPECT_EQ(trace, "SC");
    WaveFor(1.1);
    // This time 0.9 is passed. The clip watcher was still waiting and adds c, the state watcher is
    // gone, and S and C do not run again.
    EXPECT_EQ(trace, "SCc");
}

}  // namespace
