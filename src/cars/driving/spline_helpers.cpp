/*
 * Two helpers for things that ride on splines: one changes a car's kinematic speed when its follow
 * point crosses a trigger, the other shifts a positioner sideways with the finger.
 */
#include "cars/driving/spline_helpers.h"

#include "cars/driving/car_physics.h"
#include "cars/driving/car_spline_follow_point.h"
#include "cars/pitstop/car_pit_stop.h"
#include "engine/data/type.h"
#include "engine/motion/spline.h"
#include "engine/platform/input.h"
#include "engine/platform/screen.h"

namespace {

constexpr float PixelsPerUnit = 100;
constexpr float MaxDrag = 8.2f;

}  // namespace

void CarSpeedMultiplier::Describe(engine::Type<CarSpeedMultiplier>& type) {
    type.Field("overrideSpeed", &CarSpeedMultiplier::overrideSpeed)
        .Action("OnCarEnter", &CarSpeedMultiplier::OnCarEnter);
}

void CarSpeedMultiplier::OnCarEnter(engine::SplinePositioner& user) {
    const auto point = user.GetComponent<CarSplineFollowPoint>();
    // Other positioners may cross the same trigger; only a car's follow point matters.
    if (!point) return;
    const Car& car = *point->GetCar();
    if (car.PitStop() && car.PitStop()->IsAdCar()) return;

    // Tests whether a speed is present, not its value, so an override of 0 brings the car to a
    // halt.
    if (overrideSpeed) {
        car.Physics()->OverrideKinematicSpeed(*overrideSpeed);
    } else {
        car.Physics()->ResetKinematicSpeed();
    }
}

void CarStringControll::Describe(engine::Type<CarStringControll>& type) {
    type.State("stringX", &CarStringControll::stringX);
}

void CarStringControll::OnStart() {
    spline = GetComponent<engine::SplinePositioner>();
}

void CarStringControll::OnFrame() {
    const auto touches = engine::Input::Touches();
    if (touches.empty()) return;
    const int middle = engine::Screen::Width() / 2;
    // Measured from the middle of the screen: on a width of 540, a touch at 470 gives (470 - 270)
    // / 100 = 2. Without a touch, the last offset stays.
    stringX = (touches.front().position.x - static_cast<float>(middle)) / PixelsPerUnit;
    spline->SetOffset({std::clamp(stringX, -MaxDrag, MaxDrag), 0});
}
