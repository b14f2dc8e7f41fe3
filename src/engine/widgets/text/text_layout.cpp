#include "engine/widgets/text/text_layout.h"

#include <algorithm>
#include <limits>

#include "engine/scene/guard.h"
#include "engine/widgets/art/font.h"

namespace engine::widgets {
namespace {

constexpr float IconSide = 1.05f;  ///< In ems, as is the next.
constexpr float IconAdvance = 1.2f;

struct Line {
    size_t begin = 0;
    size_t end = 0;
    float width = 0;
    float size = 0;  ///< Of its largest character.
};

/// How far each character moves the pen, kerned against the one after it.
std::vector<float> Advances(std::span<const RichCharacter> text) {
    std::vector<float> advances;
    for (size_t i = 0; i < text.size(); ++i) {
        const char32_t code = text[i].code, next = i + 1 < text.size() ? text[i + 1].code : 0;
        const float ems = code == 0 ? IconAdvance : font::Advance(code) + (next ? font::Kerning(code, next) : 0);
        advances.push_back(ems * text[i].size);
    }
    return advances;
}

/// The longest line from `begin`. A single word that is too long stays whole.
Line TakeLine(std::span<const RichCharacter> text, std::span<const float> advances, size_t begin, float maxWidth) {
    Line line{begin, begin};
    std::optional<Line> atLastBlank;
    for (; line.end < text.size() && text[line.end].code != '\n'; ++line.end) {
        if (text[line.end].code == ' ') atLastBlank = line;
        line.width += advances[line.end];
        line.size = std::max(line.size, text[line.end].size);
        if (line.width > maxWidth && atLastBlank) return *atLastBlank;
    }
    if (line.end == begin) line.size = text[begin].size;
    return line;
}

struct Block {
    std::vector<Line> lines;
    Vec2 extent{0, 0};
    float scale = 1;
};

Block BreakLines(std::span<const RichCharacter> text, std::span<const float> advances, const TextBox& box,
                 float scale) {
    const float maxWidth = box.wrap ? box.size.x / scale : std::numeric_limits<float>::infinity();
    Block block{.scale = scale};
    for (size_t begin = 0; begin < text.size(); begin = block.lines.back().end + 1) {
        const Line& line = block.lines.emplace_back(TakeLine(text, advances, begin, maxWidth));
        block.extent.x = std::max(block.extent.x, line.width * scale);
        block.extent.y += line.size * box.lineHeight * scale;
    }
    return block;
}

Block FitBlock(std::span<const RichCharacter> text, std::span<const float> advances, const TextBox& box) {
    constexpr float Smallest = 0.05f, WrapStep = 0.95f, Snug = 0.999f;
    Block block = BreakLines(text, advances, box, 1);
    while (box.shrink && block.scale > Smallest) {
        const float room = std::min(box.size.x / block.extent.x, box.size.y / block.extent.y);
        if (!(room < Snug)) break;
        // Smaller text breaks at other places, so wrapped text has to feel its way.
        block = BreakLines(text, advances, box, std::max(Smallest, block.scale * (box.wrap ? WrapStep : room)));
    }
    return block;
}

/// A missing icon leaves a gap and a line in the log, rather than failing again in every frame.
Sprite IconNamed(const std::string& name) {
    Sprite sprite;
    Guard("inline icon", {}, [&] { sprite = Sprite::Named(name); });
    return sprite;
}

}  // namespace

TextLayout LayOutText(std::span<const RichCharacter> text, const TextBox& box) {
    const std::vector<float> advances = Advances(text);
    const Block block = FitBlock(text, advances, box);

    TextLayout layout{.extent = block.extent};
    float top = block.extent.y + (box.size.y - block.extent.y) * box.alignment.y;
    for (const Line& line : block.lines) {
        const float height = line.size * box.lineHeight * block.scale;
        const float middle = top - height / 2;
        // Capitals and digits are centred on the line; descenders are too rare in a game's labels to leave room for.
        const float baseline = middle - line.size * block.scale * font::CapHeight / 2;
        float pen = (box.size.x - line.width * block.scale) * box.alignment.x;
        for (size_t i = line.begin; i < line.end; ++i) {
            const float size = text[i].size * block.scale, advance = advances[i] * block.scale;
            if (text[i].code == 0) {
                if (const Sprite icon = IconNamed(text[i].sprite))
                    layout.characters.push_back({0, icon, {pen + advance / 2, middle}, size * IconSide, {}});
            } else if (text[i].code != ' ') {
                layout.characters.push_back({text[i].code, {}, {pen, baseline}, size, text[i].color});
            }
            pen += advance;
        }
        top -= height;
    }
    return layout;
}

}  // namespace engine::widgets
