#pragma once
#include "core/transitions/custom_animator.h"

namespace engine {
class Canvas;
}

/// Base of a display in the world that scales in, pops and scales out. Its object is switched off while it is hidden.
class WorldDisplay : public engine::Component {
public:
    static void Describe(engine::Type<WorldDisplay>& type);

    bool Visible() const { return visible; }

protected:
    void BindCamera();
    /// Showing what is visible already makes it pop.
    void SetVisible(bool show, bool animate);

    /// What scales in and out, and what pops. Empty once destroyed.
    virtual engine::Ref<engine::Component> Body() const = 0;
    virtual engine::Ref<engine::Component> PoppingPart() const { return Body(); }

    void OnDisable() override;

    engine::Curve showCurve;

private:
    void Show(bool animate);
    void Hide(bool animate);
    /// Ends the animations and leaves it full-sized.
    void Settle();

    engine::Ref<engine::Canvas> canvas;
    engine::Curve popCurve;
    engine::Curve hideCurve;

    bool visible = false;
    CustomAnimator::Handles popHandles;
    CustomAnimator::Handles visibilityHandles;
};
