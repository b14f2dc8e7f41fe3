#pragma once
#include "engine/widgets/widget.h"

namespace engine {

/// Fades its object and all below it together. Even when clear they catch touches, until `SetBlocksTouches(false)`.
class CanvasGroup final : public Widget {
public:
    static void Describe(Type<CanvasGroup>& type);

    float Alpha() const { return alpha; }
    void SetAlpha(float newAlpha) {
        if (std::exchange(alpha, newAlpha) != newAlpha) NoteChange();
    }
    void SetBlocksTouches(bool blocks) { blocksTouches = blocks; }

private:
    void Affect(widgets::Frame& frame) const override;

    float alpha = 1;
    bool blocksTouches = true;
};

/// Nothing on or below its object is drawn or touched outside its rectangle.
class Mask final : public Widget {
private:
    void Affect(widgets::Frame& frame) const override;
};

}  // namespace engine
