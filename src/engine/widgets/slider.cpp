/*
 * Keeps a value from 0 to 1 and shows it through an optional fill and an optional handle. Drags go
 * through `SetValue`, as other callers may.
 */
#include "engine/widgets/slider.h"

#include "engine/data/type.h"
#include "engine/widgets/image.h"
#include "engine/widgets/rect_transform.h"

namespace engine {

void Slider::Describe(Type<Slider>& type) {
    type.Field("value", &Slider::value)
        .Field("interactable", &Slider::interactable)
        .Field("fill", &Slider::fill)
        .Field("handle", &Slider::handle)
        .Field("onValueChanged", &Slider::onValueChanged)
        .Action("SetValue", &Slider::SetValue);
}

void Slider::SetValue(float newValue) {
    const float before = value;
    SetValueWithoutNotify(newValue);
    // Compared after clamping: setting 1.3 on a full slider raises nothing.
    if (value != before) onValueChanged.Raise(value);
}

void Slider::SetValueWithoutNotify(float newValue) {
    value = Clamp01(newValue);
    Show();
}

void Slider::OnDrag(Vec2 point) {
    // On a width of 200, a point at 50 gives 0.75. `interactable` blocks drags, not `SetValue`.
    if (interactable) SetValue(InverseLerp(-PlacedSize().x / 2, PlacedSize().x / 2, point.x));
}

void Slider::Show() const {
    if (fill) fill->SetFillAmount(value);
    // The reverse of `OnDrag`: 0.75 puts the handle at 50.
    if (handle) handle->SetAnchoredPosition({(value - 0.5f) * PlacedSize().x, handle->AnchoredPosition().y});
}

}  // namespace engine
