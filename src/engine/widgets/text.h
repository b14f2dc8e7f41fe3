#pragma once
#include <memory>
#include <string>
#include <utility>

#include "engine/widgets/graphic.h"

namespace engine {

namespace widgets {
struct TextLayout;
}

/// A label. It understands `<br>`, `<color=#RRGGBB>`, `<size=50%>`, `<size=40>` and `<sprite="Sheet/Icon" index=0>`,
/// and shrinks rather than overflow its rectangle.
class Text final : public Graphic {
public:
    static void Describe(Type<Text>& type);

    /// With its tags.
    const std::string& Content() const { return text; }
    /// Setting the same text again costs nothing.
    void SetText(std::string_view newText);

    /// The box round its lines as they are drawn, in its own units about its middle: its letters, not its rectangle.
    /// Lays it out first if anything has changed.
    std::pair<Vec2, Vec2> LettersBox();

private:
    Vec2 Measure(Vec2 proposed) override;
    void Draw(widgets::Painter& painter) override;

    void CheckSprites(std::vector<std::string>& problems) const;
    widgets::TextLayout LayOutIn(Vec2 boxSize, bool shrink) const;
    /// As of its placed size, laid out again only when that or the text has changed.
    const widgets::TextLayout& Laid();

    std::string text;
    float fontSize = 56;
    Anchor align = Anchor::Center;
    float lineHeight = 1.15f;  ///< In ems.
    bool wrap = false;
    bool hug = false;  ///< Its rectangle takes the text's width, or its height when it wraps.

    std::shared_ptr<const widgets::TextLayout> layout;
    Vec2 layoutSize;
};

}  // namespace engine
