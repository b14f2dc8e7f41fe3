#pragma once
#include <cstdint>
#include <vector>

#include "engine/data/asset.h"
#include "engine/math/color.h"
#include "engine/math/vector.h"
#include "engine/render/gl.h"

namespace engine {

class Model;
template <class T>
class Type;

/// A picture in main memory: premultiplied RGBA, a byte a channel, rows from the bottom.
struct Pixels {
    Pixels() = default;
    Pixels(int width, int height) : width(width), height(height), rgba(std::size_t(width) * height * 4) {}

    /// The colours are premultiplied too.
    Color At(int x, int y) const;
    void Set(int x, int y, Color color);

    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
};

/// A picture for materials, particles and images. Content names one of its kinds with "$type".
class Texture {
public:
    static void Describe(Type<Texture>&) {}
    virtual ~Texture() = default;

    /// Works the picture out afresh; needs no GL.
    virtual Pixels Paint() const = 0;
    /// Only while drawing. Premultiplied, with v = 0 at the bottom. May change which texture is bound.
    virtual unsigned GlName() const;

private:
    mutable gl::TextureObject uploaded;
};

/// What a camera draws into (`Camera::SetTarget`): `Asset<RenderTexture>(std::make_shared<RenderTexture>(800, 800))`.
/// Dropping the last reference releases it.
class RenderTexture final : public Texture {
public:
    RenderTexture(int width, int height) : width(width), height(height) {}

    int Width() const { return width; }
    int Height() const { return height; }

    /// One clear pixel, which is also what shows until a camera has drawn.
    Pixels Paint() const override { return {1, 1}; }
    unsigned GlName() const override;
    /// For the renderer.
    void BindAsTarget() const { target.Bind(width, height); }
    /// For the renderer: whether anything has shown it since the last call.
    bool TakeShown() const { return std::exchange(shown, false); }

private:
    int width;
    int height;
    mutable gl::Target target;
    mutable bool shown = true;
};

/// A repeating pattern of two colours.
class PatternTexture final : public Texture {
public:
    enum class Pattern { Checks, Stripes, Diagonals, Dots, Bricks };

    static void Describe(Type<PatternTexture>& type);
    Pixels Paint() const override;

private:
    bool IsInk(Vec2 at) const;

    Pattern pattern = Pattern::Checks;
    Color paper = White;
    Color ink = Black;
};

/// A lit still of a model on a clear background, scaled to fit: an icon that matches the thing itself.
class ModelPicture final : public Texture {
public:
    static void Describe(Type<ModelPicture>& type);
    Pixels Paint() const override;

    Asset<Model> model;
    Vec3 view{35, 215, 0};  ///< The Euler angles of the camera that takes it.
    Color paint = White;
    int size = 128;  ///< Pixels a side.
};

}  // namespace engine
