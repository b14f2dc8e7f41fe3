#include "ui/indicators/off_screen_target_ui.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>
#include <optional>

#include "engine/data/type.h"
#include "engine/platform/screen.h"
#include "engine/scene/scenes.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/image.h"
#include "engine/widgets/rect_transform.h"
#include "ui/labels/hud_clearance.h"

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
        .Field("clearance", &Self::clearance)
        .Field("radius", &Self::radius)
        .Field("reach", &Self::reach)
        .Field("gap", &Self::gap);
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
    scale = uICanvasScaler->ScaleFactor();
    hud.clear();
    if (clearance) hud = clearance->Hiding();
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
                                                   const OffScreenTargetData& data) {
    // A target under the HUD may stand at the very centre: it is pointed at from below.
    const engine::Vec2 toTarget = data.screenPosition - screenCentre;
    const engine::Vec2 way = glm::length(toTarget) > 1 ? glm::normalize(toTarget) : engine::Vec2(0, -1);
    // Out along the line from the centre as far as the edge lets the arrow go, its tip pointing out.
    const engine::Vec2 half = screenCentre / scale;
    const engine::Vec2 extent = glm::max(engine::Vec2(radius), glm::abs(way) * reach) + gap;
    float along = std::numeric_limits<float>::infinity();
    int edge = 0;  ///< The axis across the edge that it meets.
    for (const int axis : {0, 1}) {
        if (way[axis] == 0) continue;
        const float there = (half[axis] - extent[axis]) / std::abs(way[axis]);
        if (there < along) {
            along = there;
            edge = axis;
        }
    }
    engine::Vec2 at = way * std::max(along, 0.f);
    // Then in from that edge, at the same height along it, a step at a time until it is clear of the HUD: next to a
    // button that stands there, and at the edge wherever none does.
    const auto rectAt = [&](engine::Vec2 centre) {
        const engine::Vec2 tip = centre + way * reach;
        return engine::widgets::PixelRect{screenCentre + (glm::min(centre - radius, tip) - gap) * scale,
                                          screenCentre + (glm::max(centre + radius, tip) + gap) * scale};
    };
    // Of the HUD, only what reaches across the row being tried: every place in a row spans the same across the edge.
    const auto covered = [&](engine::Vec2 centre) {
        const engine::widgets::PixelRect rect = rectAt(centre);
        return std::ranges::any_of(inRow, [&](const auto& part) { return part.Overlaps(rect); });
    };
    const auto takeRow = [&](engine::Vec2 centre) {
        const engine::widgets::PixelRect rect = rectAt(centre);
        inRow.clear();
        std::ranges::copy_if(alongPath, std::back_inserter(inRow), [&](const auto& part) {
            return part.min[edge] < rect.max[edge] && rect.min[edge] < part.max[edge];
        });
    };
    constexpr float Step = 8;
    // A button that only grazes it moves it a little along the edge, off the button's corner, rather than a button's
    // width further in: at the edge, and beside each button that it comes in past.
    const int alongEdge = 1 - edge;
    const float room = std::max(half[alongEdge] - extent[alongEdge], 0.f);
    // And, before any row, only what reaches the stretch along the edge that every place tried lies within: a place's
    // rectangle moves along with its centre.
    engine::Vec2 first = at, last = at;
    first[alongEdge] = std::min(at[alongEdge], -room);
    last[alongEdge] = std::max(at[alongEdge], room);
    const float from = rectAt(first).min[alongEdge], to = rectAt(last).max[alongEdge];
    alongPath.clear();
    std::ranges::copy_if(hud, std::back_inserter(alongPath),
                         [&](const auto& part) { return part.min[alongEdge] < to && from < part.max[alongEdge]; });
    const auto clearNear = [&](engine::Vec2 centre) -> std::optional<engine::Vec2> {
        takeRow(centre);
        if (!covered(centre)) return centre;
        for (float aside = Step; aside <= radius; aside += Step) {
            for (const float side : {-aside, aside}) {
                engine::Vec2 tried = centre;
                tried[alongEdge] = std::clamp(tried[alongEdge] + side, -room, room);
                if (!covered(tried)) return tried;
            }
        }
        return {};
    };
    const float inward = at[edge] > 0 ? -Step : Step;
    for (engine::Vec2 tried = at; std::abs(tried[edge]) > Step; tried[edge] += inward) {
        if (const std::optional<engine::Vec2> clear = clearNear(tried)) {
            at = *clear;
            break;
        }
    }
    indicator.SetPositionAndRotation(at, std::atan2(way.y, way.x));
}

}  // namespace OffScreenTargets
