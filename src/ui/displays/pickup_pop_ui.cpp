/*
 * Builds a list of gained resources as rich text and lets it float, wait and fade. Initialize
 * writes the text, switches off the other active pop-ups and starts Float, which runs the
 * animations and finally switches the object off for reuse. WrapColor and WorldToScreenSpace keep
 * no state, so other code can use them without an instance.
 */
#include "ui/displays/pickup_pop_ui.h"

#include <fmt/format.h>

#include "core/transitions/custom_animator.h"
#include "core/transitions/transform_transitions.h"
#include "core/transitions/widget_transitions.h"
#include "engine/data/type.h"
#include "engine/render/camera.h"
#include "engine/scene/roster.h"
#include "engine/widgets/canvas_group.h"
#include "engine/widgets/pointer.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/text.h"
#include "world/resources/resource_amount.h"
#include "world/resources/resource_data.h"

void PickupPopUI::Describe(engine::Type<PickupPopUI>& type) {
    type.Field("text", &PickupPopUI::text)
        .Field("canvasGroup", &PickupPopUI::canvasGroup)
        .Field("localPositionDuration", &PickupPopUI::localPositionDuration)
        .Field("waitDuration", &PickupPopUI::waitDuration)
        .Field("localStartPosition", &PickupPopUI::localStartPosition)
        .Field("localTargetPosition", &PickupPopUI::localTargetPosition)
        .Field("randomizeAmount", &PickupPopUI::randomizeAmount)
        .Field("fadeInCurve", &PickupPopUI::fadeInCurve)
        .Field("fadeOutCurve", &PickupPopUI::fadeOutCurve)
        .Field("moveCurve", &PickupPopUI::moveCurve);
}

void PickupPopUI::Initialize(std::span<const ResourceAmount> amounts) {
    std::string lines;
    for (const ResourceAmount& gain : amounts) {
        // The break goes in front of every line but the first, so none trails at the end.
        if (!lines.empty()) lines += "<br>";
        lines += WrapColor(*gain.Data(), gain.Amount()) + gain.Data()->SpriteTag();
    }
    text->SetText(lines);
    // The pop-up itself is among those found, so it has to be skipped or it would switch itself
    // off before floating.
    for (PickupPopUI& older : engine::InWorld<PickupPopUI>()) {
        if (&older != this) older.Object().SetActive(false);
    }
    Start(Float());
}

std::string PickupPopUI::WrapColor(const ResourceData& data, int amount) {
    return data.TextColor() ? fmt::format("<color=#{}>{}</color>", data.TextColor()->Hex(), amount)
                            : std::to_string(amount);
}

engine::Vec2 PickupPopUI::WorldToScreenSpace(const engine::Camera& camera, const engine::RectTransform& rect,
                                             engine::Vec3 worldPosition) {
    // Two steps: the camera turns the world point into a pixel, and the pixel is then mapped into
    // the rectangle's own coordinates.
    const engine::Vec2 pixel = camera.WorldToScreenPoint(worldPosition);
    return engine::Pointer::LocalPoint(rect.Object(), pixel).value_or(pixel);
}

engine::Routine PickupPopUI::Float() {
    // A random offset in the plane, added to the target only, so pop-ups start at the same place
    // and end at slightly different ones.
    const engine::Vec3 scatter{engine::Random::Shared().InsideUnitCircle() * randomizeAmount, 0};
    CustomAnimator::Play(*this, TransitionCanvasGroupAlpha(canvasGroup, fadeInCurve));
    CustomAnimator::Play(*this, TransitionLocalPosition(text->Object(), localPositionDuration, localStartPosition,
                                                        localTargetPosition + scatter, moveCurve));
    // The animations above are not awaited, so this wait runs alongside them. With the defaults,
    // the move takes 0.5 of the 1 second and the text then rests for 0.5 before it fades.
    co_await engine::Seconds{waitDuration};
    const engine::Callback<> switchOff{this, [this] { Object().SetActive(false); }};
    CustomAnimator::Play(*this, TransitionCanvasGroupAlpha(canvasGroup, fadeOutCurve, switchOff));
}
