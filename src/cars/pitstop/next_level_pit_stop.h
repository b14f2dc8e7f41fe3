#pragma once
#include "engine/scene/component.h"

namespace engine {
class Spline;
}
class Car;
class CarSplineFollowPoint;

/// Beside a `Pitstop`: the road on which its car leaves for the next garage.
class NextLevelPitStop : public engine::Component {
public:
    static void Describe(engine::Type<NextLevelPitStop>& type);

    void Drive(Car& car) const;

private:
    engine::Ref<CarSplineFollowPoint> splinePointTemplate;
    engine::Ref<engine::Spline> spline;
};
