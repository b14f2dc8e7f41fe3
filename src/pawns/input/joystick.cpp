/*
 * Puts the base where a touch begins, keeps the knob within a set radius of it and turns the push
 * into a share of full speed. One routine fades the picture in, waits for a deadline and fades it
 * out. Each position update moves that deadline on, so no call is needed to hide the joystick.
 */
#include "pawns/input/joystick.h"

#include "core/helpers/curves.h"
#include "engine/data/type.h"
#include "engine/widgets/canvas_group.h"
#include "engine/widgets/rect_transform.h"
#include "ui/screens/game_ui.h"

namespace {

/// Measured from the middle of the screen. The canvas is asked each time, since the window can be resized.
engine::Vec2 ToCanvas(engine::Vec2 viewportPosition) {
    // On a canvas 1000 wide, a viewport x of 0.75 lies 250 to the right of the middle.
    return (viewportPosition - 0.5f) * GameUI::I()->CanvasRectTransform()->Size();
}

}  // namespace

void Joystick::Describe(engine::Type<Joystick>& type) {
    type.Field("backgroundRect", &Joystick::backgroundRect)
        .Field("knobRect", &Joystick::knobRect)
        .Field("canvasGroup", &Joystick::canvasGroup)
        .Field("knobRange", &Joystick::knobRange)
        .Field("fullSpeedFrom", &Joystick::fullSpeedFrom)
        .Field("fadeDuration", &Joystick::fadeDuration)
        .Field("deactivationDelay", &Joystick::deactivationDelay)
        .State("magnitude01", &Joystick::magnitude01);
}

void Joystick::Activate(engine::Vec2 viewportPosition) {
    backgroundRect->SetAnchoredPosition(ToCanvas(viewportPosition));
    UpdatePosition(viewportPosition);
    // The update above has already renewed the deadline of the running routine.
    if (active) return;
    // A touch during the fade-out gets here. The old fade must stop, or two routines would set the
    // alpha.
    activation.Stop();
    activation = Start(ShowWhileTouched());
}

float Joystick::Response() const {
    // With full speed from 0.6, a push of 0.15 becomes 0.25 and eases to about 0.16. A threshold
    // of zero means full speed at any push.
    return engine::SmoothStep(0, 1, fullSpeedFrom > 0 ? magnitude01 / fullSpeedFrom : 1);
}

void Joystick::UpdatePosition(engine::Vec2 viewportPosition) {
    const engine::Vec2 base = backgroundRect->AnchoredPosition();
    const engine::Vec2 offset = engine::ClampLength(ToCanvas(viewportPosition) - base, knobRange);
    knobRect->SetAnchoredPosition(base + offset);
    // With a range of 110, a finger 165 away is clamped to 110 and gives 1. The range must be
    // above zero.
    magnitude01 = engine::Length(offset) / knobRange;
    deactivationTime = engine::Time::Now() + deactivationDelay;
}

void Joystick::OnEnable() {
    // The stopped routine can no longer clear this, and Activate would take the joystick for
    // shown.
    active = false;
    activation.Stop();
    canvasGroup->SetAlpha(0);
}

engine::Routine Joystick::ShowWhileTouched() {
    active = true;
    co_await FadeTo(1);
    while (engine::Time::Now() <= deactivationTime) co_await engine::NextFrame{};
    // Cleared before the fade, so that a touch during it can show the joystick again.
    active = false;
    co_await FadeTo(0);
}

engine::Routine Joystick::FadeTo(float alpha) {
    const float from = canvasGroup->Alpha();
    for (float progress = 0; progress < 1;) {
        // A duration of zero finishes in one step and avoids the division.
        progress = fadeDuration > 0 ? progress + engine::Time::Delta() / fadeDuration : 1;
        canvasGroup->SetAlpha(engine::Lerp(from, alpha, Curves::Smooth().Evaluate(progress)));
        co_await engine::NextFrame{};
    }
}
