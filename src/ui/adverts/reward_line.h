#pragma once
#include <string>
#include <string_view>

#include <fmt/format.h>

/// The rich text of an offer's reward: a sprite of the sheet "LevelResources" and an amount, each in its own size.
inline std::string RewardLine(std::string_view sprite, float iconSize, std::string_view amount, float textSize) {
    return fmt::format(R"(<size={}><sprite="LevelResources/{}" index=0> <size={}>{})", iconSize, sprite, textSize,
                       amount);
}
