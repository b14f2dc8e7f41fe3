#pragma once
#include <vector>

#include "engine/scene/component.h"

class Car;
class CarSplineFollowPoint;

/// Which cars come to a bay. Everything here is a template.
struct PitstopSettings {
    static void Describe(engine::Type<PitstopSettings>& type);

    /// One of `pitStopCars` that asks only for scrap and for what the player has had in hand. Empty when there is none.
    engine::Ref<Car> GetRandomCarWithAccessibleResources() const;

    std::vector<engine::Ref<Car>> progressionCars;  ///< The first clients, in this order.
    std::vector<engine::Ref<Car>> pitStopCars;      ///< Everyone after them, at random.
    engine::Ref<Car> forceDebugCar;                 ///< When set, no other comes.
    engine::Ref<CarSplineFollowPoint> splineFollowPoint;
};
