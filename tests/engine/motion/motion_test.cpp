/*
 * Checks everything that moves over time: tweens and sequences, splines with their triggers, and
 * animators. Each test sets up objects, lets the engine run with Wait or Frames, and then compares
 * places, states and a string that callbacks have added to. That string shows the order and the
 * number of the calls at once, so a callback that comes twice, late or not at all changes it.
 */
#include "engine/motion/animator.h"
#include "engine/motion/spline.h"
#include "engine/motion/tween.h"
#include "support/engine_test.h"

namespace {

using namespace engine;

class Tweening : public EngineTest {
protected:
    // The word is kept as a pointer, so it has to be a literal or something else that outlives the
    // tween.
    std::function<void()> Note(const char* word) {
        return [this, word] { journal += word; };
    }

    SceneObject& box = SceneObject::Create("Box");
    std::string journal;
};

TEST_F(Tweening, ItReadsItsStartAfterItsDelayAndEasesOut) {
    // The box is moved to 4 after the tween is made but before its delay ends. Half a second into
    // the move the default ease has covered 1 - 0.5 * 0.5 = 0.75 of the way from 4 to 8, which is
    // 7.
    const Tween tween = Tweens::Move(box, {8, 0, 0}, 1).SetDelay(1).OnComplete(box, Note("done"));
    box.SetPosition({4, 0, 0});
    Wait(1.5);
    EXPECT_NEAR(box.Position().x, 7, 1e-3);
    Wait(0.5);
    EXPECT_EQ(box.Position().x, 8);
    EXPECT_EQ(journal, "done");
    EXPECT_FALSE(tween);
}

TEST_F(Tweening, KillingCompletesOnlyWhenAskedAndADeadTargetEndsIt) {
    // A plain kill leaves the scale where it was and calls nothing back. With true, the tween
    // jumps to its end and reports completion.
    Tweens::Scale(box, Zero, 1).OnComplete(box, Note("wrong "));
    Tweens::Kill(box);
    EXPECT_EQ(box.LocalScale(), One);

    Tweens::Jump(box, Right, 3, 1, 1).OnComplete(box, Note("landed "));
    Tweens::Kill(box, true);
    EXPECT_EQ(box.Position(), Right);

    // The callback belongs to the run and not to the box, so its silence shows that the loss of
    // the target ended the tween. The box must not be touched after DestroyNow.
    Tweens::Move(box, Zero, 1).OnComplete(Owner::Run(), Note("wrong "));
    DestroyNow(box);
    Wait(2);
    EXPECT_EQ(journal, "landed ");
    EXPECT_EQ(Tweens::Count(), 0);
}

TEST_F(Tweening, ATweenMayCompleteItselfFromItsOwnCallback) {
    // The kill comes from inside the first step's callback, at 1 second. It completes the two
    // loops that are left, each with its own step callback, and then calls OnComplete once: "sss."
    // and no endless recursion.
    Tweens::Move(box, Right, 1).SetLoops(3).OnComplete(box, Note(".")).OnStepComplete(box, [this] {
        journal += "s";
        Tweens::Kill(box, true);
    });
    Wait(1.1);
    EXPECT_EQ(journal, "sss.");
    EXPECT_EQ(box.Position(), Right);
    EXPECT_EQ(Tweens::Count(), 0);
}

TEST_F(Tweening, ALoopingSequencePlaysItsItemsInOrderEachTime) {
    // One round lasts 0.5 + 0.5 + 0.5 = 1.5 seconds. At 1.75 the second round is 0.25 into its
    // linear move, halfway from the origin to x = 2, so the round has started again from the first
    // place and not from (2, 2, 0).
    Tweens::Sequence(box)
        .AppendCallback(box, Note("a"))
        .Append(Tweens::Move(box, {2, 0, 0}, 0.5).SetEase(Ease::Linear))
        .AppendInterval(0.5)
        .Append(Tweens::Move(box, {2, 2, 0}, 0.5).OnComplete(box, Note("b")))
        .SetLoops(2)
        .OnComplete(box, Note("."));
    Wait(1.75);
    EXPECT_LT(Distance(box.Position(), Right), 1e-3);
    Wait(2);
    EXPECT_EQ(journal, "abab.");
    EXPECT_EQ(box.Position(), Vec3(2, 2, 0));
}

TEST_F(Tweening, SpeedRealTimeAndFullTurns) {
    // Game time stands still, so the delayed call never comes due, while the tweens in real time
    // go on.
    Time::SetScale(0);
    Tweens::DelayedCall(box, 0.1f, Note("wrong"));
    // With SetSpeedBased the 5 is a speed: after 1 second the box has gone 5 of its 10 units. The
    // turn covers 720 / 8 = 90 degrees a second; taken the shortest way, 720 degrees would be no
    // turn.
    Tweens::Move(box, {10, 0, 0}, 5).SetSpeedBased().SetEase(Ease::Linear).SetRealTime();
    Tweens::Rotate(box, Vec3{0, 720, 0}, 8, RotateMode::Beyond360).SetEase(Ease::Linear).SetRealTime();
    Wait(1);
    EXPECT_NEAR(box.Position().x, 5, 1e-3);
    EXPECT_NEAR(box.EulerAngles().y, 90, 1e-2);
    EXPECT_EQ(journal, "");
}

using Splines = EngineTest;

TEST_F(Splines, FractionsMeasureLengthAndTriggersFireOnlyGoingForward) {
    // The stretches are 1 and 9 long, so a fraction of 0.4 is 4 units along, wherever the points
    // lie. The triggers are listed back to front, yet must fire in the order in which they are
    // passed.
    LoadScene(
        R"([{"name": "Road", "position": [0, 0, 5], "components": {"Spline": {"points": [[0, 0, 0], [1, 0, 0], [10, 0, 0]],
                    "triggers": [{"name": "b", "fraction": 1}, {"name": "a", "fraction": 0.5}]}}},
                  {"name": "Car", "components": {"SplinePositioner": {"spline": "../Road"}}}])");
    auto& road = Get<Spline>("Road");
    auto& car = Get<SplinePositioner>("Car");
    std::string passed;
    car.onTrigger.Add(car, [&](const std::string& name) { passed += name; });

    car.SetFraction(0.4f);
    EXPECT_LT(Distance(car.Object().Position(), Vec3(4, 0, 5)), 1e-3);
    EXPECT_TRUE(Approximately(car.Object().Forward(), Right));
    car.SetFraction(2);
    car.SetFraction(0);
    EXPECT_EQ(passed, "ab");

    // The point is given in world space, hence the z of 5. The road is now 20 long, and the place
    // nearest to x = 5 is a quarter of the way along it.
    road.SetPoint(2, {20, 0, 5});
    EXPECT_NEAR(road.Nearest({5, 0, 50}).fraction, 0.25, 1e-3);
}

using Animating = EngineTest;

TEST_F(Animating, EventsFireUnseenAndJointsArePosedFromTheirRestWhenDrawn) {
    // A transition without "from" may start in any state. The trigger therefore has to be used up
    // when it is taken, or the doll would wave again after going back to Idle.
    LoadScene(
        R"([{"name": "Doll", "children": [{"name": "Arm", "position": [1, 0, 0]}], "components": {"Animator": {"controller": {
        "triggers": ["Wave"], "layers": [{
            "states": [{"name": "Idle"}, {"name": "Wave", "clip": {"length": 1,
                "tracks": {"Arm": {"position": [[0, 0, 0, 0], [1, 0, 2, 0]], "linear": true}},
                "events": [{"time": 0, "name": "up "}, {"time": 1, "name": "down "}]}}],
            "transitions": [{"to": "Wave", "when": "Wave"}, {"from": "Wave", "to": "Idle", "atEnd": true}]}]}}}}])");
    auto& animator = Get<Animator>("Doll");
    std::string events;
    animator.onEvent.Add(animator, [&](const std::string& name) { events += name; });

    animator.SetTrigger("Wave");
    Wait(0.5);
    // Nothing has been drawn, so the pose is asked for by hand. Halfway, the track gives (0, 1,
    // 0), which is added to the arm's rest at (1, 0, 0).
    Animator::PoseAll();
    EXPECT_LT(Distance(Object("Doll/Arm").Position(), Vec3(1, 1, 0)), 1e-3);
    Wait(3);
    // The second event lies exactly at the clip's end, and must fire once before the state
    // changes.
    EXPECT_EQ(events, "up down ");
    EXPECT_EQ(animator.CurrentState(), "Idle");
}

TEST_F(Animating, ALayerThatHasSettledStillAnswersEachChangeOfTheParametersThatItReads) {
    LoadScene(R"([{"name": "Doll", "components": {"Animator": {"controller": {
        "parameters": {"Speed": 0, "Holding": 0}, "layers": [
            {"states": [{"name": "Idle"}, {"name": "Walk"}],
             "transitions": [{"to": "Idle", "when": "Speed < 0.5"}, {"to": "Walk", "when": "Speed > 0.5"}]},
            {"states": [{"name": "Free"}, {"name": "Carry"}],
             "transitions": [{"to": "Free", "when": "!Holding"}, {"to": "Carry", "when": "Holding"}]}]}}}}])");
    auto& animator = Get<Animator>("Doll");
    struct Step {
        float speed;
        bool holding;
        const char* walking;
        const char* carrying;
    };
    // Each layer reads one parameter, and the steps change one at a time, so the other layer has
    // to stay as it is. The third step repeats the second and must change nothing.
    const Step steps[] = {{0, false, "Idle", "Free"}, {1, false, "Walk", "Free"},    {1, false, "Walk", "Free"},
                          {1, true, "Walk", "Carry"}, {0.2f, true, "Idle", "Carry"}, {0.2f, false, "Idle", "Free"}};
    for (const Step& step : steps) {
        SCOPED_TRACE(testing::Message() << step.speed << " " << step.holding);
        animator.SetFloat("Speed", step.speed);
        animator.SetBool("Holding", step.holding);
        Frames(3);
        EXPECT_EQ(animator.CurrentState(0), step.walking);
        EXPECT_EQ(animator.CurrentState(1), step.carrying);
    }
}

}  // namespace
