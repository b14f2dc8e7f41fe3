#pragma once
#include "engine/platform/input.h"

/// One finger, from its press to its release. Normalised positions are in screen widths on both axes, so that a
/// direction on the glass stays that direction.
class TouchData {
public:
    explicit TouchData(const engine::Touch& press);

    void Update(const engine::Touch& latest) { touch = latest; }
    /// Measures from where the finger is now.
    void Reset() { startPosition = touch.position; }

    const engine::Touch& Touch() const { return touch; }
    /// Real time.
    double PressedTime() const { return pressedTime; }
    engine::Vec2 ScreenPosition() const { return touch.position; }
    engine::Vec2 ScreenStartPosition() const { return startPosition; }
    /// From 0 to 1 on both axes.
    engine::Vec2 ViewportPosition() const;
    engine::Vec2 ViewportStartPosition() const;
    engine::Vec2 NormalizedPosition() const;
    engine::Vec2 NormalizedStartPosition() const;
    engine::Vec2 Delta() const { return NormalizedPosition() - NormalizedStartPosition(); }

private:
    engine::Touch touch;
    double pressedTime;
    engine::Vec2 startPosition;  ///< Pixels.
};
