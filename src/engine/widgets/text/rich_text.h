#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/color.h"

namespace engine::widgets {

/// One character or inline icon, with the style that the tags before it left in force.
struct RichCharacter {
    char32_t code = 0;   ///< 0 for an icon; a line break is '\n'.
    std::string sprite;  ///< The icon's name.
    float size = 0;      ///< In canvas units.
    std::optional<Color> color;
};

/// Reads UTF-8 with the tags `<br>`, `<color=#RRGGBB>`, `<size=50%>`, `<size=40>` and `<sprite="Name" index=0>`.
/// Tags need not be closed. Anything else between angle brackets is shown as written.
std::vector<RichCharacter> ParseRichText(std::string_view text, float baseSize);

}  // namespace engine::widgets
