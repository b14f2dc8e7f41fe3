#pragma once
#include <span>
#include <string_view>

#include "engine/math/vector.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position;  ///< Pixels from the bottom left.
    Vec2 delta;     ///< Since the previous frame.
};

/// Fingers and keys as they stood at the start of this frame. Keys have lower-case names: "t", "1", "shift", "space".
namespace Input {

/// In the order in which they came down. A finger is listed for the last time in the frame it ends.
std::span<const Touch> Touches();
bool IsKeyHeld(std::string_view key);
/// True only in the frame in which the key went down.
bool WasKeyPressed(std::string_view key);

/// For the window and the driver. A press and release between two frames are spread over two, so none is lost.
void ReportTouch(int fingerId, TouchPhase phase, Vec2 position);
void ReportKey(std::string_view key, bool down);

/// For the frame loop: takes in what has been reported.
void BeginFrame();

}  // namespace Input
}  // namespace engine
