/*
 * Gathers rasterised letters, icons and white discs in one square picture and tells callers where
 * each lies. A request is rounded to a key of whole numbers, and `Cached` rasterises only for a
 * key it has not met. New pictures are padded, given room on a shelf and queued as patches until
 * `TakePatches` collects them. Once something does not fit, `full` stays set and new stamps come
 * out empty until `Clear`, after which stamps handed out earlier no longer hold.
 */
#include "engine/widgets/draw/atlas.h"

#include <algorithm>
#include <cmath>

#include "engine/widgets/art/font.h"
#include "engine/widgets/art/sprite_art.h"

namespace engine::widgets {
namespace {

constexpr float SmallestPicture = 12, LargestPicture = 384;
constexpr float SmallestDisc = 2, LargestDisc = 128;
constexpr float StepsPerDoubling = 3;
/// Lengths in keys count in these parts of a pixel.
constexpr float Subpixels = 4;
constexpr int ShelfStep = 8;

/// The next size up that gets rasterised.
int Stepped(float pixels, float smallest, float largest) {
    // Three steps to a doubling: 33 to 40 pixels all give 40, and 41 gives 51. Only the request is
    // clamped, so a limit of 384 can still yield 406.
    const float step = std::ceil(std::log2(Clamp(pixels, smallest, largest)) * StepsPerDoubling);
    return RoundToInt(std::exp2(step / StepsPerDoubling));
}

int InSubpixels(float share, int size) {
    // Whole quarter pixels, rounded up, so that keys compare exactly and a share above zero never
    // becomes zero: 0.11 of 40 is 4.4 pixels, kept as 18.
    return CeilToInt(share * float(size) * Subpixels);
}

Bitmap PaintDisc(float radius, float ring, float blur) {
    const int half = CeilToInt(radius + blur);
    Bitmap disc(2 * half, 2 * half);
    for (int y = 0; y < disc.Height(); ++y) {
        for (int x = 0; x < disc.Width(); ++x) {
            // Depth inside the rim, taken at the pixel's centre and negative outside. Without blur
            // the edge ramps over one pixel; a ring also fades out what lies deeper than its
            // width.
            const float depth = radius - Length(Vec2(x, y) + 0.5f - float(half));
            const float cover = blur > 0 ? SmoothStep(0, 1, InverseLerp(-blur, blur, depth)) : Clamp01(depth + 0.5f);
            disc.At(x, y) = Vec4(ring > 0 ? cover * Clamp01(ring - depth + 0.5f) : cover);
        }
    }
    return disc;
}

}  // namespace

Atlas::Atlas() {
    Clear();
}

void Atlas::Clear() {
    stamps.clear();
    spritesInUse.clear();
    shelves.clear();
    patches.clear();
    full = false;

    Bitmap white(2, 2);
    for (int i = 0; i < 4; ++i) white.At(i % 2, i / 2) = Vec4(1);
    const Box uv = Add(white);
    // The point where the four white pixels meet, so filtering mixes in nothing else.
    solidUv = (uv.min + uv.max) / 2.f;
}

template <class Rasterise>
Stamp Atlas::Cached(Key key, Rasterise rasterise) {
    const auto [entry, isNew] = stamps.try_emplace(key);
    if (isNew) {
        ++rasterised;
        entry->second = rasterise();
    }
    return entry->second;
}

Stamp Atlas::Letter(char32_t code, float pixels, float spread) {
    const int size = Stepped(pixels, SmallestPicture, LargestPicture), grown = InSubpixels(spread, size);
    return Cached({Kind::Letter, code, size, grown}, [&] {
        const font::Glyph& glyph = font::GlyphOf(code);
        // A glyph without width has no picture to scale; its empty stamp is cached and draws
        // nothing.
        if (glyph.width == 0) return Stamp{};
        const Bitmap picture =
            glyph.picture.Resized(CeilToInt(glyph.width * float(size)), CeilToInt(glyph.height * float(size)));
        const Box extent{{glyph.left, glyph.top - glyph.height}, {glyph.left + glyph.width, glyph.top}};
        return AddWithMargin(picture, extent, float(grown) / Subpixels);
    });
}

Stamp Atlas::Icon(const Sprite& sprite, float pixels, float spread) {
    const int size = Stepped(pixels, SmallestPicture, LargestPicture), grown = InSubpixels(spread, size);
    return Cached({Kind::Icon, reinterpret_cast<std::uintptr_t>(&sprite.Art()), size, grown}, [&] {
        spritesInUse.push_back(sprite);
        return AddWithMargin(sprite.Art().Paint(size), Box::Around({}, Vec2(1)), float(grown) / Subpixels);
    });
}

Stamp Atlas::Disc(float pixels, float ring, float blur) {
    const int radius = Stepped(pixels, SmallestDisc, LargestDisc);
    const int thickness = InSubpixels(ring, radius), softness = InSubpixels(blur, radius);
    return Cached({Kind::Disc, std::uintptr_t(thickness), radius, softness}, [&] {
        const Bitmap disc = PaintDisc(float(radius), float(thickness) / Subpixels, float(softness) / Subpixels);
        // In radii: at radius 32 with a blur of 8 the picture is 80 wide, so it covers 2.5 instead
        // of 2.
        return AddWithMargin(disc, Box::Around({}, Vec2(float(disc.Width()) / float(radius))), 0);
    });
}

Stamp Atlas::AddWithMargin(const Bitmap& picture, Box extent, float spread) {
    // One pixel more than the spread needs. A 40 pixel picture covering 1 unit, grown by 4, gets a
    // margin of 5, so its extent widens by 0.125 on each side.
    const int margin = CeilToInt(spread) + 1;
    const Bitmap padded = picture.Padded(margin);
    const Vec2 extra = extent.Size() / Vec2(picture.Width(), picture.Height()) * float(margin);
    const Box uv = Add(spread > 0 ? padded.Silhouette(spread) : padded);
    return full ? Stamp{} : Stamp{uv, {extent.min - extra, extent.max + extra}};
}

Atlas::Shelf* Atlas::ShelfFor(int width, int height) {
    // Rounded up to a multiple of 8, say 21 to 24, so that pictures of similar height share a
    // shelf. The pointer returned holds only until the next shelf is added.
    const int shelfHeight = (height + ShelfStep - 1) / ShelfStep * ShelfStep;
    for (Shelf& shelf : shelves) {
        if (shelf.height == shelfHeight && shelf.used + width <= Side) return &shelf;
    }
    const int y = shelves.empty() ? 0 : shelves.back().y + shelves.back().height;
    if (y + shelfHeight > Side || width > Side) return nullptr;
    return &shelves.emplace_back(Shelf{y, shelfHeight, 0});
}

Box Atlas::Add(const Bitmap& picture) {
    // Filtering reads half a pixel past a stamp, where an earlier picture may still lie.
    const Bitmap framed = picture.Padded(1);
    Shelf* shelf = ShelfFor(framed.Width(), framed.Height());
    if (!shelf) {
        full = true;
        return {};
    }
    Patch& patch = patches.emplace_back(Patch{shelf->used, shelf->y, framed.Width(), framed.Height(), {}});
    shelf->used += patch.width;
    for (int y = 0; y < patch.height; ++y) {
        for (int x = 0; x < patch.width; ++x) {
            const Vec4 bytes = glm::clamp(framed.At(x, y), 0.f, 1.f) * 255.f + 0.5f;
            for (int channel = 0; channel < 4; ++channel) patch.rgba.push_back(std::uint8_t(bytes[channel]));
        }
    }
    // Leaves out the frame of one pixel. Rows run from the top while extents run upward, so
    // `min.y` is the larger coordinate.
    return {Vec2(patch.x + 1, patch.y + patch.height - 1) / float(Side),
            Vec2(patch.x + patch.width - 1, patch.y + 1) / float(Side)};
}

}  // namespace engine::widgets
