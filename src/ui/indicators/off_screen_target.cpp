/*
 * Keeps the enabled targets in a list and, each frame, picks out those that are off the screen or
 * hidden by the HUD, with their pixel positions. Targets enter and leave the list as they are
 * enabled and disabled. They share one reference to the detector, which must exist before the
 * first of them is enabled.
 */
#include "ui/indicators/off_screen_target.h"

#include <algorithm>

#include "core/helpers/vector_ext.h"
#include "engine/data/type.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "ui/indicators/in_sight.h"
#include "ui/labels/hud_clearance.h"

namespace OffScreenTargets {

void OffScreenTarget::Describe(engine::Type<OffScreenTarget>& type) {
    type.Field("icon", &OffScreenTarget::icon);
}

void OffScreenTarget::OnCreate() {
    if (!offScreenTargetDetector) offScreenTargetDetector = engine::FindFirst<OffScreenTargetDetector>();
    // Inactive ones are searched too, so a marker that is off for now is still found. `InView`
    // checks whether it is on.
    sight = Object().GetComponentInChildren<InSight>(engine::Inactive::Include);
}

void OffScreenTarget::OnEnable() {
    offScreenTargetDetector->AddTarget(*this);
}

void OffScreenTarget::RemoveItself() {
    // When the level unloads, the detector may go first.
    if (offScreenTargetDetector) offScreenTargetDetector->RemoveTarget(*this);
}

void OffScreenTargetDetector::Describe(engine::Type<OffScreenTargetDetector>& type) {
    type.Field("clearance", &OffScreenTargetDetector::clearance);
}

void OffScreenTargetDetector::OnCreate() {
    mainCamera = engine::Camera::Main();
}

void OffScreenTargetDetector::AddTarget(OffScreenTarget& target) {
    activeTargets.emplace_back(target);
}

// Also drops it from this frame's results, so that nobody reads a target there after it has left.
void OffScreenTargetDetector::RemoveTarget(const OffScreenTarget& target) {
    std::erase_if(activeTargets, [&](const auto& active) { return active.Get() == &target; });
    std::erase_if(targetData, [&](const auto& data) { return data.target.Get() == &target; });
}

// The target's own point must be on the screen first. Then an active marker's rectangle replaces
// that point, and a marker with no rectangle counts as out of view.
bool OffScreenTargetDetector::InView(const OffScreenTarget& target, engine::Vec2 pixel) const {
    if (!VectorExtensions::ScreenPositionIsVisible(pixel)) return false;
    // A ring or an arrow under a button is as good as out of view.
    std::optional<engine::widgets::PixelRect> shown = engine::widgets::PixelRect{pixel, pixel};
    if (const engine::Ref<InSight> sight = target.Sight(); sight && sight->Object().IsActive())
        shown = sight->ScreenRect();
    return shown && std::ranges::none_of(hud, [&](const auto& part) { return part.Overlaps(*shown); });
}

void OffScreenTargetDetector::OnFrame() {
    targetData.clear();
    hud.clear();
    if (clearance) hud = clearance->Hiding();
    for (const engine::Ref<OffScreenTarget>& target : activeTargets) {
        const engine::Vec2 pixel = mainCamera->WorldToScreenPoint(target->Position());
        if (!InView(*target, pixel)) targetData.push_back({target, pixel});
    }
    // Targets are listed in the order they were enabled, so A, B, C comes out as C, B, A.
    std::ranges::reverse(targetData);
}

}  // namespace OffScreenTargets
