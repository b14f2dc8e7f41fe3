/*
 * Plays transitions on a host object, runs the game frame by frame and compares what was written
 * with what each frame should give. `Probe` writes its values to `trace`, and the `note` callback
 * adds a marker to the same list, so one list shows both the values and their order. `Play` makes
 * the first update itself, so each count of steps starts inside that call. The last tests use the
 * real pose and colour transitions and read the objects instead.
 */
#include "core/transitions/custom_animator.h"
#include "core/transitions/material_transitions.h"
#include "core/transitions/transform_transitions.h"
#include "support/core_test.h"

using namespace testing;
using engine::Curve;
using engine::Vec3;
using enum CustomTransitionType;

namespace {

// Lies far outside the values that the probes write here, 0 to 4, so it cannot be taken for one.
constexpr float CalledBack = -99;

/// Notes what it is asked to write. Its curve is the identity, well beyond 0 and 1.
class Probe final : public CustomTransition {
public:
    // The curve hands the factor on unchanged from -4 to 4, so overshoot shows up in the trace. A
    // clamped or eased factor would be hidden by a shorter curve.
    Probe(std::vector<float>& trace, float duration, Callback callback, Type type)
        : CustomTransition(duration, Curve::Linear(-4, -4, 4, 4), callback, type), trace(trace) {}
    Probe(std::vector<float>& trace, Curve curve, Callback callback, Type type)
        : CustomTransition(curve, callback, type), trace(trace) {}

private:
    void UpdateLerp(float factor) const override { trace.push_back(factor); }
    void UpdateCurveBased(float value) const override { trace.push_back(value); }

    // Probes share the fixture's list, which has to outlive them.
    std::vector<float>& trace;
};

class Transitions : public CoreTest {
protected:
    // A sixteenth is exact in binary, so sums of steps land exactly on the end of a transition.
    static constexpr float Step = 1.f / 16;

    // `Play` updates at once with the length of the latest frame, so a frame of `Step` has to have
    // run before it.
    Transitions() { Steps(1); }

    void Steps(int count) {
        for (int i = 0; i < count; ++i) runtime.Frame(Step);
    }
    Probe Lerping(float steps, CustomTransitionType type = Linear) { return {trace, steps * Step, note, type}; }
    /// Its value counts the steps.
    Probe Curved(float steps, CustomTransitionType type = Linear) {
        // The line rises by 1 per step. Zero steps would give it no length, so that case uses a
        // curve with a single key instead.
        return {trace, steps > 0 ? Curve::Linear(0, 0, steps * Step, steps) : Curve({{0, 1}}), note, type};
    }

    engine::Component& host = Make<engine::Component>();
    std::vector<float> trace;
    engine::Callback<> note{log, [this] { trace.push_back(CalledBack); }};
    CustomAnimator::Handles handles;
};

TEST_F(Transitions, WriteAndCallBackOnTheExpectedFrames) {
    struct Case {
        std::string_view name;
        Probe transition;
        std::vector<float> eachFrame;  ///< The first is inside `Play`.
    };
    // With no duration, the time is past the end at once and the curve's last key, 4, is written.
    // A loop of 8/3 steps moves 3/8 a frame: it overshoots to 1.125 and then starts again at
    // exactly 0, without carrying the rest over. A ping-pong of 4 steps spends 2 on each leg, and
    // on a curve it turns at the middle, so values stop at 2 and never reach 4.
    for (const Case& c : std::initializer_list<Case>{
             {"once", Lerping(2), {0.5f, 1, CalledBack}},
             {"no time", Lerping(0), {4, CalledBack}},
             {"looping", Lerping(8.f / 3, Looping), {0.375f, 0.75f, 1.125f, 0, 0.375f}},
             {"ping-pong", Lerping(4, PingPong), {0.5f, 1, 0.5f, 0, 0.5f, 1}},
             {"curve once", Curved(2), {1, 2, CalledBack}},
             {"curve of one key", Curved(0), {CalledBack}},
             {"curve looping", Curved(2, Looping), {1, 2, 0, 1}},
             {"curve ping-pong plays half", Curved(4, PingPong), {1, 2, 1, 0, 1}},
         }) {
        SCOPED_TRACE(c.name);
        // Every case uses the same handles, so starting one ends a loop left over from the case
        // before. Its writes would otherwise mix with the new ones.
        CustomAnimator::Play(host, c.transition, handles);
        for (const float expected : c.eachFrame) {
            // Takes the list and leaves it empty, so each frame must add exactly one entry. The
            // callback therefore comes a frame after the last value.
            EXPECT_THAT(std::exchange(trace, {}), ElementsAre(FloatNear(expected, 1e-4f)));
            Steps(1);
        }
        if (c.eachFrame.back() == CalledBack) EXPECT_THAT(trace, IsEmpty());
        trace.clear();
    }
}

TEST_F(Transitions, ASequenceCallsBackAfterItsLongestUnlessItIsStopped) {
    int calls = 0;
    CustomAnimator::Play(host, Counting(calls), false, {});
    EXPECT_EQ(calls, 1);

    CustomAnimator::Play(host, Counting(calls), false, {Lerping(2), TransitionWait(5 * Step)});
    // `Play` counts as the first of the five steps, so these four end the wait. The callback
    // follows in the next frame.
    Steps(4);
    EXPECT_EQ(calls, 1);
    Steps(1);
    EXPECT_EQ(calls, 2);

    CustomAnimator::Play(host, handles, Counting(calls), false, {Lerping(3), Lerping(5)});
    // `Play` has already written once for each probe. Those values have to go before the check
    // that nothing follows the stop.
    trace.clear();
    CustomAnimator::Stop(handles);
    Steps(9);
    EXPECT_EQ(calls, 2);
    EXPECT_THAT(trace, IsEmpty());
}

TEST_F(Transitions, AnInactiveHostNeitherStartsNorStopsAnything) {
    CustomAnimator::Play(host, Lerping(2), handles);
    auto& hidden = Make<engine::Component>();
    hidden.Object().SetActive(false);
    // On an active host both of these would call back and would end the transition that holds the
    // handles. The trace below has room for neither.
    CustomAnimator::Play(hidden, Curved(0), handles);
    CustomAnimator::Play(hidden, handles, note, false, {});
    Steps(3);
    EXPECT_THAT(trace, ElementsAre(FloatEq(0.5f), FloatEq(1), CalledBack));
}

TEST_F(Transitions, OnlyAnUnscaledOneGoesOnWhileTheGameIsPaused) {
    engine::Time::SetScale(0);
    // Runs one frame at scale 0, so that the first update inside `Play` already sees no game time
    // passing.
    Steps(1);
    int scaled = 0, unscaled = 0;
    CustomAnimator::Play(host, TransitionWait(Step, Counting(scaled)));
    CustomAnimator::Play(host, TransitionWait(Step, Counting(unscaled)), true);
    Steps(3);
    EXPECT_EQ(scaled, 0);
    EXPECT_EQ(unscaled, 1);
}

TEST_F(Transitions, PosesOvershootButColoursDoNot) {
    const Curve beyond = Curve::Constant(1.2f);
    engine::SceneObject& object = host.Object();
    const auto material = std::make_shared<engine::Material>();
    CustomAnimator::Play(host, {}, false,
                         {TransitionLocalScale(object, 1, engine::Zero, engine::One, beyond),
                          TransitionRotation(object, 1, engine::NoRotation, engine::Euler(0, 50, 0), beyond),
                          TransitionMaterialColor(material, 1, engine::Black, engine::White, beyond)});
    // `Play` has written already, so no step is needed. At 1.2 the rotation goes past its target,
    // 50 * 1.2 = 60 degrees, while the colour stops at white.
    EXPECT_THAT(object.LocalScale(), IsAbout(Vec3(1.2f)));
    EXPECT_THAT(object.EulerAngles(), IsAbout(Vec3(0, 60, 0)));
    EXPECT_EQ(material->color, engine::White);
}

TEST_F(Transitions, ACurveOnOneAxisLeavesTheOthersAndEndsWithItsTarget) {
    engine::SceneObject& target = engine::SceneObject::Create("Target");
    target.SetLocalPosition({1, 2, 3});
    CustomAnimator::Play(host, TransitionLocalPosition(target, CustomTransitionAxis::Y, Curve::Linear(0, 7, 1, 7)));
    EXPECT_THAT(target.LocalPosition(), IsAbout(Vec3(1, 7, 3)));

    engine::DestroyNow(target);
    // Three more frames pass, but the lost target is logged once, so the transition ends there
    // instead of failing again in each frame.
    Steps(3);
    EXPECT_EQ(log.Take("SceneObject"), 1);
}

}  // namespace
