#pragma once
#include "engine/scene/component.h"

class Opacity;

/// Makes something large see-through while it stands between the camera and the player, so that the player is never
/// lost behind it. The box is the part that can be in the way; it needs no collider.
class SeeThrough : public engine::Component {
public:
    static void Describe(engine::Type<SeeThrough>& type);

    bool InTheWay() const { return inTheWay; }

private:
    void OnLateFrame() override;
    void OnDisable() override;

    bool HidesPlayer() const;

    engine::Ref<Opacity> opacity;
    engine::Vec3 center;  ///< Of the box, in local units.
    engine::Vec3 size{1};
    float targetAlpha = 0.4f;
    float duration = 0.2f;  ///< Of a fade, in seconds.

    bool inTheWay = false;
};
