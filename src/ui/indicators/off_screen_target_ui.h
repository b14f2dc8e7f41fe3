#pragma once
#include <vector>

#include "ui/indicators/off_screen_target.h"

class HudClearance;

namespace engine {
class Canvas;
class Image;
class RectTransform;
}  // namespace engine

namespace OffScreenTargets {

/// An arrow, drawn pointing right, with an icon that stays upright.
class OffScreenTargetIndicator : public engine::Component {
public:
    static void Describe(engine::Type<OffScreenTargetIndicator>& type);

    engine::Ref<OffScreenTarget> Target() const { return targetData.target; }

    void SetData(const OffScreenTargetData& data);
    /// In canvas units from the screen's centre, and radians from the right.
    void SetPositionAndRotation(engine::Vec2 position, float angle);

private:
    bool indicatorIconIsOverridable = false;  ///< The target's icon replaces the template's.
    engine::Ref<engine::Image> targetIcon;    ///< Optional.
    engine::Ref<engine::RectTransform> rectTransform;

    OffScreenTargetData targetData;
};

/// Keeps an arrow for each target out of view, where the line to it from the screen's centre meets the screen's edge,
/// or short of that, next to the part of the HUD that stands in the way there.
class OffScreenTargetUI : public engine::Component {
public:
    static void Describe(engine::Type<OffScreenTargetUI>& type);

private:
    void OnCreate() override;
    void OnFrame() override;

    void GetScreenData();
    void RemoveStaleIndicators();
    /// Makes one when the target has none.
    OffScreenTargetIndicator& GetIndicator(const OffScreenTargetData& data);
    engine::Ref<OffScreenTargetIndicator> GetActiveIndicatorByTarget(const OffScreenTargetData& data) const;
    void PositionAndRotateIndicator(OffScreenTargetIndicator& indicator, const OffScreenTargetData& data);

    engine::Ref<OffScreenTargetIndicator> indicatorGameObject;  ///< A template.
    engine::Ref<engine::SceneObject> indicatorHolder;           ///< Centred on the screen.
    engine::Ref<engine::Canvas> uICanvasScaler;
    engine::Ref<HudClearance> clearance;  ///< Knows where the HUD stands: an arrow never sits on a button. Optional.
    float radius = 66;                    ///< Canvas units round an arrow's centre,
    float reach = 124;                    ///< and from there to its tip.
    float gap = 12;                       ///< Canvas units kept from the screen's edge and from the HUD.

    std::vector<engine::Ref<OffScreenTargetIndicator>> activeIndicators;
    engine::Ref<OffScreenTargetDetector> offScreenTargetDetector;
    engine::Vec2 screenCentre;                          ///< Pixels.
    float scale = 1;                                    ///< Pixels to a canvas unit.
    std::vector<engine::widgets::PixelRect> hud;        ///< What hides the world, in this frame.
    std::vector<engine::widgets::PixelRect> alongPath;  ///< Of `hud`, what the places that an arrow tries may meet.
    std::vector<engine::widgets::PixelRect> inRow;      ///< Of those, what one row of them meets.
};

}  // namespace OffScreenTargets
