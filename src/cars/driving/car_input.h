#pragma once
#include "cars/model/car.h"

namespace engine {
class Spline;
}
class CarSplineFollowPoint;

/// The throttle, and the steering toward the car's follow point. A kinematic car heeds neither.
class CarInput : public CarComponent {
public:
    static void Describe(engine::Type<CarInput>& type);

    float AccelerationInput() const { return accelerationInput; }
    /// From -1, left, to 1.
    float SteerInput() const { return steerInput; }
    engine::Ref<CarSplineFollowPoint> SplineFollowPoint() const { return splineFollowPoint; }

    void AssignSplineFollowPoint(CarSplineFollowPoint& point, engine::Spline& spline, float startPosition);
    void ToggleInputLock(bool locked) { lockedInput = locked; }
    /// At most 1. Ignored while the input is locked.
    void Accelerate(float amount);
    void StopAccelerate() { accelerationInput = 0; }

private:
    void OnFrame() override;

    bool lockedInput = false;

    engine::Ref<CarSplineFollowPoint> splineFollowPoint;
    float accelerationInput = 0;
    float steerInput = 0;
};
