/*
 * Stamps a finger with its press time and start position, and converts its pixel positions to
 * shares of the screen.
 */
#include "pawns/input/touch_data.h"

#include "core/helpers/math_ext.h"
#include "engine/scene/time.h"

TouchData::TouchData(const engine::Touch& press)
    : touch(press), pressedTime(engine::Time::RealNow()), startPosition(press.position) {}

engine::Vec2 TouchData::ViewportPosition() const {
    return MathExt::PixelToScreenPercentage(touch.position, ScreenAxisType::Both);
}

engine::Vec2 TouchData::ViewportStartPosition() const {
    return MathExt::PixelToScreenPercentage(startPosition, ScreenAxisType::Both);
}

// On a screen of 1000 by 2000, pixel (500, 1000) gives (0.5, 1) here, but (0.5, 0.5) as a viewport
// position.
engine::Vec2 TouchData::NormalizedPosition() const {
    return MathExt::PixelToScreenPercentage(touch.position, ScreenAxisType::Width);
}

engine::Vec2 TouchData::NormalizedStartPosition() const {
    return MathExt::PixelToScreenPercentage(startPosition, ScreenAxisType::Width);
}
