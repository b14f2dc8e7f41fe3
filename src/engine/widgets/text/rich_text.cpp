/*
 * Turns a tagged string into a flat list of characters and icons, each carrying its own size and
 * colour. The parser eats the text from the front: a recognised tag changes the style stacks or
 * adds an entry, and anything else gives up one code point. Each entry copies the tops of both
 * stacks, so later tags never touch what is already listed.
 */
#include "engine/widgets/text/rich_text.h"

#include <bit>
#include <charconv>

namespace engine::widgets {
namespace {

constexpr char32_t Replacement = U'?';

char32_t TakeCodePoint(std::string_view& text) {
    const auto first = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    // The leading one bits give the length of the sequence: none for ASCII, 2 to 4 for longer
    // ones. A single one marks a stray continuation byte.
    const int length = std::countl_one(first);
    if (length == 0) return first;
    if (length == 1 || length > 4) return Replacement;

    // Keeps the payload bits of the first byte. For E2 82 AC the length is 3 and the mask 0x0F, so
    // the code grows from 0x2 to 0x82 to 0x20AC.
    char32_t code = first & (0xFF >> (length + 1));
    for (int i = 1; i < length; ++i) {
        // The offending byte is left in the text, so that it is read afresh as the start of the
        // next character.
        if (text.empty() || (text.front() & 0xC0) != 0x80) return Replacement;
        code = code << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    return code;
}

bool TakePrefix(std::string_view& text, std::string_view prefix) {
    if (!text.starts_with(prefix)) return false;
    text.remove_prefix(prefix.size());
    return true;
}

class Parser {
public:
    explicit Parser(float baseSize) : sizes{baseSize} {}

    std::vector<RichCharacter> Parse(std::string_view text) && {
        while (!text.empty()) {
            const size_t end = text.front() == '<' ? text.find('>') : std::string_view::npos;
            // A refused tag loses only its '<' here, as an ordinary character, and the rest
            // follows in later rounds.
            if (end != std::string_view::npos && ApplyTag(text.substr(1, end - 1))) {
                text.remove_prefix(end + 1);
            } else {
                Add(TakeCodePoint(text));
            }
        }
        return std::move(characters);
    }

private:
    bool ApplyTag(std::string_view tag) {
        if (tag == "br") return Add('\n'), true;
        if (tag == "/color") return Close(colors), true;
        if (tag == "/size") return Close(sizes), true;
        if (TakePrefix(tag, "color=")) return OpenColor(tag);
        if (TakePrefix(tag, "size=")) return OpenSize(tag);
        if (TakePrefix(tag, "sprite=\"")) return Add(0, tag.substr(0, tag.find('"'))), true;
        return false;
    }

    bool OpenColor(std::string_view value) {
        const std::optional<Color> color = Color::Parse(value);
        if (color) colors.push_back(color);
        return color.has_value();
    }

    bool OpenSize(std::string_view value) {
        float size = 0;
        const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), size);
        const std::string_view unit(end, value.data() + value.size());
        // Written as a negation so that NaN is refused along with zero and negative sizes.
        if (error != std::errc{} || !(size > 0) || !(unit.empty() || unit == "%")) return false;
        // A percentage is of the base size, not of the enclosing tag's: with a base of 56, 50%
        // gives 28 even inside `<size=40>`.
        sizes.push_back(unit.empty() ? size : sizes.front() * size / 100);
        return true;
    }

    static void Close(auto& stack) {
        // The bottom entry is the default style and has to stay, since `Add` reads the top of both
        // stacks unchecked; a surplus closing tag does nothing.
        if (stack.size() > 1) stack.pop_back();
    }

    void Add(char32_t code, std::string_view sprite = {}) {
        characters.push_back({code, std::string(sprite), sizes.back(), colors.back()});
    }

    std::vector<float> sizes;
    std::vector<std::optional<Color>> colors{std::nullopt};
    std::vector<RichCharacter> characters;
};

}  // namespace

std::vector<RichCharacter> ParseRichText(std::string_view text, float baseSize) {
    return Parser(baseSize).Parse(text);
}

}  // namespace engine::widgets
