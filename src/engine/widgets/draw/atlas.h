#pragma once
#include <compare>
#include <cstdint>
#include <map>
#include <vector>

#include "engine/widgets/art/bitmap.h"
#include "engine/widgets/sprite.h"

namespace engine::widgets {

struct Box {
    Vec2 min;
    Vec2 max;

    static Box Around(Vec2 center, Vec2 size) { return {center - size / 2.f, center + size / 2.f}; }
    Vec2 Size() const { return max - min; }
    Box Grown(float margin) const { return {min - margin, max + margin}; }
    Box Moved(Vec2 offset) const { return {min + offset, max + offset}; }
};

/// A picture in the atlas.
struct Stamp {
    Box uv;
    Box extent;  ///< What it covers, round its origin, when drawn at size 1.
};

/// The one picture that holds every letter, icon and rounded corner in use, so that they all draw together. Each is
/// rasterised once for a size, and sizes come in steps, so neither new text nor an animation keeps it busy.
class Atlas {
public:
    static constexpr int Side = 2048;

    Atlas();

    /// `pixels` is how large it will appear. With a `spread`, a share of that size, it is the grown white silhouette.
    Stamp Letter(char32_t code, float pixels, float spread);
    Stamp Icon(const Sprite& sprite, float pixels, float spread);
    /// A white disc of radius 1. `ring` hollows it out and `blur` softens its edge; both are shares of the radius.
    Stamp Disc(float pixels, float ring, float blur);
    /// Where it is plain white.
    Vec2 SolidUv() const { return solidUv; }

    /// Something did not fit, and was given an empty stamp.
    bool IsFull() const { return full; }
    void Clear();
    int RasterisedCount() const { return rasterised; }

    /// A part that has changed: premultiplied RGBA, rows from the top.
    struct Patch {
        int x, y, width, height;
        std::vector<std::uint8_t> rgba;
    };
    std::vector<Patch> TakePatches() { return std::exchange(patches, {}); }

private:
    enum class Kind { Letter, Icon, Disc };
    struct Key {
        Kind kind;
        std::uintptr_t subject;
        int size;
        int detail;
        auto operator<=>(const Key&) const = default;
    };
    struct Shelf {
        int y, height, used;
    };

    template <class Rasterise>
    Stamp Cached(Key key, Rasterise rasterise);
    /// Pads the picture, and makes it a silhouette if `spread` pixels are asked for.
    Stamp AddWithMargin(const Bitmap& picture, Box extent, float spread);
    Box Add(const Bitmap& picture);
    Shelf* ShelfFor(int width, int height);

    std::map<Key, Stamp> stamps;
    std::vector<Sprite> spritesInUse;  ///< Their addresses are keys, so they must not be freed.
    std::vector<Shelf> shelves;
    std::vector<Patch> patches;
    Vec2 solidUv;
    bool full = false;
    int rasterised = 0;
};

}  // namespace engine::widgets
