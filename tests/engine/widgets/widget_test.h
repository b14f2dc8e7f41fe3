#pragma once
#include "engine/platform/input.h"
#include "engine/platform/screen.h"
#include "support/engine_test.h"

/// A screen canvas on which a unit is a pixel, until the test resizes the screen.
class WidgetTest : public EngineTest {
protected:
    WidgetTest() { engine::Screen::Resize(200, 400); }

    void LoadCanvas(const std::string& children, const std::string& otherObjects = "") {
        LoadScene(
            R"([{ "name": "UI", "components": { "Canvas": { "referenceResolution": [200, 400] } }, "children": )" +
            children + "}" + otherObjects + "]");
    }

    void Touch(engine::TouchPhase phase, engine::Vec2 pixel) {
        engine::Input::ReportTouch(0, phase, pixel);
        Frames();
    }

    /// Comes down, moves in even steps, one a frame, and lifts.
    void Drag(engine::Vec2 from, engine::Vec2 to, int steps = 10) {
        Touch(engine::TouchPhase::Began, from);
        for (int i = 1; i <= steps; ++i)
            Touch(engine::TouchPhase::Moved, engine::Lerp(from, to, float(i) / float(steps)));
        Touch(engine::TouchPhase::Ended, to);
    }

    void Tap(engine::Vec2 pixel) { Drag(pixel, pixel, 0); }
};

MATCHER_P2(IsNear, x, y, "") {
    *result_listener << "is (" << arg.x << ", " << arg.y << ")";
    return engine::Distance(engine::Vec2(arg), engine::Vec2(x, y)) < 0.1f;
}
