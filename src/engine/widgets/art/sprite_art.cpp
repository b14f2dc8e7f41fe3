/*
 * Paints icons from layered recipes. Each layer becomes a function from a point in its own space
 * to a premultiplied colour, made from a distance to a shape or from a picture resized beforehand.
 * PaintLayer maps every icon pixel back into that space for each copy, tints the colour and blends
 * it over what earlier layers left. Layer space has y up while bitmaps have rows from the top, so
 * y is flipped wherever the two meet.
 */
#include "engine/widgets/art/sprite_art.h"

#include <cmath>
#include <functional>
#include <limits>
#include <span>

#include "engine/data/type.h"
#include "engine/render/texture.h"
#include "engine/widgets/art/font.h"

namespace engine::widgets {
namespace {

constexpr float IconSide = 100;

/// A layer's premultiplied colour at a point of its own space.
using Shader = std::function<Vec4(Vec2)>;

Vec2 Turned(Vec2 point, float degrees) {
    const float cosine = std::cos(Radians(degrees)), sine = std::sin(Radians(degrees));
    return {point.x * cosine - point.y * sine, point.x * sine + point.y * cosine};
}

float DistanceToSegment(Vec2 point, Vec2 from, Vec2 to) {
    const Vec2 along = to - from;
    // A segment whose ends coincide has no direction; a share of 0 avoids dividing by zero and
    // measures to that point.
    const float share = along == Vec2(0) ? 0 : glm::dot(point - from, along) / LengthSquared(along);
    return Distance(point, Lerp(from, to, share));
}

float DistanceToLine(Vec2 point, std::span<const Vec2> corners) {
    float nearest = std::numeric_limits<float>::infinity();
    for (size_t i = 1; i < corners.size(); ++i)
        nearest = std::min(nearest, DistanceToSegment(point, corners[i - 1], corners[i]));
    return nearest;
}

// Counts the edges crossed by a ray to the right: an odd number means inside. The corners must not
// be empty.
float DistanceToPolygon(Vec2 point, std::span<const Vec2> corners) {
    bool inside = false;
    Vec2 from = corners.back();
    for (const Vec2& to : corners) {
        // One strict comparison for both ends makes a corner exactly at the point's height count
        // once. It also keeps level edges away from the interpolation, where both heights would be
        // equal.
        const bool spansRow = (from.y > point.y) != (to.y > point.y);
        inside ^= spansRow && point.x < Lerp(from.x, to.x, InverseLerp(from.y, to.y, point.y));
        from = to;
    }
    // DistanceToLine leaves the outline open, so the closing edge from last corner to first is
    // measured separately.
    const float edge =
        std::min(DistanceToLine(point, corners), DistanceToSegment(point, corners.back(), corners.front()));
    return inside ? -edge : edge;
}

/// Negative inside.
float DistanceToShape(const SpriteLayer& layer, Vec2 point) {
    // The first shape that is set wins, and the box is what remains.
    if (layer.circle > 0) return Length(point) - layer.circle;
    if (!layer.polygon.empty()) return DistanceToPolygon(point, layer.polygon) - layer.round;
    if (!layer.line.empty()) return DistanceToLine(point, layer.line) - layer.round;
    // The box shrinks by the radius and the last step grows it back, so rounding keeps its size.
    // For a 40 by 20 box with round 5, the point (25, 0) gives beyond (10, -5) and a distance of
    // 10 - 5 = 5.
    const Vec2 beyond = glm::abs(point) - layer.box / 2.f + layer.round;
    return Length(glm::max(beyond, 0.f)) + std::min(std::max(beyond.x, beyond.y), 0.f) - layer.round;
}

/// Shows `picture` in a box of `size` round `center`.
Shader Showing(const Bitmap& picture, Vec2 center, Vec2 size, float pixelsPerUnit) {
    // The picture is resized once to the pixels it will fill, at least one each way, so drawing
    // needs only one interpolated sample per point. The returned function owns that copy and does
    // not depend on the source.
    const Vec2 pixels = glm::max(glm::round(size * pixelsPerUnit), 1.f);
    return [=, resized = picture.Resized(int(pixels.x), int(pixels.y))](Vec2 point) {
        const Vec2 at = ((point - center) / size * Vec2(1, -1) + 0.5f) * pixels;
        return resized.Sample(at.x, at.y);
    };
}

Shader Fitting(const Bitmap& picture, float pixelsPerUnit) {
    // The longer side fills the icon: 200 by 100 pixels become 100 by 50 units. An empty picture
    // counts as 1 by 1, which avoids a division by zero and shows as clear.
    const Vec2 size = glm::max(Vec2(picture.Width(), picture.Height()), 1.f);
    return Showing(picture, {}, size * IconSide / std::max(size.x, size.y), pixelsPerUnit);
}

/// Plain ASCII, with an em as large as the icon.
Shader Lettering(const std::string& text, float pixelsPerUnit) {
    float pen = 0;
    // Starting half the total advance to the left centres the text.
    for (const char letter : text) pen -= font::Advance(letter) / 2;
    std::vector<Shader> letters;
    for (const char letter : text) {
        const font::Glyph& glyph = font::GlyphOf(letter);
        const Vec2 size{glyph.width, glyph.height};
        // Lowering by half the cap height centres capitals on the middle: a glyph with top and
        // height 0.7 gets 0.7 - 0.35 - 0.35 = 0.
        const Vec2 center{pen + glyph.left + size.x / 2, glyph.top - size.y / 2 - font::CapHeight / 2};
        // Blanks have no size to divide by, so they only move the pen.
        if (size.x > 0) letters.push_back(Showing(glyph.picture, center * IconSide, size * IconSide, pixelsPerUnit));
        pen += font::Advance(letter);
    }
    return [letters = std::move(letters)](Vec2 point) {
        Vec4 ink;
        // Taking the maximum keeps overlapping letters from adding up.
        for (const Shader& letter : letters) ink = glm::max(ink, letter(point));
        return ink;
    };
}

Bitmap BitmapOf(const Pixels& pixels) {
    Bitmap bitmap(pixels.width, pixels.height);
    for (int y = 0; y < pixels.height; ++y) {
        for (int x = 0; x < pixels.width; ++x) {
            const Color color = pixels.At(x, pixels.height - 1 - y);
            bitmap.At(x, y) = {color.r, color.g, color.b, color.a};
        }
    }
    return bitmap;
}

// The first source that is set wins, and a plain shape is used only when there is none. The
// shape's function refers to the layer itself, so it must not outlive it; PaintLayer uses it only
// while it holds the layer.
Shader ShaderOf(const SpriteLayer& layer, float pixelsPerUnit) {
    if (!layer.emoji.empty()) return Fitting(font::Emoji(layer.emoji), pixelsPerUnit);
    if (!layer.text.empty()) return Lettering(layer.text, pixelsPerUnit);
    if (layer.sprite) return Fitting(layer.sprite.Art().Paint(CeilToInt(IconSide * pixelsPerUnit)), pixelsPerUnit);
    if (layer.picture) return Fitting(BitmapOf(layer.picture->Paint()), pixelsPerUnit);
    return [&layer, pixelsPerUnit](Vec2 point) {
        float distance = DistanceToShape(layer, point);
        // Turns the filled shape into a band centred on its edge: a stroke of 4 reaches 2 units to
        // each side.
        if (layer.stroke > 0) distance = std::abs(distance) - layer.stroke / 2;
        // Coverage is half on the edge and full half a pixel inside, so edges blend over one
        // pixel. At 2 pixels per unit, 0.25 units inside gives 0.5 + 0.5 = 1.
        return Vec4(Clamp01(0.5f - distance * pixelsPerUnit));
    };
}

void PaintLayer(const SpriteLayer& layer, Bitmap& icon) {
    const float pixelsPerUnit = float(icon.Width()) / IconSide;
    // The scale is included so that pictures are resized for their final size and a scaled shape's
    // edge still blends over one icon pixel.
    const Shader shader = ShaderOf(layer, pixelsPerUnit * layer.scale);
    for (int copy = 0; copy < layer.around; ++copy) {
        // Four copies stand at 0, 90, 180 and 270 degrees, so a layer at (30, 0) appears next at
        // (0, 30). Each copy is turned by its swing as well as moved.
        const float swing = 360.f * float(copy) / float(layer.around);
        const Vec2 origin = Turned(layer.at, swing);
        // The axes have length 1 / scale, so the dot products below undo turn and scale together:
        // at scale 2, a point 10 units away reads the layer at 5.
        const Vec2 right = Turned({1 / layer.scale, 0}, swing + layer.turn), up{-right.y, right.x};
        for (int y = 0; y < icon.Height(); ++y) {
            // The gradient follows the icon's rows, whatever the layer's own turn or position.
            const Color tint = layer.color * Lerp(White, layer.gradient, float(y) / float(icon.Height()));
            for (int x = 0; x < icon.Width(); ++x) {
                // Takes the pixel's centre. In an icon of 200 pixels, pixel (0, 0) lies at
                // (-49.75, 49.75) before the origin is subtracted.
                const Vec2 point = ((Vec2(x, y) + 0.5f) / pixelsPerUnit - IconSide / 2) * Vec2(1, -1) - origin;
                const Vec4 ink =
                    shader({glm::dot(point, right), glm::dot(point, up)}) * Vec4(tint.r, tint.g, tint.b, 1) * tint.a;
                // Premultiplied blending: what lies below keeps the share that the ink leaves
                // free. A cut removes that same share but adds no colour, so its alpha still sets
                // how much it erases.
                icon.At(x, y) = icon.At(x, y) * (1 - ink.a) + (layer.cut ? Vec4(0) : ink);
            }
        }
    }
}

}  // namespace

void SpriteLayer::Describe(Type<SpriteLayer>& type) {
    type.Field("circle", &SpriteLayer::circle)
        .Field("box", &SpriteLayer::box)
        .Field("polygon", &SpriteLayer::polygon)
        .Field("line", &SpriteLayer::line)
        .Field("emoji", &SpriteLayer::emoji)
        .Field("text", &SpriteLayer::text)
        .Field("sprite", &SpriteLayer::sprite)
        .Field("picture", &SpriteLayer::picture)
        .Field("at", &SpriteLayer::at)
        .Field("turn", &SpriteLayer::turn)
        .Field("scale", &SpriteLayer::scale)
        .Field("around", &SpriteLayer::around)
        .Field("round", &SpriteLayer::round)
        .Field("stroke", &SpriteLayer::stroke)
        .Field("color", &SpriteLayer::color)
        .Field("gradient", &SpriteLayer::gradient)
        .Field("cut", &SpriteLayer::cut);
}

void SpriteArt::Describe(Type<SpriteArt>& type) {
    type.Field("layers", &SpriteArt::layers);
}

Bitmap SpriteArt::Paint(int side) const {
    Bitmap icon(side, side);
    // Order matters: later layers cover earlier ones, and a cut erases only what has been painted
    // before it.
    for (const SpriteLayer& layer : layers) PaintLayer(layer, icon);
    return icon;
}

}  // namespace engine::widgets
