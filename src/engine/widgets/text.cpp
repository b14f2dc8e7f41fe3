#include "engine/widgets/text.h"

#include "engine/data/content.h"
#include "engine/data/type.h"
#include "engine/widgets/draw/painter.h"
#include "engine/widgets/text/text_layout.h"

namespace engine {
namespace {

/// The outline sits a little low, which reads as a shadow. A share of its width.
constexpr float OutlineDrop = 0.35f;
/// Icons have detail near their edge, and take a thinner outline.
constexpr float IconOutlineShare = 0.7f;

}  // namespace

void Text::Describe(Type<Text>& type) {
    type.Base<Graphic>()
        .Field("text", &Text::text)
        .Field("fontSize", &Text::fontSize)
        .Field("align", &Text::align)
        .Field("lineHeight", &Text::lineHeight)
        .Field("wrap", &Text::wrap)
        .Field("hug", &Text::hug)
        .Action(
            "SetText", +[](Text& label, const std::string& newText) { label.SetText(newText); })
        .Check(&Text::CheckSprites);
}

void Text::SetText(std::string_view newText) {
    if (text == newText) return;
    text = newText;
    layout.reset();
    if (hug) RequestLayout();
    NoteChange();
}

widgets::TextLayout Text::LayOutIn(Vec2 boxSize, bool shrink) const {
    return widgets::LayOutText(widgets::ParseRichText(text, fontSize),
                               {boxSize, FractionOf(align), wrap, shrink, lineHeight});
}

Vec2 Text::Measure(Vec2 proposed) {
    if (!hug) return proposed;
    const Vec2 extent = LayOutIn(proposed, false).extent;
    return wrap ? Vec2(proposed.x, extent.y) : Vec2(extent.x, proposed.y);
}

const widgets::TextLayout& Text::Laid() {
    if (!layout || layoutSize != PlacedSize()) {
        layoutSize = PlacedSize();
        // A canvas without a rectangle of its own leaves its labels no room to fit into.
        layout = std::make_shared<widgets::TextLayout>(LayOutIn(layoutSize, layoutSize.x > 0 && layoutSize.y > 0));
    }
    return *layout;
}

std::pair<Vec2, Vec2> Text::LettersBox() {
    // The lines stand together as one block, placed in the rectangle by the alignment.
    const Vec2 extent = Laid().extent;
    const Vec2 min = (layoutSize - extent) * FractionOf(align) - layoutSize / 2.f;
    return {min, min + extent};
}

void Text::Draw(widgets::Painter& painter) {
    const widgets::TextLayout& laid = Laid();
    const Vec2 corner = -layoutSize / 2.f;
    const auto fade = White.WithAlpha(color.a);

    // Every outline goes down before any letter, or it would bite into the letter before.
    for (const auto& character : laid.characters) {
        if (outline <= 0) break;
        const float width = outline * character.size / fontSize;
        const Vec2 at = corner + character.position - Vec2(0, width * OutlineDrop);
        if (character.sprite) {
            painter.DrawIcon(character.sprite, at, character.size, outlineColor * fade, width * IconOutlineShare);
        } else {
            painter.DrawLetter(character.code, at, character.size, outlineColor * fade, width);
        }
    }
    for (const auto& [code, sprite, position, size, tagColor] : laid.characters) {
        if (sprite) {
            painter.DrawIcon(sprite, corner + position, size, fade);
        } else {
            painter.DrawLetter(code, corner + position, size, tagColor ? *tagColor * fade : color);
        }
    }
}

void Text::CheckSprites(std::vector<std::string>& problems) const {
    try {
        for (const auto& character : widgets::ParseRichText(text, fontSize)) {
            if (character.code == 0) Sprite::Named(character.sprite);
        }
    } catch (const ContentError& error) {
        problems.emplace_back(error.what());
    }
}

}  // namespace engine
