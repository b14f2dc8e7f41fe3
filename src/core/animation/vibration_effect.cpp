/*
 * Sets the object's scale at each physics step to its rest scale plus an offset drawn from a sine
 * or a curve. `OnStart` must record the rest scale before a step can use it. Playing again after a
 * stop carries on from the old `phase` and `time`.
 */
#include "core/animation/vibration_effect.h"

#include "engine/data/type.h"

namespace {

constexpr float PhasePerStep = 0.1f;
constexpr float MaxPhase = 100;
/// How much more it stretches than it squashes.
constexpr float Stretch = 3;

}  // namespace

void VibrationEffect::Describe(engine::Type<VibrationEffect>& type) {
    type.Field("speed", &VibrationEffect::speed)
        .Field("amplitude", &VibrationEffect::amplitude)
        .Field("curve", &VibrationEffect::curve)
        .Field("useSin", &VibrationEffect::useSin)
        .Action("Play", &VibrationEffect::Play)
        .Action("Stop", &VibrationEffect::Stop);
}

void VibrationEffect::OnStart() {
    restScale = Object().LocalScale();
    active = true;
}

void VibrationEffect::Stop() {
    active = false;
    // Before `OnStart` there is no recorded scale to put back.
    if (restScale) Object().SetLocalScale(*restScale);
}

void VibrationEffect::OnPhysicsStep() {
    if (!active) return;
    phase += speed * PhasePerStep;
    time += speed * engine::Time::Delta();

    const float vibration = useSin ? std::sin(phase) : curve.Evaluate(time);
    // With an `amplitude` of 0.1, a vibration of 1 adds (0, 0.3, 0) and one of -1 adds (0.2, -0.3,
    // 0.2).
    Object().SetLocalScale(restScale.value() +
                           amplitude * engine::Vec3(1 - vibration, vibration * Stretch, 1 - vibration));

    if (time > 1) time = 0;
    if (phase > MaxPhase) phase = 0;
}
