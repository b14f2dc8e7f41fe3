#pragma once
#include <vector>

#include "ui/indicators/off_screen_target.h"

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

/// Keeps an arrow for each target out of view, where the line to it from the screen's centre leaves an inner rectangle.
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
    void PositionAndRotateIndicator(OffScreenTargetIndicator& indicator, const OffScreenTargetData& data) const;

    engine::Ref<OffScreenTargetIndicator> indicatorGameObject;  ///< A template.
    engine::Ref<engine::SceneObject> indicatorHolder;           ///< Centred on the screen.
    engine::Ref<engine::Canvas> uICanvasScaler;
    float indicatorOffset = 0.8f;  ///< The inner rectangle's share of the screen's height.
    /// Its share of the width: the HUD's columns of buttons stand at the sides, and an arrow must never sit on one.
    float sideOffset = 0.8f;

    std::vector<engine::Ref<OffScreenTargetIndicator>> activeIndicators;
    engine::Ref<OffScreenTargetDetector> offScreenTargetDetector;
    engine::Vec2 screenCentre;  ///< Pixels.
    engine::Vec2 screenBounds;  ///< Half the inner rectangle, in canvas units.
};

}  // namespace OffScreenTargets
