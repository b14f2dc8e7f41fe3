#pragma once
#include "core/buttons/button_animation.h"

/// Makes its object pulse.
class YoYoButton : public ButtonAnimation {
public:
    static void Describe(engine::Type<YoYoButton>& type);

    void Play() override;
    /// Ends every tween of the object and restores its scale.
    void Stop();
    void SetInitialScaleAndPlay(engine::Vec3 scale);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override { Stop(); }

    float amount = 1.05f;  ///< The scale at the top of the pulse or, with `relative`, what is added to it.
    float time = 0.4f;     ///< Seconds each way.
    bool relative = false;
    bool playOnEnable = true;
    float delay = 0;
    engine::Ease ease = engine::Ease::InOutSine;
    bool timeIndependant = true;

    bool playing = false;
    engine::Vec3 initialScale = engine::One;
};
