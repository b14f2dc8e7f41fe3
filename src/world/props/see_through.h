#pragma once
#include <optional>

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

    /// What whether it is in the way depends on. None while there is no player to hide.
    struct View {
        engine::Mat4 box;
        engine::Vec3 player;
        engine::Vec3 lookingAlong;  ///< The camera's forward.

        /// Whether nothing of it has moved by more than a player could see.
        bool IsAsAt(const View& before) const;
    };

    std::optional<View> CurrentView() const;
    /// `toLocal` takes the world into the box's own units, where it stands square round its origin.
    bool Hides(const View& view, const engine::Mat4& toLocal) const;

    engine::Ref<Opacity> opacity;
    engine::Vec3 center;  ///< Of the box, in local units.
    engine::Vec3 size{1};
    float targetAlpha = 0.4f;
    float duration = 0.2f;  ///< Of a fade, in seconds.

    bool inTheWay = false;
    std::optional<View> seen;  ///< When it last looked.
    engine::Mat4 seenToLocal;  ///< The inverse of the box seen: the player moves much more often than the box.
};
