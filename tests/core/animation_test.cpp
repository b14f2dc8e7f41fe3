/*
 * Plays movement, rotation, toggle and blink components in small scenes built from JSON and checks
 * where they are after a given time. Callbacks append to a string as they fire, so a single
 * comparison covers their order, their number and the moment playback ends. Components start by a
 * call or by their own settings, and the tests then advance frames or seconds.
 */
#include <fmt/core.h>

#include "core/animation/animated_movement.h"
#include "core/animation/animated_rotation.h"
#include "core/animation/blinker.h"
#include "core/animation/toggle_animations.h"
#include "engine/render/mesh_renderer.h"
#include "support/core_test.h"

using namespace testing;
using engine::Vec3;

namespace {

class Waypoints : public CoreTest {
protected:
    /// The waypoints "0", "1", … stand at x = 0, 1, …, each turned 10 degrees more than the last.
    AnimatedMovement& Load(int count, const std::string& fields) {
        std::string objects, names;
        for (int i = 0; i < count; ++i) {
            objects += fmt::format(R"({{"name":"{0}","position":[{0},0,0],"rotation":[0,{1},0]}},)", i, i * 10);
            names += fmt::format(R"({}"/{}")", i ? "," : "", i);
        }
        LoadScene(fmt::format(R"([{}{{"name":"Mover","components":{{"AnimatedMovement":
            {{"startMode":"Manual","waypoints":[{}],{}}}}}}}])",
                              objects, names, fields));
        return Get<AnimatedMovement>("Mover");
    }
};

TEST_F(Waypoints, EachKindOfLoopVisitsThemInItsOwnOrderOrStopsForWantOfThem) {
    struct Case {
        int count;
        bool firstIsSpecial;
        std::string_view loop, visits;
    };
    // The start at 0 is not reported. With a special first point the loops leave 0 out: ClosePath
    // goes from 3 to 1, and BackAndForth turns round at 1. Teleport jumps from 3 to 1 without
    // reporting it, so the next visit is 2. Where fewer than two points remain to loop over,
    // playback ends instead of running on the spot.
    for (const Case& c : std::initializer_list<Case>{
             {3, false, "Disabled", "12."},
             {3, false, "ClosePath", "1201201"},
             {4, true, "ClosePath", "1231231"},
             {4, true, "BackAndForth", "1232123"},
             {4, true, "Teleport", "1232323"},
             {1, false, "Disabled", "."},
             {1, false, "BackAndForth", "."},
             {1, true, "ClosePath", "."},
             {2, true, "Teleport", "1."},
         }) {
        SCOPED_TRACE(c.visits);
        auto& mover = Load(c.count, fmt::format(R"("firstPointIsSpecial":{},"playbackModule":
            {{"loopMode":"{}","durationMode":"TimeForSegment","duration":0.09}})",
                                                c.firstIsSpecial, c.loop));
        std::string visits;
        mover.CallbackModule().onWaypointReached.Add(
            log, [&] { visits += std::to_string(engine::RoundToInt(mover.Object().Position().x)); });
        mover.CallbackModule().onPlaybackEnded.Add(log, [&] { visits += '.'; });
        mover.Play();
        // 42 frames leave six for each segment of 0.09 seconds, enough for the seven visits of the
        // longest strings.
        Frames(7 * 6);
        EXPECT_EQ(visits, c.visits);
    }
}

TEST_F(Waypoints, ARestEatsIntoItsSegmentAndAPauseDoesNot) {
    auto& mover = Load(3, R"("playbackModule":{"duration":3,"smoothMode":"Disabled","delayBeforeStart":0.5})");
    mover.Play();
    Wait(0.4);
    EXPECT_EQ(mover.Object().Position().x, 0);
    mover.Pause();
    Wait(2);
    mover.UnPause();
    Wait(0.2);
    // Since Play() 0.4 + 0.2 = 0.6 seconds have run, 0.5 of them at rest, and x is already 0.6.
    // The mover catches up on its rest, while the two seconds under Pause() count for nothing.
    EXPECT_NEAR(mover.Object().Position().x, 0.6f, 1e-3f);
}

TEST_F(Waypoints, TheSpringKeepsToItsSpeedAndStillArrives) {
    auto& mover = Load(2, R"("playbackModule":{"duration":2,"durationMode":"Speed"})");
    Object("1").SetPosition({10, 0, 0});
    mover.Play();
    Wait(3);
    // At a speed of 2, three seconds allow at most 6 units. The lower bound of 5 leaves room for a
    // soft start. The whole 10 units need at least five seconds, and seven have passed at the last
    // check.
    EXPECT_THAT(mover.Object().Position().x, AllOf(Gt(5), Le(6)));
    Wait(4);
    EXPECT_FALSE(mover.IsPlaying());
}

TEST_F(Waypoints, ASegmentWithoutLengthTurnsAtOnceAndALostWaypointStopsIt) {
    auto& mover = Load(2, R"("followWaypointRotation":true)");
    // Both waypoints now share one place, so the segment has no length to divide by, and the mover
    // must take on the 10 degrees of waypoint 1 within a frame.
    Object("1").SetPosition(engine::Zero);
    mover.Play();
    Frames();
    EXPECT_THAT(mover.Object().EulerAngles(), IsAbout(Vec3(0, 10, 0)));
    EXPECT_TRUE(mover.IsPlaying());

    engine::DestroyNow(Object("1"));
    Frames(3);
    // One message over three frames shows that the mover stops, where one that went on would
    // complain each frame.
    EXPECT_EQ(log.Take("waypoints is gone"), 1);
}

using Animations = CoreTest;

TEST_F(Animations, ARotationTurnsAsItsModeSays) {
    for (const auto [mode, turns] : {std::pair{"ToSingle", "first 90 end"},
                                     {"ToLooped", "first 90 90 90 "},
                                     {"ToAndBackSingle", "first 90 0 end"},
                                     {"ToAndBackLooped", "first 90 0 90 "}}) {
        // A turn of 90 degrees takes one second either way, so both paces must leave the same
        // trace. In 3.5 seconds three quarter turns fit, with the fourth still under way.
        for (const auto pace : {R"("duration":1)", R"("durationMode":"Speed","duration":90)"}) {
            SCOPED_TRACE(std::string(mode) + pace);
            LoadScene(fmt::format(R"([{{"name":"Sign","components":{{"AnimatedRotation":
                {{"playbackModule":{{"rotationMode":"{}",{}}}}}}}}}])",
                                  mode, pace));
            auto& events = Get<AnimatedRotation>("Sign").CallbackModule();
            std::string trace;
            events.onFirstRotationStarted.Add(log, [&] { trace += "first "; });
            // The remainder folds a full turn of 360 into 0.
            events.onTargetReached.Add(
                log, [&] { trace += fmt::format("{} ", engine::RoundToInt(Object("Sign").EulerAngles().y) % 360); });
            events.onPlaybackEnded.Add(log, [&] { trace += "end"; });
            Wait(3.5);
            EXPECT_EQ(trace, turns);
        }
    }
}

TEST_F(Animations, AScaleTogglesAtOnceButAMoveOnlyWhenItHasArrived) {
    LoadScene(R"([{"name":"Shelf","position":[4,0,0]}, {"name":"Box","position":[1,0,0],"components":{
        "ScaleAnimation":{"target":".","executeOn":"OnCreation","delay":0.5,"fromScale":0.5,"toScale":2},
        "MoveAnimation":{"target":".","toTransform":"/Shelf"}}}])");
    auto& move = Get<MoveAnimation>("Box");
    move.Move(true);
    // Still inside the half second of delay: the scale already sits at fromScale and reports
    // itself toggled, while the move is under way and does not.
    Wait(0.4);
    EXPECT_THAT(Object("Box").LocalScale(), IsAbout(Vec3(0.5f)));
    EXPECT_TRUE(Get<ScaleAnimation>("Box").IsToggled());
    EXPECT_FALSE(move.IsToggled());
    Wait(1.2);
    EXPECT_THAT(Object("Box").LocalScale(), IsAbout(Vec3(2)));
    EXPECT_THAT(Object("Box").Position(), IsAbout(Vec3(4, 0, 0)));

    // Once toggled, the same call leads back to the start at x = 1, so the argument does not pick
    // the direction.
    move.Move(true);
    Wait(1.1);
    EXPECT_THAT(Object("Box").Position(), IsAbout(Vec3(1, 0, 0)));
}

TEST_F(Animations, AStoppedBlinkFinishesItsCycleAndStaysDark) {
    LoadScene(
        R"([{"name":"Tyre","components":{"MeshRenderer":{},"Blinker":{"blinkSettings":{"targetMeshRenderer":"."}}}}])");
    const auto glow = [this] { return Get<engine::MeshRenderer>("Tyre").GetMaterial().emission.g; };
    Get<Blinker>("Tyre").StartBlink();
    Wait(0.1);
    Get<Blinker>("Tyre").StopBlink();
    Wait(0.35);
    // 0.45 seconds after the start, and 0.35 after StopBlink(), the tyre still glows, so stopping
    // does not cut the cycle short.
    EXPECT_FLOAT_EQ(glow(), 0.5f);
    Wait(1.2);
    EXPECT_EQ(glow(), 0);
}

}  // namespace
