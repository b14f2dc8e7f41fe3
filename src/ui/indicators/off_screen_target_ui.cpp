#include "ui/indicators/off_screen_target_ui.h"

#include <algorithm>
#include <cmath>

#include "engine/data/type.h"
#include "engine/platform/screen.h"
#include "engine/scene/scenes.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/image.h"
#include "engine/widgets/rect_transform.h"

namespace OffScreenTargets {

void OffScreenTargetIndicator::Describe(engine::Type<OffScreenTargetIndicator>& type) {
    using Self = OffScreenTargetIndicator;
    type.Field("indicatorIconIsOverridable", &Self::indicatorIconIsOverridable)
        .Field("targetIcon", &Self::targetIcon)
        .Field("rectTransform", &Self::rectTransform);
}

void OffScreenTargetIndicator::SetData(const OffScreenTargetData& data) {
    targetData = data;
    if (indicatorIconIsOverridable && targetIcon && Target()->Icon()) targetIcon->SetSprite(Target()->Icon());
}

void OffScreenTargetIndicator::SetPositionAndRotation(engine::Vec2 position, float angle) {
    rectTransform->SetAnchoredPosition(position);
    rectTransform->Object().SetLocalEulerAngles({0, 0, glm::degrees(angle)});
    if (targetIcon) targetIcon->Object().SetRotation(engine::NoRotation);
}

void OffScreenTargetUI::Describe(engine::Type<OffScreenTargetUI>& type) {
    using Self = OffScreenTargetUI;
    type.Field("indicatorGameObject", &Self::indicatorGameObject)
        .Field("indicatorHolder", &Self::indicatorHolder)
        .Field("uICanvasScaler", &Self::uICanvasScaler)
        .Field("indicatorOffset", &Self::indicatorOffset)
        .Field("sideOffset", &Self::sideOffset);
}

void OffScreenTargetUI::OnCreate() {
    offScreenTargetDetector = engine::FindFirst<OffScreenTargetDetector>();
}

void OffScreenTargetUI::OnFrame() {
    GetScreenData();
    RemoveStaleIndicators();
    for (const OffScreenTargetData& data : offScreenTargetDetector->TargetData())
        PositionAndRotateIndicator(GetIndicator(data), data);
}

void OffScreenTargetUI::GetScreenData() {
    screenCentre = engine::Screen::Size() / 2.f;
    screenBounds = screenCentre * engine::Vec2(sideOffset, indicatorOffset) / uICanvasScaler->ScaleFactor();
}

void OffScreenTargetUI::RemoveStaleIndicators() {
    const auto& targets = offScreenTargetDetector->TargetData();
    std::erase_if(activeIndicators, [&](const auto& indicator) {
        const bool stale = std::ranges::count(targets, indicator->Target(), &OffScreenTargetData::target) == 0;
        if (stale) engine::Destroy(indicator->Object());
        return stale;
    });
}

OffScreenTargetIndicator& OffScreenTargetUI::GetIndicator(const OffScreenTargetData& data) {
    if (const auto active = GetActiveIndicatorByTarget(data)) return *active;
    const auto indicator = engine::Instantiate(*indicatorGameObject, {.parent = indicatorHolder});
    indicator->SetData(data);
    return *activeIndicators.emplace_back(indicator);
}

engine::Ref<OffScreenTargetIndicator> OffScreenTargetUI::GetActiveIndicatorByTarget(
    const OffScreenTargetData& data) const {
    const auto found = std::ranges::find(activeIndicators, data.target, [](const auto& one) { return one->Target(); });
    return found != activeIndicators.end() ? *found : nullptr;
}

void OffScreenTargetUI::PositionAndRotateIndicator(OffScreenTargetIndicator& indicator,
                                                   const OffScreenTargetData& data) const {
    // Never zero, as the target is off the screen.
    const engine::Vec2 toTarget = data.screenPosition - screenCentre;
    const float overshoot = std::max(std::abs(toTarget.x) / screenBounds.x, std::abs(toTarget.y) / screenBounds.y);
    indicator.SetPositionAndRotation(toTarget / overshoot, std::atan2(toTarget.y, toTarget.x));
}

}  // namespace OffScreenTargets
