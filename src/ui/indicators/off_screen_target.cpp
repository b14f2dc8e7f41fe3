#include "ui/indicators/off_screen_target.h"

#include <algorithm>

#include "core/helpers/vector_ext.h"
#include "engine/data/type.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"

namespace OffScreenTargets {

void OffScreenTarget::Describe(engine::Type<OffScreenTarget>& type) {
    type.Field("icon", &OffScreenTarget::icon);
}

void OffScreenTarget::OnCreate() {
    if (!offScreenTargetDetector) offScreenTargetDetector = engine::FindFirst<OffScreenTargetDetector>();
}

void OffScreenTarget::OnEnable() {
    offScreenTargetDetector->AddTarget(*this);
}

void OffScreenTarget::RemoveItself() {
    // When the level unloads, the detector may go first.
    if (offScreenTargetDetector) offScreenTargetDetector->RemoveTarget(*this);
}

void OffScreenTargetDetector::OnCreate() {
    mainCamera = engine::Camera::Main();
}

void OffScreenTargetDetector::AddTarget(OffScreenTarget& target) {
    activeTargets.emplace_back(target);
}

void OffScreenTargetDetector::RemoveTarget(const OffScreenTarget& target) {
    std::erase_if(activeTargets, [&](const auto& active) { return active.Get() == &target; });
    std::erase_if(targetData, [&](const auto& data) { return data.target.Get() == &target; });
}

void OffScreenTargetDetector::OnFrame() {
    targetData.clear();
    for (const engine::Ref<OffScreenTarget>& target : activeTargets) {
        const engine::Vec2 pixel = mainCamera->WorldToScreenPoint(target->Position());
        if (!VectorExtensions::ScreenPositionIsVisible(pixel)) targetData.push_back({target, pixel});
    }
    std::ranges::reverse(targetData);
}

}  // namespace OffScreenTargets
