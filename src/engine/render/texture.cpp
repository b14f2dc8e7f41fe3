/*
 * Turns pictures painted in main memory into GL textures on first use. GlName calls the virtual
 * Paint once, uploads the result and from then on returns the same name, so later changes to a
 * texture's fields do not reach the screen. A render texture takes that path only until its target
 * exists.
 */
#include "engine/render/texture.h"

#include <GLES3/gl3.h>

#include "engine/data/type.h"

namespace engine {

Color Pixels::At(int x, int y) const {
    const std::uint8_t* pixel = &rgba[(std::size_t(y) * width + x) * 4];
    return Color{float(pixel[0]), float(pixel[1]), float(pixel[2]), float(pixel[3])} * (1 / 255.f);
}

void Pixels::Set(int x, int y, Color color) {
    std::uint8_t* pixel = &rgba[(std::size_t(y) * width + x) * 4];
    for (const float channel : {color.r, color.g, color.b, color.a})
        *pixel++ = static_cast<std::uint8_t>(RoundToInt(Clamp01(channel) * 255));
}

unsigned Texture::GlName() const {
    if (!uploaded.Exists()) {
        const Pixels pixels = Paint();
        gl::Allocate(uploaded, pixels.width, pixels.height, pixels.rgba.data());
        // This and the parameters act on the bound texture, so they rely on Allocate leaving it
        // bound.
        glGenerateMipmap(GL_TEXTURE_2D);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    }
    return uploaded.Name();
}

unsigned RenderTexture::GlName() const {
    // Asking for the name counts as showing it; TakeShown reads and resets this.
    shown = true;
    return target.Exists() ? target.ColorTexture() : Texture::GlName();
}

void PatternTexture::Describe(Type<PatternTexture>& type) {
    type.Base<Texture>()
        .Field("pattern", &PatternTexture::pattern)
        .Field("paper", &PatternTexture::paper)
        .Field("ink", &PatternTexture::ink);
}

bool PatternTexture::IsInk(Vec2 at) const {
    constexpr float DotRadius = 0.25f;
    constexpr float Mortar = 0.08f;
    switch (pattern) {
        case Pattern::Checks: return (at.x < 0.5f) != (at.y < 0.5f);
        case Pattern::Stripes: return at.x < 0.5f;
        case Pattern::Diagonals: return glm::fract(at.x + at.y) < 0.5f;
        case Pattern::Dots: return Distance(at, Vec2(0.5f)) < DotRadius;
        case Pattern::Bricks:
            // Ink is the mortar: 0.08 high under each of two courses and 0.04 wide between bricks,
            // with the lower course unshifted and the upper one moved by half a brick.
            return glm::fract(at.y * 2) < 2 * Mortar || glm::fract(at.x + (at.y < 0.5f ? 0 : 0.5f)) < Mortar / 2;
    }
    return false;
}

Pixels PatternTexture::Paint() const {
    constexpr int Size = 64;
    Pixels pixels(Size, Size);
    for (int y = 0; y < Size; ++y) {
        for (int x = 0; x < Size; ++x) {
            const Color color = IsInk((Vec2(x, y) + 0.5f) / float(Size)) ? ink : paper;
            // Premultiplies: red with alpha 0.2 is stored as 51, 0, 0, 51.
            pixels.Set(x, y, color.WithAlpha(1) * color.a);
        }
    }
    return pixels;
}

}  // namespace engine
