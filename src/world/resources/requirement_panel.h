#pragma once
#include "core/transitions/custom_animator.h"
#include "engine/scene/component.h"

namespace engine {
class Canvas;
class CanvasGroup;
class Image;
class RectTransform;
class Text;
}  // namespace engine

class RequiredResources;

/// A price tag in the world: a row of "arrived/total" and an icon for each requirement. Subclasses say what it shows,
/// and when.
class RequirementPanel : public engine::Component {
public:
    static void Describe(engine::Type<RequirementPanel>& type);

    /// Fades the whole of it in or out.
    void ToggleAlpha(bool enable);

protected:
    void BindCamera();
    bool Visible() const { return visible; }
    /// Showing what is visible already makes its text pop.
    void SetVisible(bool show, bool animate);
    void WriteRows(const RequiredResources& requirements, bool sound);

    engine::Ref<engine::Text> requirementsText;

private:
    void OnDisable() override { Settle(); }

    void Show(bool animate);
    void Hide(bool animate);
    /// Ends the animations and leaves it full-sized.
    void Settle();

    engine::Ref<engine::Canvas> canvas;
    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::Ref<engine::RectTransform> requirementsRect;
    engine::Ref<engine::Image> progressFill;  ///< Optional: fills as the requirements arrive.
    float requirementsRowSize = 200;
    float requirementsPadding = 100;
    engine::Curve popCurve;
    engine::Curve showCurve;  ///< Also shapes the fade.
    engine::Curve hideCurve;

    bool visible = false;
    CustomAnimator::Handles popCoroutines;
    CustomAnimator::Handles visibilityCoroutines;
};
