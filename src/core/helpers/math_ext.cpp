/*
 * Shortens large amounts to one decimal with a suffix per power of 1000, and converts pixels to
 * shares of the screen and directions to and from angles.
 */
#include "core/helpers/math_ext.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include <fmt/core.h>

#include "engine/math/scalar.h"
#include "engine/platform/screen.h"

namespace MathExt {
namespace {

constexpr double GroupSize = 1000;
/// From thousands up; the last also stands for everything beyond it.
constexpr std::string_view GroupSuffixes = "KMBTQE";

double Round(double value, RoundingType rounding) {
    switch (rounding) {
        case RoundingType::Up: return std::ceil(value);
        case RoundingType::Down: return std::floor(value);
        case RoundingType::Default: break;
    }
    return std::nearbyint(value);
}

float Share(float part, float whole) {
    return whole == 0 ? 0 : part / whole;
}

}  // namespace

std::string FormatNumber(double number, RoundingType rounding) {
    // Amounts below 1000, negative ones included, and values that are not finite are printed
    // without rounding or suffix. The test for zero also turns negative zero into a plain 0.
    if (number < GroupSize || !std::isfinite(number)) return fmt::format("{}", number == 0 ? 0 : number);

    std::size_t group = 0;
    double unit = GroupSize;
    // Ends at the largest unit that is not above the number: 2,500,000 gives a unit of 1,000,000
    // and group 1, the suffix M.
    for (; number >= unit * GroupSize; unit *= GroupSize) ++group;

    // Powers of 1000 are exact in a double and their reciprocals are not, so this divides.
    double tenths = Round(number * 10 / unit, rounding);
    // Rounding can carry into the next unit. 999,960 makes 9999.6 tenths of a thousand, which
    // round to 10000; dividing by 1000 leaves 10 tenths of a million, so the result is "1.0M" and
    // not "1000.0K".
    if (tenths >= 10 * GroupSize) {
        tenths /= GroupSize;
        ++group;
    }
    return fmt::format("{:.1f}{}", tenths / 10, GroupSuffixes[std::min(group, GroupSuffixes.size() - 1)]);
}

engine::Vec2 PixelToScreenPercentage(engine::Vec2 pixels, ScreenAxisType axis) {
    const engine::Vec2 screen = engine::Screen::Size();
    return {Share(pixels.x, axis == ScreenAxisType::Height ? screen.y : screen.x),
            Share(pixels.y, axis == ScreenAxisType::Width ? screen.x : screen.y)};
}

float Vector2AngleInDeg(engine::Vec2 direction) {
    return engine::Degrees(std::atan2(direction.y, direction.x));
}

float Vector2AngleInDeg(engine::Vec2 from, engine::Vec2 to) {
    return Vector2AngleInDeg(to - from);
}

engine::Vec2 RadianToVector2(float radian) {
    return {std::cos(radian), std::sin(radian)};
}

engine::Vec2 DegreeToVector2(float degree) {
    return RadianToVector2(engine::Radians(degree));
}

}  // namespace MathExt
