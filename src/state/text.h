/*
 * Trims and tests text without copying it; the result views the caller's characters and must not
 * outlive them.
 */
#pragma once
#include <string_view>

/// Without the white space at its ends.
constexpr std::string_view Trimmed(std::string_view text) {
    constexpr std::string_view whiteSpace = " \t\n\v\f\r";
    const auto first = text.find_first_not_of(whiteSpace);
    // For blank text `first` is npos, which substr would reject with an exception.
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(whiteSpace) - first + 1);
}

constexpr bool IsBlank(std::string_view text) {
    return Trimmed(text).empty();
}
