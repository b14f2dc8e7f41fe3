#pragma once
#include "engine/scene/component.h"
#include "pawns/inventory/inventory_info.h"

namespace engine {
class CanvasGroup;
class RectTransform;
class Text;
}  // namespace engine

/// The corner of the HUD that lists what the player carries. It is invisible while that is nothing.
class CarryInventoryContentUI : public engine::Component {
public:
    static void Describe(engine::Type<CarryInventoryContentUI>& type);

    void Refresh(const InventoryInfo& info);

private:
    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::Ref<engine::RectTransform> bgRectTransform;
    engine::Ref<engine::Text> resourceText;
    engine::Ref<engine::Text> weightText;
    float resourceTextHeight = 0;  ///< Of one line.
};
