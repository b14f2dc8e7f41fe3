#pragma once
#include "engine/widgets/pointer.h"

namespace engine {

class Image;
class RectTransform;

/// A value from 0 at its left edge to 1 at its right. One that is not interactable is a progress bar.
class Slider final : public Widget, public DragHandler {
public:
    static void Describe(Type<Slider>& type);

    float Value() const { return value; }
    /// Clamps, and raises `onValueChanged` if that is a change.
    void SetValue(float newValue);
    void SetValueWithoutNotify(float newValue);

    Event<float> onValueChanged;

private:
    void OnPlaced() override { Show(); }
    bool CatchesTouches() const override { return interactable; }
    bool DragsAtOnce() const override { return true; }
    void OnDrag(Vec2 point) override;

    void Show() const;

    float value = 0;
    bool interactable = true;
    Ref<Image> fill;            ///< Optional.
    Ref<RectTransform> handle;  ///< Optional: a child anchored at the centre.
};

}  // namespace engine
