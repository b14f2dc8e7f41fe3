#pragma once
#include <string>
#include <vector>

#include "engine/widgets/art/bitmap.h"
#include "engine/widgets/sprite.h"

namespace engine {
class Texture;
}

namespace engine::widgets {

/// One shape or picture of an icon, in a square that runs from -50 to 50 with y up.
struct SpriteLayer {
    static void Describe(Type<SpriteLayer>& type);

    // It is one of these.
    float circle = 0;  ///< Its radius.
    Vec2 box;
    std::vector<Vec2> polygon;
    std::vector<Vec2> line;
    std::string emoji;
    std::string text;
    Sprite sprite;
    Asset<Texture> picture;

    Vec2 at;
    float turn = 0;  ///< Degrees, anticlockwise.
    float scale = 1;
    int around = 1;    ///< Copies, evenly round the icon's middle.
    float round = 0;   ///< Rounds a box's corners; thickens a polygon or a line by this much on every side.
    float stroke = 0;  ///< When set, only the shape's edge is drawn, this thick.
    Color color;
    Color gradient;    ///< Multiplies the colour toward the icon's bottom.
    bool cut = false;  ///< Erases what is below instead.
};

/// The recipe of an icon: layers from back to front, painted at whatever size is needed.
struct SpriteArt {
    static void Describe(Type<SpriteArt>& type);

    Bitmap Paint(int side) const;

    std::vector<SpriteLayer> layers;
};

}  // namespace engine::widgets
