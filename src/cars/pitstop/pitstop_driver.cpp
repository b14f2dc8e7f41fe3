/*
 * Moves a client's car through three states: it accelerates towards the bay, stands with its
 * physics off while it is serviced, and accelerates again once `FromPit` is set from outside. Each
 * frame checks for the end of the road, where the car is handed to the bay or, on the way out, may
 * be destroyed.
 */
#include "cars/pitstop/pitstop_driver.h"

#include "cars/driving/car_input.h"
#include "cars/driving/car_physics.h"
#include "cars/driving/car_spline_follow_point.h"
#include "cars/pitstop/pitstop.h"
#include "engine/data/type.h"

void PitstopDriver::Describe(engine::Type<PitstopDriver>& type) {
    type.State("state", &PitstopDriver::state).State("PitStop", &PitstopDriver::pitStop).AddedByCode();
}

void PitstopDriver::Setup(Car& drivenCar) {
    Driver::Setup(drivenCar);
    // Forced because `state` already starts as `ToPit`; otherwise the call would return before the
    // car accelerates.
    SetState(State::ToPit, true);
}

void PitstopDriver::SetPitStop(Pitstop& bay) {
    pitStop = bay;
}

void PitstopDriver::SetState(State newState, bool force) {
    if (std::exchange(state, newState) == newState && !force) return;
    if (state == State::Servicing) {
        GetCar()->Input()->StopAccelerate();
        GetCar()->Physics()->SetEnabled(false);
    } else {
        GetCar()->Input()->Accelerate(1);
    }
}

void PitstopDriver::OnFrame() {
    if (state == State::ToPit && ReachedSplineEnd()) EnteredPitStop();
    if (state == State::FromPit && ReachedSplineEnd()) ReachedExitSpline();
}

bool PitstopDriver::ReachedSplineEnd() const {
    const auto point = GetCar()->Input()->SplineFollowPoint();
    return !point || point->ReachedSplineEnd();
}

void PitstopDriver::EnteredPitStop() {
    // Set before the report, so that a state set in response to the arrival is not overwritten.
    SetState(State::Servicing);
    pitStop->OnCarArrived(*GetCarPitStop());
}

void PitstopDriver::ReachedExitSpline() {
    if (!pitStop->DestroyCarOnEnd()) return;
    // The point that `Pitstop` makes is a separate object under the level, so it would outlive the
    // car.
    if (const auto point = GetCar()->Input()->SplineFollowPoint()) engine::Destroy(point->Object());
    engine::Destroy(Object());
}
