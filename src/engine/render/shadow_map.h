#pragma once
#include <span>

#include "engine/math/vector.h"
#include "engine/render/gl.h"

namespace engine {

class Camera;
struct DrawItem;

/// The world's depths as the sun sees them, over just the part that one camera shows.
class ShadowMap {
public:
    /// `visible` is what the camera sees; `size` is the texels along the longer side.
    void Aim(const Camera& camera, std::span<DrawItem* const> visible, Vec3 toSun, int size);
    /// Binds and clears it, to be drawn into through `ViewProjection`.
    void BindAsTarget();

    const Mat4& ViewProjection() const { return viewProjection; }
    /// From the world to the map's coordinates and depth.
    Mat4 Lookup() const;
    unsigned GlName() { return depth.Name(); }
    Vec2 Texels() const { return texels; }
    /// The longer side of a texel, in units.
    float TexelLength() const { return texelLength; }

private:
    Mat4 viewProjection{1};
    glm::ivec2 texels;
    float texelLength = 0;

    glm::ivec2 allocated;
    gl::TextureObject depth;
    gl::Framebuffer framebuffer;
};

}  // namespace engine
