#pragma once
#include "core/transitions/custom_animator.h"

namespace engine {
class Canvas;
class Image;
class RectTransform;
}  // namespace engine

/// What the fill displays in the world share: they pop in, pop and pop out, and fill along a curve.
class WorldFillDisplay : public engine::Component {
public:
    static void Describe(engine::Type<WorldFillDisplay>& type);

    bool Visible() const { return visible; }

protected:
    void BindCamera();
    /// Ignored before `BindCamera`. Showing what is visible already makes it pop.
    void SetVisible(bool show, bool animate);
    /// Gives the share that is now filled.
    float ShowProgress(float amount);

    engine::Ref<engine::Image> fillImage;

private:
    void OnDisable() override { Settle(); }

    void Show(bool animate);
    void Hide(bool animate);
    /// Ends the animations and leaves it full-sized.
    void Settle();

    engine::Ref<engine::Canvas> canvas;
    engine::Ref<engine::RectTransform> rect;
    engine::Curve fillCurve;
    engine::Curve popCurve;
    engine::Curve showCurve;
    engine::Curve hideCurve;

    bool initialized = false;
    bool visible = false;
    CustomAnimator::Handles popHandles;
    CustomAnimator::Handles visibilityHandles;
};
