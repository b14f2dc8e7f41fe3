#pragma once
#include <string>

#include "engine/math/vector.h"

/// `Default` goes to the nearest, and halves to the even neighbour.
enum class RoundingType { Default, Up, Down };
enum class ScreenAxisType { Width, Height, Both };

namespace MathExt {

inline constexpr float SECONDS_IN_MINUTE = 60;
inline constexpr float SECONDS_IN_HOUR = 60 * SECONDS_IN_MINUTE;
inline constexpr float SECONDS_IN_DAY = 24 * SECONDS_IN_HOUR;
inline constexpr float SECONDS_IN_WEEK = 7 * SECONDS_IN_DAY;
inline constexpr float SECONDS_IN_MONTH = 30 * SECONDS_IN_DAY;
inline constexpr float SECONDS_IN_YEAR = 365 * SECONDS_IN_DAY;
inline constexpr float FULL_ANGLE = 360;
inline constexpr float STRAIGHT_ANGLE = 180;

/// An amount as the player sees it: "999", "12.3K", "1.0M". `rounding` applies to the one decimal.
std::string FormatNumber(double number, RoundingType rounding = RoundingType::Default);

/// In screen widths, in screen heights, or (`Both`) x in widths and y in heights.
engine::Vec2 PixelToScreenPercentage(engine::Vec2 pixels, ScreenAxisType axis);

/// From -180 to 180, anticlockwise from the x axis.
float Vector2AngleInDeg(engine::Vec2 direction);
float Vector2AngleInDeg(engine::Vec2 from, engine::Vec2 to);
engine::Vec2 RadianToVector2(float radian);
engine::Vec2 DegreeToVector2(float degree);

/// Not clamped: an input outside its range extrapolates.
constexpr float MapValue(float input, float inputMin, float inputMax, float outputMin, float outputMax) {
    return (input - inputMin) * (outputMax - outputMin) / (inputMax - inputMin) + outputMin;
}

}  // namespace MathExt
