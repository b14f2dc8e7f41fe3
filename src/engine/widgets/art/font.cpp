/*
 * Turns characters and emoji into bitmaps through SDL_ttf. Both fonts are opened on first use at
 * one master size, and measures are divided by that size to give ems. A text glyph is rendered,
 * cropped, padded and thickened once, then kept in a cache; an emoji is only cropped, and is
 * rendered anew on each call. Advance and the glyph's left offset share the same extra weight and
 * must change together.
 */
#include "engine/widgets/art/font.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>
#include <unordered_map>

#include <SDL_ttf.h>

#include "build_settings.h"

namespace engine::widgets::font {
namespace {

// Divides every pixel measure below, so changing it alters the detail of the pictures but not the
// unit of the lengths.
constexpr int MasterSize = 128;
/// Even the bold cut is light for a game, so every stroke grows by this many master pixels on each side.
constexpr float ExtraWeight = 2.2f;
constexpr SDL_Color Ink{255, 255, 255, 255};

using FontHandle = std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)>;
using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

FontHandle Open(const char* path) {
    // SDL_ttf is started here if nothing has done so yet. A failed start leaves the handle null,
    // so it ends in the same exception as a font that cannot be opened.
    FontHandle font(TTF_WasInit() || TTF_Init() == 0 ? TTF_OpenFont(path, MasterSize) : nullptr, TTF_CloseFont);
    if (!font) throw std::runtime_error(std::string("Cannot open the font ") + path + ": " + TTF_GetError());
    TTF_SetFontHinting(font.get(), TTF_HINTING_NONE);
    return font;
}

TTF_Font* Typeface() {
    static const FontHandle font = Open(BuildSettings::TextFont);
    return font.get();
}

TTF_Font* EmojiFont() {
    static const FontHandle font = Open(BuildSettings::EmojiFont);
    return font.get();
}

struct Cropped {
    Bitmap picture;
    int left = 0;
    int top = 0;
};

/// The visible part of a surface in SDL_ttf's blended format (ARGB, straight alpha).
Cropped Crop(const Surface& surface) {
    if (!surface) return {};
    const auto argb = [&](int x, int y) {
        // The pitch counts bytes and may exceed the visible width, so it is turned into pixels to
        // step from row to row.
        return static_cast<const Uint32*>(surface->pixels)[y * surface->pitch / int(sizeof(Uint32)) + x];
    };
    // The bounds start inside out, with right and bottom exclusive. If no pixel is visible they
    // stay that way, and the result is empty.
    int left = surface->w, top = surface->h, right = 0, bottom = 0;
    for (int y = 0; y < surface->h; ++y) {
        for (int x = 0; x < surface->w; ++x) {
            if (argb(x, y) >> 24 == 0) continue;
            left = std::min(left, x), right = std::max(right, x + 1);
            top = std::min(top, y), bottom = std::max(bottom, y + 1);
        }
    }
    if (right <= left) return {};

    Bitmap picture(right - left, bottom - top);
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) {
            const auto channel = [pixel = argb(x, y)](int shift) { return float(pixel >> shift & 0xFF) / 255; };
            // Multiplying by alpha turns the surface's straight colours into the premultiplied
            // form that Bitmap holds.
            picture.At(x - left, y - top) = Bitmap::Pixel(channel(16), channel(8), channel(0), 1) * channel(24);
        }
    }
    return {std::move(picture), left, top};
}

Glyph Render(char32_t character) {
    const Cropped cropped = Crop(Surface(TTF_RenderGlyph32_Blended(Typeface(), character, Ink), SDL_FreeSurface));
    if (cropped.picture.Width() == 0) return {};

    int minX = 0, maxY = 0;
    TTF_GlyphMetrics32(Typeface(), character, &minX, nullptr, nullptr, &maxY, nullptr);
    // The growth of 2.2 pixels is rounded up to a margin of 3, as Silhouette cannot grow past the
    // picture's edge.
    const float margin = std::ceil(ExtraWeight);
    Glyph glyph{.picture = cropped.picture.Padded(int(margin)).Silhouette(ExtraWeight)};
    // Advance widens each character by ExtraWeight, and half of that goes in front of the glyph
    // here, which keeps it centred in its wider step. With minX = 10 the left edge is (10 - 3 +
    // 1.1) / 128, about 0.063 em.
    glyph.left = (float(minX) - margin + ExtraWeight / 2) / MasterSize;
    glyph.top = (float(maxY) + margin) / MasterSize;
    glyph.width = float(glyph.picture.Width()) / MasterSize;
    glyph.height = float(glyph.picture.Height()) / MasterSize;
    return glyph;
}

}  // namespace

float Advance(char32_t character) {
    int advance = 0;
    TTF_GlyphMetrics32(Typeface(), character, nullptr, nullptr, nullptr, nullptr, &advance);
    return (float(advance) + ExtraWeight) / MasterSize;
}

float Kerning(char32_t previous, char32_t character) {
    return float(TTF_GetFontKerningSizeGlyphs32(Typeface(), previous, character)) / MasterSize;
}

const Glyph& GlyphOf(char32_t character) {
    static std::unordered_map<char32_t, Glyph> glyphs;
    const auto found = glyphs.find(character);
    // Blanks are cached too. References into an unordered_map survive later insertions, so callers
    // may hold the result while asking for other glyphs.
    return found != glyphs.end() ? found->second : glyphs[character] = Render(character);
}

Bitmap Emoji(const std::string& emoji) {
    return Crop(Surface(TTF_RenderUTF8_Blended(EmojiFont(), emoji.c_str(), Ink), SDL_FreeSurface)).picture;
}

}  // namespace engine::widgets::font
