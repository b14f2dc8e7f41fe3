#pragma once
#include "core/buttons/button_animation.h"

/// Gives its object a short shake now and then, for as long as it is enabled.
class ButtonShake : public ButtonAnimation {
public:
    static void Describe(engine::Type<ButtonShake>& type);

    void Play() override;
    /// Ends every tween of the object.
    void Stop();

private:
    void OnEnable() override { Play(); }
    void OnDisable() override { Stop(); }

    bool playing = false;
    engine::Quat restRotation = engine::NoRotation;
};
