#pragma once
#include <vector>

#include "engine/scene/component.h"
#include "engine/widgets/inspection.h"
#include "engine/widgets/sprite.h"

class HudClearance;
class InSight;

namespace engine {
class Camera;
}

namespace OffScreenTargets {

class OffScreenTargetDetector;

/// A place that wants the player's attention. While this is enabled and out of view, or under one of the HUD's own
/// buttons or panels, an arrow points at it. What counts is where its ring or arrow (`InSight`) shows, if it has one.
class OffScreenTarget : public engine::Component {
public:
    static void Describe(engine::Type<OffScreenTarget>& type);

    /// May be empty.
    const engine::Sprite& Icon() const { return icon; }
    engine::Vec3 Position() const { return Object().Position(); }
    /// The first below it, if any.
    engine::Ref<InSight> Sight() const { return sight; }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override { RemoveItself(); }

    void RemoveItself();

    static inline engine::Ref<OffScreenTargetDetector> offScreenTargetDetector;

    engine::Sprite icon;
    engine::Ref<InSight> sight;
};

struct OffScreenTargetData {
    engine::Ref<OffScreenTarget> target;
    engine::Vec2 screenPosition;  ///< Pixels.
};

/// Works out each frame which targets are out of view. A level has one, after its camera.
class OffScreenTargetDetector : public engine::Component {
public:
    static void Describe(engine::Type<OffScreenTargetDetector>& type);

    /// The targets that are out of view, the one enabled last first.
    const std::vector<OffScreenTargetData>& TargetData() const { return targetData; }

    void AddTarget(OffScreenTarget& target);
    void RemoveTarget(const OffScreenTarget& target);

private:
    void OnCreate() override;
    void OnFrame() override;

    /// Whether what shows of it lies on the screen, clear of the HUD.
    bool InView(const OffScreenTarget& target, engine::Vec2 pixel) const;

    engine::Ref<HudClearance> clearance;  ///< Knows where the HUD stands. Optional.

    std::vector<OffScreenTargetData> targetData;
    std::vector<engine::Ref<OffScreenTarget>> activeTargets;
    engine::Ref<engine::Camera> mainCamera;
    std::vector<engine::widgets::PixelRect> hud;  ///< What hides the world, in this frame.
};

}  // namespace OffScreenTargets
