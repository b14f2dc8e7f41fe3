#pragma once
#include <vector>

#include "engine/scene/component.h"
#include "engine/widgets/sprite.h"

namespace engine {
class Camera;
}

namespace OffScreenTargets {

class OffScreenTargetDetector;

/// A place that wants the player's attention. While this is enabled and out of view, an arrow points at it.
class OffScreenTarget : public engine::Component {
public:
    static void Describe(engine::Type<OffScreenTarget>& type);

    /// May be empty.
    const engine::Sprite& Icon() const { return icon; }
    engine::Vec3 Position() const { return Object().Position(); }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override { RemoveItself(); }

    void RemoveItself();

    static inline engine::Ref<OffScreenTargetDetector> offScreenTargetDetector;

    engine::Sprite icon;
};

struct OffScreenTargetData {
    engine::Ref<OffScreenTarget> target;
    engine::Vec2 screenPosition;  ///< Pixels.
};

/// Works out each frame which targets are out of view. A level has one, after its camera.
class OffScreenTargetDetector : public engine::Component {
public:
    /// The targets that are out of view, the one enabled last first.
    const std::vector<OffScreenTargetData>& TargetData() const { return targetData; }

    void AddTarget(OffScreenTarget& target);
    void RemoveTarget(const OffScreenTarget& target);

private:
    void OnCreate() override;
    void OnFrame() override;

    std::vector<OffScreenTargetData> targetData;
    std::vector<engine::Ref<OffScreenTarget>> activeTargets;
    engine::Ref<engine::Camera> mainCamera;
};

}  // namespace OffScreenTargets
