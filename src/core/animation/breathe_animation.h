#pragma once
#include "core/animation/execute_on_type.h"
#include "core/helpers/curves.h"
#include "engine/scene/component.h"

/// Swells its object from the scale it has to `endScale` and back, for ever.
class BreatheAnimation : public engine::Component {
public:
    static void Describe(engine::Type<BreatheAnimation>& type);

    void Play();
    /// Ends every tween of the object and leaves it at `startScale`.
    void Stop();

private:
    void OnCreate() override;
    void OnStart() override;

    engine::Vec3 startScale = engine::One;
    engine::Vec3 endScale{1.1f};
    float time = 1;  ///< Seconds each way.
    engine::Curve curve = Curves::Linear();
    ExecuteOnType executeOn = ExecuteOnType::Manual;
};
