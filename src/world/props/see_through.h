#pragma once
#include <span>
#include <vector>

#include "core/transitions/custom_animator.h"
#include "engine/scene/component.h"

namespace engine {
class MeshRenderer;
}

/// Fades each renderer's own material from the colour it has now to this alpha, over `seconds`. With `handles`, the
/// fade replaces the one that those hold.
void FadeMeshes(engine::Component& host, std::span<const engine::Ref<engine::MeshRenderer>> meshes, float alpha,
                float seconds, CustomAnimator::Handles* handles = nullptr);

/// Something large that turns see-through while it stands between the camera and the player, so that the player is
/// never lost behind it. The box is the part that can be in the way; it needs no collider.
class SeeThrough : public engine::Component {
public:
    static void Describe(engine::Type<SeeThrough>& type);

    bool InTheWay() const { return inTheWay; }

private:
    void OnLateFrame() override;
    void OnDisable() override;

    bool HidesPlayer() const;

    std::vector<engine::Ref<engine::MeshRenderer>> meshes;
    engine::Vec3 center;  ///< Of the box, in local units.
    engine::Vec3 size{1};
    float targetAlpha = 0.4f;
    float duration = 0.2f;  ///< Of a fade, in seconds.

    bool inTheWay = false;
    double fadeEnds = 0;  ///< Game time.
    CustomAnimator::Handles fading;
};
