/*
 * Drives the player with simulated touches and checks the speed, position and facing that come of
 * them. Most tests boot a small scene, press and drag a finger with Push, let game time pass with
 * Wait, then measure; Lift ends the touch. A finger stays down until it is lifted, so a later Wait
 * or a change of state acts on the same drag. Some tests go round the touch input and move pawns
 * directly, to check walls, shoves and target locks.
 */
#include "engine/render/camera.h"
#include "engine/widgets/button.h"
#include "engine/widgets/canvas_group.h"
#include "pawns/input/controls.h"
#include "pawns/input/controls_manager.h"
#include "pawns/input/joystick.h"
#include "pawns/pawn_test.h"
#include "ui/camera/camera_manager.h"
#include "ui/screens/game_ui.h"
#include "ui/screens/gameplay_screen.h"

using namespace engine;

namespace {

class Steering : public PawnTest {
protected:
    static float Speed() { return Hero().Physics()->GetCurrentSpeed(); }
    static Vec3 Position() { return Hero().Object().Position(); }
};

TEST_F(Steering, ThePlayerRunsWhereTheFingerPointsAtOneSpeedAndStopsWhenItLifts) {
    Boot("[]");
    const SceneObject& camera = Camera::Main()->Object();
    const Vec3 away = Normalized(Flat(camera.Forward()));
    // Screen directions follow the camera: up the screen is away from it, flattened to the ground.
    // Each drag is longer than the 33 pixels that full speed takes, so all three must give the
    // same speed.
    const std::pair<Vec2, Vec3> cases[] = {{{0, 40}, away}, {{200, 0}, camera.Right()}, {{0, -90}, -away}};
    for (const auto& [pixels, expected] : cases) {
        Push(pixels);
        // Leaves the run-up out of the measurement, so that the next second covers 15 units at a
        // steady pace.
        Wait(0.5);
        const Vec3 from = Position();
        Wait(1);
        EXPECT_NEAR(Distance(Position(), from), 15, 0.1);
        EXPECT_LT(Angle(Position() - from, expected), 4);
        EXPECT_LT(Angle(Hero().Object().Forward(), expected), 4);

        Lift();
        EXPECT_GT(Speed(), 5) << "it brakes rather than stops dead";
        Wait(0.2);
        const Vec3 rest = Position();
        Wait(2);
        EXPECT_LT(Distance(Position(), rest), 0.01);
        EXPECT_NEAR(rest.y, 0, 0.05);
    }
}

TEST_F(Steering, ThePlayerSlidesAlongWallsAndRecoversFromAShove) {
    Boot(
        R"([{ "name": "Wall", "layer": "Obstacle", "position": [0, 2, 6], "components": { "BoxCollider": { "size": [100, 4, 2] } } }])");
    // The wall's near face is at z = 6 - 1 = 5, and a pawn 2 wide stops with its centre at 4. A
    // free diagonal run at 15 gains about 10.6 a second in x, 21 in two seconds; 18 allows for the
    // start and the rubbing.
    Walk({1, 0, 1}, 2);
    EXPECT_NEAR(Position().z, 4, 0.1);
    EXPECT_GT(Position().x, 18);

    Wait(0.5);
    // Pushes straight back from the wall. The shove has to carry the player about 3.5 units and
    // die out within half a second.
    Hero().Physics()->GiveForce(Forward * -60.f);
    Wait(0.5);
    EXPECT_NEAR(Position().z, 0.5, 0.6);
    EXPECT_LT(Speed(), 0.1);
}

TEST_F(Steering, PawnsSlideAlongAWallPastWhatStandsOutOfItLessThanTheyAreWide) {
    // Walls with pillars half a unit proud of them, every 8 units, as the garages have; a hot-dog counter whose grill
    // stands 0.8 further back than its front. A pawn is 2 wide.
    Boot(
        R"([{ "name": "Wall", "layer": "Obstacle", "position": [0, 5, 6.6], "components": { "BoxCollider": { "size": [200, 10, 1.2] } } },
             { "name": "Pillar", "layer": "Obstacle", "position": [-36, 5, 6.6], "repeat": { "count": 12, "step": [8, 0, 0] },
               "components": { "BoxCollider": { "size": [2.2, 10, 2.2] } } },
             { "name": "Grill", "layer": "Obstacle", "position": [0, 2, -6.3], "components": { "BoxCollider": { "size": [200, 4, 3.4] } } },
             { "name": "Counter", "layer": "Obstacle", "position": [-36, 2, -6.3], "repeat": { "count": 6, "step": [16, 0, 0] },
               "components": { "BoxCollider": { "size": [8, 4, 5] } } }])");
    Pawn& worker = MakePawn("Worker", {-40, 0, 0});
    const SceneObject& walker = worker.Object();
    for (const float side : {1.f, -1.f}) {
        SCOPED_TRACE(side);
        // Side 1 presses against the pillars, whose faces are at z = 5.5 before a wall at 6; side
        // -1 presses against the counter, at -3.8 before a grill at -4.6.
        const Vec3 way = Normalized(Vec3{1, 0, side});
        const Vec3 playerFrom = Position(), workerFrom = walker.Position();
        for (const double end = Game().Elapsed() + 3; Game().Elapsed() < end; Game().Frame()) {
            // The direction is given in the pawn's own space, so it is worked out anew every frame
            // as the pawn turns.
            Hero().MoveInDirection(Hero().Object().InverseTransformDirection(way));
            worker.MoveInDirection(walker.InverseTransformDirection(way));
        }
        // Half its free speed along the wall, on average over the whole way, including the run up to it.
        EXPECT_GT(Position().x - playerFrom.x, 3 * 15 / 2.f);
        // The worker's free speed is 10 against the player's 15, so its bar is 15 units where the
        // player's is 22.5.
        EXPECT_GT(walker.Position().x - workerFrom.x, 3 * 10 / 2.f);
        // Both are halted before they are put back, so that the second side starts from rest and
        // from the same places.
        Hero().Physics()->SetTargetVelocity(Zero);
        worker.Physics()->SetTargetVelocity(Zero);
        Hero().Object().SetPosition({0, 0, 0});
        worker.Object().SetPosition({-40, 0, 0});
        Wait(0.5);
    }
}

TEST_F(Steering, ALockedPawnFacesItsTargetWhereverItWalks) {
    Boot(R"([{ "name": "Car", "position": [-500, 0, 0] }])");
    // The car is 500 units off to the left, so a walk to the right hardly changes the angle to it
    // and the player has to run backwards.
    Hero().Physics()->LockOnTarget(Object("Car"));
    Walk(Right, 1);
    EXPECT_GT(Position().x, 13);
    EXPECT_LT(Angle(Hero().Object().Forward(), -Right), 1);

    // An empty target ends the lock, and the player faces the way it walks again.
    Hero().Physics()->LockOnTarget({});
    Walk(Right, 0.5);
    EXPECT_LT(Angle(Hero().Object().Forward(), Right), 1);
}

TEST_F(Steering, TheRemoteConfigurationSetsThePlayersSpeedAndBoosts) {
    SetRemoteConfig(
        R"({"game_config": {"playerMoveSpeed": 10, "playerIncreasedMoveSpeed": 25, "playerIncomeCoefficient": 3}})");
    Boot("[]");
    Push({50, 0});
    Wait(0.5);
    EXPECT_NEAR(Speed(), 10, 0.1);
    EXPECT_EQ(Hero().GetIncomeCoefficient(), 1);

    Hero().Physics()->IncreaseSpeed();
    Hero().SetIncreasedIncome(true);
    Wait(0.5);
    // The finger is still down from the first Push, so the boost must take hold without a new
    // touch. The coefficient below is 25 / 10.
    EXPECT_NEAR(Speed(), 25, 0.1);
    EXPECT_EQ(Hero().Physics()->SpeedCoefficient(), 2.5);
    EXPECT_EQ(Hero().GetIncomeCoefficient(), 3);
}

TEST_F(Steering, TheJoystickShowsWhileAFingerIsDown) {
    Boot("[]");
    const Joystick& joystick = *GameUI::I()->GameplayScreen()->Joystick();
    const auto alpha = [&] { return joystick.GetComponent<CanvasGroup>()->Alpha(); };
    EXPECT_EQ(alpha(), 0);

    Push({0.4f, 0});
    Wait(0.5);
    EXPECT_EQ(alpha(), 1);
    EXPECT_LT(Speed(), 0.1) << "the finger has hardly moved";
    // Touch takes a place on the screen, not a distance, hence the offset from where Push began.
    // 27.5 of 55 pixels is half; 200 is held at 1.
    Game().Touch(TouchPhase::Moved, FreeSpot + Vec2(27.5f, 0));
    EXPECT_NEAR(joystick.Magnitude01(), 0.5, 0.01);
    Game().Touch(TouchPhase::Moved, FreeSpot + Vec2(200, 0));
    EXPECT_NEAR(joystick.Magnitude01(), 1, 0.001);

    Lift();
    Wait(0.2);
    EXPECT_EQ(alpha(), 0);
}

TEST_F(Steering, ASmallDragWalksSlowlyAndAFullOneRuns) {
    Boot("[]");
    // The knob's full reach is 55 pixels on this screen, and it runs at full speed from 0.6 of that.
    const auto share = [](float pixels) {
        // At 16.5 pixels push is 0.5 and the share 0.25 * 2 = 0.5, so the speed is 7.5. From 33
        // pixels on push stays at 1, which gives the full 15.
        const float push = std::min(pixels / 55 / 0.6f, 1.f);
        return push * push * (3 - 2 * push);
    };
    for (const float pixels : {5.5f, 16.5f, 25.f, 33.f, 80.f}) {
        SCOPED_TRACE(pixels);
        Push({0, pixels});
        Wait(0.5);
        EXPECT_NEAR(Speed(), 15 * share(pixels), 0.1);
        Lift();
        Wait(1);
    }

    // A nudge of a quarter of a second moves the runner a short step, well inside a floor sign.
    const Vec3 from = Position();
    // 8 pixels give a share of about 0.15, or 2.2 units a second: roughly half a unit in this
    // time, plus the braking.
    Push({8, 0});
    Wait(0.25);
    Lift();
    Wait(1);
    EXPECT_LT(Distance(Position(), from), 1.5);
}

TEST_F(Steering, AFingerThatBeganOnAButtonDoesNotSteer) {
    Boot(R"([{ "name": "Sign", "components": { "Canvas": {} }, "children": [{ "name": "Button", "components": {
        "RectTransform": { "size": [200, 200] }, "Image": { "blocksTouches": true }, "Button": {} } }] }])");
    // The drag ends well outside the button, which shows that where the finger came down decides,
    // not where it is now.
    Push({0, -200}, {270, 480});
    Wait(0.5);
    EXPECT_LT(Speed(), 0.1);
    Lift();
    Game().Frame();

    Push({0, -50});
    Wait(0.5);
    EXPECT_GT(Speed(), 14);
}

TEST_F(Steering, AFingerHeldThroughALockRunsTheMomentItEnds) {
    Boot("[]");
    Push({0, -50});
    Wait(0.5);
    ControlsManager::I()->Toggle(false);
    Wait(0.5);
    EXPECT_LT(Speed(), 0.1);
    ControlsManager::I()->Toggle(true);
    Wait(0.15);
    EXPECT_GT(Speed(), 14);
    Lift();

    // One that came down while input was locked steers from where it was when the lock ended.
    Wait(1);
    ControlsManager::I()->Toggle(false);
    Push({0, -50});
    Wait(0.5);
    ControlsManager::I()->Toggle(true);
    // Lets a frame pass after the lock ends and before the finger moves, so that its resting place
    // can be taken as the start. The move is then 100 pixels long.
    Game().Frame();
    Game().Touch(TouchPhase::Moved, FreeSpot + Vec2(0, 50));
    Wait(0.2);
    EXPECT_GT(Speed(), 14);
}

TEST_F(Steering, AFingerHeldThroughACutsceneRunsTheMomentTheCameraIsBack) {
    Boot(R"([{ "name": "Sight", "position": [30, 0, 30] }])");
    Push({0, -50});
    Wait(0.5);
    CameraManager::I()->SetFocusCutscene({.target = Object("Sight"), .delay = 0.2f, .waitTime = 1}, true);
    Wait(0.5);
    EXPECT_LT(Speed(), 0.1);
    // The finger is never lifted, so the run must resume without any new touch event.
    ASSERT_TRUE(Game().WaitUntil([] { return !CameraManager::I()->Busy(); }, 5));
    Wait(0.15);
    EXPECT_GT(Speed(), 14);
}

TEST_F(Steering, QuickPressesAreTapsOrSwipes) {
    struct Gestures final : ControlsBase {
        void OnTapped(const TouchData&) override { last = "Tap"; }
        void OnSwiped(const TouchData&, Direction4 direction) override { last = NameOf(direction); }
        std::string last;
    };
    Boot("[]");
    ControlsManager::I()->SetControls(std::make_unique<Gestures>());
    // The manager owns the controls once they are set, so the test reads the recorded gesture
    // through a reference to them.
    auto& gestures = static_cast<Gestures&>(*ControlsManager::I()->Controls());

    // Travel of 50 is still a tap and 60 a swipe, named after the longer axis: {-50, 60} is Up.
    // Held for 0.2 seconds, even 60 is neither.
    const struct {
        Vec2 travel;
        double held;
        std::string gesture;
    } cases[] = {{{50, 0}, 0.1, "Tap"},   {{60, 10}, 0.1, "Right"}, {{-60, -10}, 0, "Left"},
                 {{-50, 60}, 0.05, "Up"}, {{50, -60}, 0, "Down"},   {{60, 0}, 0.2, ""}};
    for (const auto& [travel, held, gesture] : cases) {
        // Without this a press that raises nothing would show the gesture of the case before.
        gestures.last.clear();
        Push(travel);
        Wait(held);
        Lift(FreeSpot + travel);
        EXPECT_EQ(gestures.last, gesture);
    }
}

}  // namespace
