#pragma once
#include "core/transitions/custom_animator.h"
#include "engine/math/curve.h"
#include "pawns/inventory/inventory_info.h"

namespace engine {
class CanvasGroup;
class Image;
class RectTransform;
class Text;
}  // namespace engine

/// The corner of the HUD that lists what the player carries. It is invisible while that is nothing. Its weight badge
/// takes `fullColor` while no more fits, and punches when something has been refused for that.
class CarryInventoryContentUI : public engine::Component {
public:
    static void Describe(engine::Type<CarryInventoryContentUI>& type);

    void Refresh(const InventoryInfo& info);
    /// Something did not fit. A refusal within `refusalPause` of the last punch is not shown again, as one is asked
    /// again in every step that the player stands by it.
    void ShowRefusal();

private:
    void OnCreate() override;
    engine::Routine Punch();

    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::Ref<engine::RectTransform> bgRectTransform;
    engine::Ref<engine::Text> resourceText;
    engine::Ref<engine::Text> weightText;
    float resourceTextHeight = 0;  ///< Of one line.
    engine::Ref<engine::Image> weightBadge;
    engine::Color fullColor{1, 0, 0, 1};
    engine::Curve popCurve;  ///< Of the badge's scale.
    float refusalPause = 1;  ///< Real seconds.

    engine::Color normalColor;
    CustomAnimator::Handles popHandles;
    engine::RoutineHandle punching;
};
