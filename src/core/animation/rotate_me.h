#pragma once
#include "engine/motion/tween.h"

/// Turns its object between two local angles, taken as numbers: 0 to 720 is two turns.
class RotateMe : public engine::Component {
public:
    static void Describe(engine::Type<RotateMe>& type);

    /// Animates after `initialDelay`.
    void Play();
    void Animate();

private:
    void OnStart() override;

    engine::Ease easing = engine::Ease::Linear;
    bool loop = true;
    engine::LoopType loopType = engine::LoopType::Incremental;
    bool setFrom = true;
    engine::Vec3 rotateFrom;
    engine::Vec3 rotateTo;
    float time = 0.5f;
    bool autostart = true;
    bool ignoreTimescale = false;
    float initialDelay = 0;  ///< Real seconds.
    float delay = 0;         ///< The rest after each turn.
};
