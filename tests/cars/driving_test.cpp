/*
 * Drives cars through a bay, or through scenes written out as JSON, and checks how they move,
 * steer, push the player and swing their doors. Every test boots its own scene first and looks
 * objects up only afterwards. It then lets game time pass, frame by frame or until a condition
 * holds, and compares positions and angles with fixed limits. The bay tests depend on the car's
 * whole visit, from driving in to leaving, while the others place a single car by hand.
 */
#include <cmath>

#include "cars/driving/car_input.h"
#include "cars/driving/car_physics.h"
#include "cars/driving/car_spline_follow_point.h"
#include "cars/model/car_interior.h"
#include "engine/motion/spline.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/scenes.h"
#include "pawns/pawn.h"
#include "support/bay_test.h"

using engine::Ref;
using engine::Vec3;

namespace {

using Driving = BayTest;

/// How far short of touching a body pushed against another may come to rest, in units. The contact search is exact
/// to about a thousandth.
constexpr float RestingSlack = 0.01f;

TEST_F(Driving, ACarGlidesInStopsSquareAndGlidesOut) {
    BootBay("lift", R"("first": ["@cars/oil_1"])");
    const Ref<Car> car = engine::FindFirst<Car>();
    Wait(0.1);
    float longestStep = 0, sharpestTurn = 0, lastStep = 0;
    // Runs one frame at a time and compares the car's pose before and after it. The car may be
    // destroyed during a frame, so the reference is tested again before it is used. Both maxima
    // are captured by reference and not reset, so they cover the way in and the way out together.
    const auto watchUntil = [&](const std::function<bool()>& done) {
        while (car && !done()) {
            const Vec3 position = car->Object().Position(), heading = car->Object().Forward();
            Game().Frame();
            if (!car) break;
            lastStep = engine::Distance(position, car->Object().Position());
            longestStep = std::max(longestStep, lastStep);
            sharpestTurn = std::max(sharpestTurn, engine::Angle(heading, car->Object().Forward()));
        }
    };

    watchUntil([this] { return static_cast<bool>(Bay().PitStopCar()); });
    // The length of the last step over the frame's duration is the speed, in units per second, at
    // the moment the bay first reports the car.
    EXPECT_LT(lastStep / engine::Time::Delta(), 6);
    AwaitOrder();
    // The parking place is the origin, with the nose towards negative Forward.
    EXPECT_LT(engine::Length(car->Object().Position()), 0.01);
    EXPECT_LT(engine::Angle(car->Object().Forward(), -engine::Forward), 0.1);
    // It now stands on its follow point.
    EXPECT_FALSE(std::isnan(car->Input()->SteerInput()));

    WaveOrderThrough();
    const double deadline = Game().Elapsed() + 20;
    // Ends early once the car is gone; the deadline merely keeps a car that stays from hanging the
    // test.
    watchUntil([&] { return Game().Elapsed() > deadline; });
    EXPECT_FALSE(car);
    EXPECT_FALSE(engine::FindFirst<CarSplineFollowPoint>());
    EXPECT_LT(longestStep, 0.5);
    EXPECT_LT(sharpestTurn, 15);
}

// Turned by 90 degrees, the car lies along x, so its flanks face positive and negative z.
TEST_F(Driving, ACarThatWasMadeTurnedShovesThePlayerToTheSideThatItStandsOn) {
    Boot(R"([{ "name": "Car", "use": "cars/parts/car", "position": [30, 0, 0], "rotation": [0, 90, 0] }])");
    for (const float side : {1.f, -1.f}) {
        // At 5.5 the player is one unit clear of the flank's limit of 4.5 and must not be moved;
        // at 1, further down, it starts inside the car.
        PutPlayer({39, 0, side * 5.5f});
        Wait(0.3);
        EXPECT_NEAR(ThePlayer().Object().Position().z, side * 5.5f, 0.1);
        PutPlayer({39, 0, side});
        Wait(1);
        // It comes to rest against the car's side, 4.5 from the car's middle.
        EXPECT_GT(ThePlayer().Object().Position().z * side, 4.5f - RestingSlack);
    }
}

TEST_F(Driving, ACarThatMeetsThePlayerInItsWayPushesItClearAndNeverCarriesItAlong) {
    // Where a car still turning into its bay meets the player, or meets it straight on.
    for (const Vec3& spot : {Vec3{3, 0, 8}, Vec3{3, 0, 11}, Vec3{1, 0, 5}, Vec3{0, 0, 1}}) {
        // Gives each spot its own number in a failure message: {3, 0, 8} becomes 308 and {0, 0, 1}
        // becomes 1.
        SCOPED_TRACE(spot.x * 100 + spot.z);
        BootBay("lift", R"("first": ["@cars/oil_1"])");
        PutPlayer(spot);
        const Ref<Car> car = engine::FindFirst<Car>();
        Await([this] { return static_cast<bool>(Bay().PitStopCar()); });
        // Beside the parked car, and not before its bumper.
        EXPECT_GT(std::abs(car->Object().InverseTransformPoint(ThePlayer().Object().Position()).x), 3);
    }
}

TEST_F(Driving, ADoorMovementThatIsReplacedStillCallsBackAndTheDoorTakesTheShortWay) {
    Boot(R"([{ "name": "Car", "use": "cars/parts/car", "position": [30, 0, 0],
               "children": [{ "name": "Seat", "components": { "CarInteriorSeat": { "openedLocalEuler": [0, -65, 0] } } }] }])");
    auto& seat = Get<CarInteriorSeat>("Car");
    // The angle to no rotation has no sign, so a door at -65 degrees reads as 65.
    const auto swing = [this] { return engine::Angle(Object("Car/DoorLeft").LocalRotation(), engine::NoRotation); };
    int opened = 0, closed = 0;
    seat.OpenDoor({seat, [&] { ++opened; }});
    Wait(0.1);
    const float reached = swing();
    seat.CloseDoor({seat, [&] { ++closed; }});
    // No frame runs between CloseDoor and this check, so the callback of the opening has to have
    // come by the time CloseDoor returns. The same count further down shows that it does not come
    // twice.
    EXPECT_EQ(opened, 1);
    Wait(0.1);
    // A door turning the long way round would first show a larger angle than the one it had
    // reached.
    EXPECT_LT(swing(), reached);
    Wait(0.3);
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(closed, 1);
    EXPECT_NEAR(swing(), 0, 0.1);
}

TEST_F(Driving, ACarOnSpringsSteersAfterItsFollowPoint) {
    // Has to be provided before Boot, as the scene uses it for all four wheels.
    Provide("cars/spring",
            R"({ "children": [{ "name": "Visual" }], "components": { "CarWheel": { "wheelVisual": "Visual",
        "suspensionData": { "restDistance": 2, "strength": 150, "dampening": 15 }, "tireData": { "mass": 1, "gripCurve": 1 } } } })");
    Boot(R"([
      { "name": "Road", "components": { "Spline": { "points": [[20, 0, 20], [20, 0, 50], [50, 0, 80], [110, 0, 80]] } } },
      { "name": "Point", "use": "cars/parts/follow_point" },
      { "name": "Car", "layer": "Car", "position": [20, 2, 10], "components": {
          "RigidBody": { "mass": 10, "drag": 0.5 }, "BoxCollider": { "size": [6, 1, 12] }, "CarInput": {},
          "CarPhysics": { "rigidbody": ".", "centerOfMass": [0, -1, 0], "axles": [
            { "leftWheel": "A", "rightWheel": "B", "steering": true, "maxSteeringAngle": 45 },
            { "leftWheel": "C", "rightWheel": "D", "motor": true } ] },
          "Car": { "physics": ".", "input": ".", "engineData": { "topSpeed": 16, "torque": 100, "powerCurve": [[0, 1], [1, 0]] } } },
        "children": [
          { "name": "A", "use": "cars/spring", "position": [-3, 0, 4] }, { "name": "B", "use": "cars/spring", "position": [3, 0, 4] },
          { "name": "C", "use": "cars/spring", "position": [-3, 0, -4] }, { "name": "D", "use": "cars/spring", "position": [3, 0, -4] } ] } ])");
    Car& car = Get<Car>("Car");
    auto& point = Get<CarSplineFollowPoint>("Point");
    // Time for the car to sink from its starting height of 2 and settle on its springs at 1.5,
    // without rolling away from z = 10.
    Wait(2);
    EXPECT_NEAR(car.Object().Position().y, 1.5, 0.05);
    EXPECT_NEAR(car.Object().Position().z, 10, 0.1);

    car.Input()->AssignSplineFollowPoint(point, Get<engine::Spline>("Road"), 0);
    car.Physics()->OverrideKinematicSpeed(0.1f, 0);
    car.Input()->Accelerate(2);
    // The input is limited to 1, although 2 was asked for.
    EXPECT_EQ(car.Input()->AccelerationInput(), 1);
    // The road's last point. The car starts 10 units short of the first one and has to follow the
    // bend to get here.
    Await([&] { return engine::Distance(car.Object().Position(), {110, 0, 80}) < 6; });
    EXPECT_GT(point.GetAbsoluteCarSplinePercent(), 0.9);
}

}  // namespace
