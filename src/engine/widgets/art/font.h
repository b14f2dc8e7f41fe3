#pragma once
#include <string>

#include "engine/widgets/art/bitmap.h"

/// The game's one typeface and its colour emoji. Lengths are in ems. Main thread only; needs no GL.
namespace engine::widgets::font {

inline constexpr float CapHeight = 0.7f;

/// A large picture of one character, from which every size is reduced.
struct Glyph {
    Bitmap picture;  ///< White; empty for a blank.
    float left = 0;  ///< From the pen to the picture's left edge.
    float top = 0;   ///< From the baseline up to the picture's top edge.
    float width = 0;
    float height = 0;
};

float Advance(char32_t character);
float Kerning(char32_t previous, char32_t character);
const Glyph& GlyphOf(char32_t character);

/// Cropped to what it shows; empty when the emoji font has no such picture.
Bitmap Emoji(const std::string& emoji);

}  // namespace engine::widgets::font
