#pragma once
#include <span>
#include <string>

#include "engine/scene/component.h"

namespace engine {
class Camera;
class CanvasGroup;
class RectTransform;
class Text;
}  // namespace engine

class ResourceAmount;
class ResourceData;

/// Floats up from the player and lists what has just gone into the wallet. Pooled: it switches itself off when done.
/// A newer one takes over from one still floating, which goes at once: two over the player would read as one number.
class PickupPopUI : public engine::Component {
public:
    static void Describe(engine::Type<PickupPopUI>& type);

    /// Activate its object first.
    void Initialize(std::span<const ResourceAmount> amounts);

    /// The amount, in the kind's text colour if it has one.
    static std::string WrapColor(const ResourceData& data, int amount);

    /// The point of `rect` that lies over `worldPosition`, or the screen point when there is none.
    static engine::Vec2 WorldToScreenSpace(const engine::Camera& camera, const engine::RectTransform& rect,
                                           engine::Vec3 worldPosition);

private:
    engine::Routine Float();

    engine::Ref<engine::Text> text;
    engine::Ref<engine::CanvasGroup> canvasGroup;
    float localPositionDuration = 0.5f;
    float waitDuration = 1;
    engine::Vec3 localStartPosition;
    engine::Vec3 localTargetPosition;
    float randomizeAmount = 1;  ///< Radius of the scatter round the target.
    engine::Curve fadeInCurve;
    engine::Curve fadeOutCurve;
    engine::Curve moveCurve;
};
