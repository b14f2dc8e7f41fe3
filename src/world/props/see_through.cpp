#include "world/props/see_through.h"

#include <algorithm>
#include <limits>
#include <ranges>

#include "engine/data/type.h"
#include "engine/render/camera.h"
#include "pawns/player/player.h"
#include "pawns/player/player_manager.h"
#include "world/props/opacity.h"

namespace {

/// Heights above the player's feet whose view is kept: the middle and the head.
constexpr float SightHeights[] = {2.5f, 4.5f};
/// Moves smaller than this, in units and in the camera's forward, show nothing: a player at rest still stirs by less.
constexpr float Stillness = 1e-3f;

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

std::optional<SeeThrough::View> SeeThrough::CurrentView() const {
    const engine::Ref<Player> player = PlayerManager::Current();
    const engine::Ref<engine::Camera> camera = engine::Camera::Main();
    if (!player || !camera || !player->Object().IsActive()) return {};
    return View{Object().WorldMatrix(), player->Object().Position(), camera->Object().Forward()};
}

bool SeeThrough::View::IsAsAt(const View& before) const {
    const auto near = [](auto a, auto b) {
        return glm::all(glm::lessThanEqual(glm::abs(a - b), decltype(a)(Stillness)));
    };
    return near(player, before.player) && near(lookingAlong, before.lookingAlong) &&
           std::ranges::all_of(std::views::iota(0, 4),
                               [&](int column) { return near(box[column], before.box[column]); });
}

bool SeeThrough::Hides(const View& view, const engine::Mat4& toLocal) const {
    const engine::Vec3 towardCamera = engine::Vec3(toLocal * engine::Vec4(-view.lookingAlong, 0));
    return std::ranges::any_of(SightHeights, [&](float height) {
        const engine::Vec3 eye = view.player + engine::Up * height;
        return RayMeetsBox(engine::Vec3(toLocal * engine::Vec4(eye, 1)) - center, towardCamera, size / 2.f);
    });
}

void SeeThrough::OnLateFrame() {
    const std::optional<View> view = CurrentView();
    // Mostly nothing of it has moved since it last looked, and the answer stands.
    if (view.has_value() == seen.has_value() && (!view || view->IsAsAt(*seen))) return;
    if (view && (!seen || view->box != seen->box)) seenToLocal = glm::inverse(view->box);
    seen = view;
    const bool hides = view && Hides(*view, seenToLocal);
    if (hides == inTheWay) return;
    inTheWay = hides;
    if (hides) {
        opacity->Request(*this, targetAlpha, duration);
    } else {
        opacity->Release(*this, duration);
    }
}

void SeeThrough::OnDisable() {
    seen.reset();
    if (std::exchange(inTheWay, false) && opacity) opacity->Release(*this, duration);
}
