#include "world/props/see_through.h"

#include <algorithm>
#include <limits>

#include "engine/data/type.h"
#include "engine/render/camera.h"
#include "pawns/player/player.h"
#include "pawns/player/player_manager.h"
#include "world/props/opacity.h"

namespace {

/// Heights above the player's feet whose view is kept: the middle and the head.
constexpr float SightHeights[] = {2.5f, 4.5f};

/// Whether the ray from `origin` along `direction` meets the box round the origin with these half sizes.
bool RayMeetsBox(engine::Vec3 origin, engine::Vec3 direction, engine::Vec3 half) {
    float nearest = 0, farthest = std::numeric_limits<float>::infinity();
    for (int axis = 0; axis < 3; ++axis) {
        if (direction[axis] == 0) {
            if (std::abs(origin[axis]) > half[axis]) return false;
            continue;
        }
        float enter = (-half[axis] - origin[axis]) / direction[axis];
        float leave = (half[axis] - origin[axis]) / direction[axis];
        if (enter > leave) std::swap(enter, leave);
        nearest = std::max(nearest, enter);
        farthest = std::min(farthest, leave);
        if (nearest > farthest) return false;
    }
    return true;
}

}  // namespace

void SeeThrough::Describe(engine::Type<SeeThrough>& type) {
    type.Field("opacity", &SeeThrough::opacity)
        .Field("center", &SeeThrough::center)
        .Field("size", &SeeThrough::size)
        .Field("targetAlpha", &SeeThrough::targetAlpha)
        .Field("duration", &SeeThrough::duration)
        .State("InTheWay", &SeeThrough::inTheWay);
}

bool SeeThrough::HidesPlayer() const {
    const engine::Ref<Player> player = PlayerManager::Current();
    const engine::Ref<engine::Camera> camera = engine::Camera::Main();
    if (!player || !camera || !player->Object().IsActive()) return false;

    // Into the box's own units, where it stands square round its origin.
    const engine::Mat4 toLocal = glm::inverse(Object().WorldMatrix());
    const engine::Vec3 towardCamera = engine::Vec3(toLocal * engine::Vec4(-camera->Object().Forward(), 0));
    return std::ranges::any_of(SightHeights, [&](float height) {
        const engine::Vec3 eye = player->Object().Position() + engine::Up * height;
        return RayMeetsBox(engine::Vec3(toLocal * engine::Vec4(eye, 1)) - center, towardCamera, size / 2.f);
    });
}

void SeeThrough::OnLateFrame() {
    const bool hides = HidesPlayer();
    if (hides == inTheWay) return;
    inTheWay = hides;
    if (hides) {
        opacity->Request(*this, targetAlpha, duration);
    } else {
        opacity->Release(*this, duration);
    }
}

void SeeThrough::OnDisable() {
    if (std::exchange(inTheWay, false) && opacity) opacity->Release(*this, duration);
}
