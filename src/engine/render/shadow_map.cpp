#include "engine/render/shadow_map.h"

#include <GLES3/gl3.h>

#include "engine/render/camera.h"
#include "engine/render/draw_list.h"

namespace engine {
namespace {

/// Shadows fall on what the screen shows between these heights.
constexpr float LowestReceiver = -1, HighestReceiver = 9;
/// For a camera that looks at the horizon.
constexpr float FarthestReceiver = 220;
/// How far toward the sun, and away from it, the map reaches beyond those.
constexpr float DepthMargin = 60;
/// The map covers a whole number of these, so that rounding errors cannot make it breathe.
constexpr float SizeStep = 2;
constexpr float WidthOverHeight = 0.625f;

/// What may receive a shadow, in the sun's space.
Bounds Receivers(const Camera& camera, std::span<DrawItem* const> visible, const Mat4& toSunSpace) {
    std::optional<Bounds> all;
    const auto add = [&](const Bounds& world) {
        const Bounds seen = world.Transformed(toSunSpace);
        if (all) return all->Encapsulate(seen);
        all = seen;
    };

    // A camera with a target shows a miniature somewhere off the ground, and shows all of it.
    if (camera.Target()) {
        for (const DrawItem* item : visible) add(item->bounds);
        return all.value_or(Bounds{});
    }
    for (const Vec2& corner : {Vec2(0, 0), Vec2(1, 0), Vec2(0, 1), Vec2(1, 1)}) {
        const Ray ray = camera.ViewportPointToRay(corner);
        for (const float height : {LowestReceiver, HighestReceiver}) {
            const float distance = ray.direction.y < 0 ? (height - ray.origin.y) / ray.direction.y : FarthestReceiver;
            add({ray.At(Clamp(distance, 0.f, FarthestReceiver)), Zero});
        }
    }
    return *all;
}

}  // namespace

void ShadowMap::Aim(const Camera& camera, std::span<DrawItem* const> visible, Vec3 toSun, int size) {
    // Rolled so that the map's long side runs up the screen.
    const Vec3 upScreen = Flat(camera.Object().Forward() + camera.Object().Up());
    const Mat4 toSunSpace = Compose(Zero, Inverse(LookRotation(-toSun, upScreen)));
    const Bounds receivers = Receivers(camera, visible, toSunSpace);

    texels = {RoundToInt(size * WidthOverHeight), size};
    const Vec2 extent = (glm::ceil(Vec2(receivers.size) / SizeStep) + 1.f) * SizeStep;
    const Vec2 texel = extent / Vec2(texels);
    texelLength = std::max(texel.x, texel.y);

    // Moving by whole texels keeps the edges of shadows from crawling as the camera follows the player.
    const Vec3 centre{glm::round(Vec2(receivers.center) / texel) * texel, receivers.center.z};
    const Vec3 scale = 2.f / Vec3(extent, receivers.size.z + 2 * DepthMargin);
    viewProjection = Compose(-centre * scale, NoRotation, scale) * toSunSpace;
}

Mat4 ShadowMap::Lookup() const {
    return Compose(Vec3(0.5f), NoRotation, Vec3(0.5f)) * viewProjection;
}

void ShadowMap::BindAsTarget() {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Name());
    if (allocated != texels) {
        allocated = texels;
        gl::AllocateDepth(depth, texels.x, texels.y);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth.Name(), 0);
    }
    glViewport(0, 0, texels.x, texels.y);
    glClear(GL_DEPTH_BUFFER_BIT);
}

}  // namespace engine
