/*
 * Paints an emoji into a square texture picture. The glyph comes from the font code with its rows
 * from the top and is written with its rows from the bottom, centred inside a clear margin. A
 * glyph of 100 by 80 gives a side of 108, with offsets of 4 across and 14 up.
 */
#include "engine/widgets/art/emoji_texture.h"

#include "engine/data/type.h"
#include "engine/widgets/art/font.h"

namespace engine {

void EmojiTexture::Describe(Type<EmojiTexture>& type) {
    type.Base<Texture>().Field("emoji", &EmojiTexture::emoji);
}

Pixels EmojiTexture::Paint() const {
    constexpr int Margin = 4;  // Textures repeat, so the rim must be clear.
    const widgets::Bitmap glyph = widgets::font::Emoji(emoji);
    const int side = std::max(glyph.Width(), glyph.Height()) + 2 * Margin;
    Pixels pixels(side, side);
    for (int y = 0; y < glyph.Height(); ++y) {
        for (int x = 0; x < glyph.Width(); ++x) {
            const Vec4& pixel = glyph.At(x, glyph.Height() - 1 - y);
            pixels.Set(x + (side - glyph.Width()) / 2, y + (side - glyph.Height()) / 2,
                       {pixel.r, pixel.g, pixel.b, pixel.a});
        }
    }
    return pixels;
}

}  // namespace engine
