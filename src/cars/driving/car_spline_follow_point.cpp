/*
 * Slides a point along a spline for a car to follow. Setup binds the car and the spline and must
 * come before the queries that use them. From then on each physics step advances the point at the
 * car's kinematic speed, unless a tween has taken over or the end is reached.
 */
#include "cars/driving/car_spline_follow_point.h"

#include "cars/driving/car_physics.h"
#include "engine/data/type.h"
#include "engine/motion/spline.h"

void CarSplineFollowPoint::Describe(engine::Type<CarSplineFollowPoint>& type) {
    type.Field("splinePositioner", &CarSplineFollowPoint::splinePositioner);
}

void CarSplineFollowPoint::Setup(Car& follower, engine::Spline& newSpline, float startPosition) {
    car = follower;
    spline = newSpline;
    // Off every spline while it jumps, so that the jump sets off no trigger.
    splinePositioner->SetSpline({});
    splinePositioner->SetFraction(startPosition);
    splinePositioner->SetSpline(spline);
}

void CarSplineFollowPoint::ResetSplinePositioner() {
    // Stays on its spline during the jump, unlike Setup.
    splinePositioner->SetFraction(0);
}

float CarSplineFollowPoint::GetPositionerPercent() const {
    return splinePositioner->Fraction();
}

float CarSplineFollowPoint::GetAbsoluteCarSplinePercent() const {
    return spline->Nearest(car->Object().Position()).fraction;
}

float CarSplineFollowPoint::GetCarSplinePercent() const {
    const float percent = GetAbsoluteCarSplinePercent();
    // The size is the car's place on the spline, not its distance from the point: with the point
    // at 0.3 and the car at 0.5 this gives -0.5.
    return GetPositionerPercent() < percent ? -percent : percent;
}

void CarSplineFollowPoint::PlayMovePositionToTargetValueTween(float endPosition, float speed) {
    // Ends an earlier tween first, so that two never move the point at once.
    positionTween.Kill();
    const auto place = [this](float position) { splinePositioner->SetFraction(position); };
    positionTween = engine::Tweens::Float(this, GetPositionerPercent(), endPosition, speed, place)
                        .SetSpeedBased()
                        .SetEase(engine::Ease::OutSine);
}

void CarSplineFollowPoint::OnPhysicsStep() {
    // The tween sets the fraction itself, so advancing here as well would add to its movement.
    if (!car || ReachedSplineEnd() || positionTween) return;
    const float advance = car->Physics()->CurrentKinematicSpeed() * engine::Time::Delta();
    splinePositioner->SetFraction(GetPositionerPercent() + advance);
}
