#pragma once
#include <optional>
#include <span>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/vector.h"
#include "engine/widgets/sprite.h"
#include "engine/widgets/text/rich_text.h"

namespace engine::widgets {

struct PlacedCharacter {
    char32_t code = 0;  ///< 0 for an icon.
    Sprite sprite;
    Vec2 position;   ///< A letter's pen on the baseline, or an icon's centre; from the box's bottom left.
    float size = 0;  ///< A letter's em, or an icon's side.
    std::optional<Color> color;
};

struct TextBox {
    Vec2 size;
    Vec2 alignment;       ///< (0, 0) is bottom left, (1, 1) top right.
    bool wrap = false;    ///< Break lines at blanks.
    bool shrink = false;  ///< Scale the text down until it fits.
    float lineHeight = 1;
};

struct TextLayout {
    std::vector<PlacedCharacter> characters;  ///< Without the blanks.
    Vec2 extent;
};

TextLayout LayOutText(std::span<const RichCharacter> text, const TextBox& box);

}  // namespace engine::widgets
