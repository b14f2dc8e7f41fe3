/*
 * Holds a colour as four floats, with the arithmetic that `LerpUnclamped` needs to blend it.
 */
#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// Screen (sRGB) channels in [0, 1], not premultiplied.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    /// "#RRGGBB" or "#RRGGBBAA".
    static std::optional<Color> Parse(std::string_view hex);
    /// "RRGGBB".
    std::string Hex() const;

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    friend constexpr bool operator==(Color, Color) = default;
    // The operators treat alpha like the other channels and do not clamp, so `White + White` holds
    // 2 in each.
    friend constexpr Color operator+(Color x, Color y) { return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a}; }
    friend constexpr Color operator-(Color x, Color y) { return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a}; }
    friend constexpr Color operator*(Color x, Color y) { return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a}; }
    friend constexpr Color operator*(Color x, float k) { return {x.r * k, x.g * k, x.b * k, x.a * k}; }
};

inline constexpr Color White{1, 1, 1, 1};
inline constexpr Color Black{0, 0, 0, 1};
// Black underneath, so halfway from this to `White` is a half-transparent grey, not a
// half-transparent white.
inline constexpr Color Transparent{0, 0, 0, 0};

/// `t` is clamped to [0, 1].
Color Lerp(Color from, Color to, float t);

}  // namespace engine
