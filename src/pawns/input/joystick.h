#pragma once
#include "engine/scene/component.h"

namespace engine {
class CanvasGroup;
class RectTransform;
}  // namespace engine

/// The picture of the floating joystick: it appears under the finger, and fades when the finger stops reporting.
/// Its base and knob are anchored at the middle of the screen.
class Joystick : public engine::Component {
public:
    static void Describe(engine::Type<Joystick>& type);

    void Activate(engine::Vec2 viewportPosition);
    /// Moves the knob. The base stays where the touch began.
    void UpdatePosition(engine::Vec2 viewportPosition);
    /// How far the knob is pushed.
    float Magnitude01() const { return magnitude01; }
    /// The share of full speed that the knob asks for: eased in near the middle, so that a short nudge is a short
    /// step, and whole from `fullSpeedFrom` out.
    float Response() const;

private:
    void OnEnable() override;
    engine::Routine ShowWhileTouched();
    engine::Routine FadeTo(float alpha);

    engine::Ref<engine::RectTransform> backgroundRect;
    engine::Ref<engine::RectTransform> knobRect;
    engine::Ref<engine::CanvasGroup> canvasGroup;
    float knobRange = 110;       ///< Canvas units.
    float fullSpeedFrom = 0.6f;  ///< A share of `knobRange`.
    float fadeDuration = 0.1f;
    float deactivationDelay = 0;  ///< Seconds from the last touch to the fade.

    float magnitude01 = 0;
    bool active = false;  ///< Shown or fading in.
    double deactivationTime = 0;
    engine::RoutineHandle activation;
};
