/*
 * Keeps the throttle and works out the steering each frame from where the follow point lies in the
 * car's own frame. CarPhysics turns the steering into wheel angles, and the wheels read the
 * throttle.
 */
#include "cars/driving/car_input.h"

#include "cars/driving/car_spline_follow_point.h"
#include "engine/data/type.h"

void CarInput::Describe(engine::Type<CarInput>& type) {
    type.Field("lockedInput", &CarInput::lockedInput)
        .State("splineFollowPoint", &CarInput::splineFollowPoint)
        .State("accelerationInput", &CarInput::accelerationInput)
        .State("steerInput", &CarInput::steerInput);
}

void CarInput::AssignSplineFollowPoint(CarSplineFollowPoint& point, engine::Spline& spline, float startPosition) {
    splineFollowPoint = point;
    point.Setup(*GetCar(), spline, startPosition);
}

void CarInput::Accelerate(float amount) {
    // The lock only refuses new values: a throttle already given stays until StopAccelerate.
    if (!lockedInput) accelerationInput = std::min(amount, 1.f);
}

void CarInput::OnFrame() {
    if (!splineFollowPoint) return;
    // A point 3 to the right and 4 ahead gives 3 / 5 = 0.6.
    steerInput = engine::Normalized(Object().InverseTransformPoint(splineFollowPoint->Object().Position())).x;
}
