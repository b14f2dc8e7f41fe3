#include "pawns/input/touch_data.h"

#include "core/helpers/math_ext.h"
#include "engine/scene/time.h"

TouchData::TouchData(const engine::Touch& press)
    : touch(press), pressedTime(engine::Time::RealNow()), normalizedStartPosition(NormalizedPosition()) {}

engine::Vec2 TouchData::ViewportPosition() const {
    return MathExt::PixelToScreenPercentage(touch.position, ScreenAxisType::Both);
}

engine::Vec2 TouchData::NormalizedPosition() const {
    return MathExt::PixelToScreenPercentage(touch.position, ScreenAxisType::Width);
}
