#pragma once
#include "engine/motion/tween.h"
#include "engine/scene/component.h"

namespace engine {
class Spline;
class SplinePositioner;
}  // namespace engine
class Car;

/// The unseen point that a car chases. It slides along a spline at the car's kinematic speed, up to the end.
/// Positions are fractions of the spline.
class CarSplineFollowPoint : public engine::Component {
public:
    static void Describe(engine::Type<CarSplineFollowPoint>& type);

    /// May be called again, to move on to another spline. Crosses no trigger.
    void Setup(Car& follower, engine::Spline& newSpline, float startPosition);

    engine::Ref<Car> GetCar() const { return car; }
    engine::Ref<engine::Spline> GetSpline() const { return spline; }

    bool ReachedSplineEnd() const { return GetPositionerPercent() >= 1; }
    void ResetSplinePositioner();
    float GetPositionerPercent() const;
    /// The place on the spline that is nearest to the car.
    float GetAbsoluteCarSplinePercent() const;
    /// Whether the car is ahead of its point.
    bool NegativeCarDistance() const { return GetPositionerPercent() < GetAbsoluteCarSplinePercent(); }
    /// Negative while the car is ahead of its point.
    float GetCarSplinePercent() const;

    /// Eases to `endPosition` at `speed` fractions a second, whatever the car's speed.
    void PlayMovePositionToTargetValueTween(float endPosition, float speed);
    void StopMovePositionToTargetValueTween() { positionTween.Kill(); }

private:
    void OnPhysicsStep() override;

    engine::Ref<engine::SplinePositioner> splinePositioner;

    engine::Ref<Car> car;
    engine::Ref<engine::Spline> spline;
    engine::Tween positionTween;
};
