#pragma once
#include <optional>

#include "engine/scene/component.h"

namespace engine {
class SplinePositioner;
}

/// One end of a speed zone: wire a spline's trigger to `OnCarEnter`. VIP cars pay it no heed.
class CarSpeedMultiplier : public engine::Component {
public:
    static void Describe(engine::Type<CarSpeedMultiplier>& type);

    void OnCarEnter(engine::SplinePositioner& user);

private:
    std::optional<float> overrideSpeed;  ///< Without one, cars return to their engine's speed.
};

/// Lets the finger drag the positioner on this object sideways off its spline.
class CarStringControll : public engine::Component {
public:
    static void Describe(engine::Type<CarStringControll>& type);

private:
    void OnStart() override;
    void OnFrame() override;

    engine::Ref<engine::SplinePositioner> spline;
    float stringX = 0;
};
