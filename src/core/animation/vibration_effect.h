#pragma once
#include "engine/scene/component.h"

/// Squashes and stretches its object, like a machine at work. It plays from the start.
class VibrationEffect : public engine::Component {
public:
    static void Describe(engine::Type<VibrationEffect>& type);

    void Play() { active = true; }
    /// Restores the object's scale.
    void Stop();

private:
    void OnStart() override;
    void OnPhysicsStep() override;

    float speed = 0;  ///< Of the curve, in passes a second; of the sine, in tenths of a radian a physics step.
    float amplitude = 0;
    engine::Curve curve;
    bool useSin = true;

    bool active = false;
    float time = 0;
    float phase = 0;
    std::optional<engine::Vec3> restScale;  ///< Known from the start.
};
