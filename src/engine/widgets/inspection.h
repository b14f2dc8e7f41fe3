#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/widgets/text.h"

namespace engine {
class Canvas;
}

/// What a player can see of the interface: for the driver, for tests, and for what gives way to the HUD. Needs no GL.
namespace engine::widgets {

struct Frame;

/// A rectangle of the screen, in pixels from the bottom left.
struct PixelRect {
    Vec2 min;
    Vec2 max;

    bool operator==(const PixelRect&) const = default;
    Vec2 Center() const { return (min + max) / 2.f; }
    bool Overlaps(const PixelRect& other) const {
        return min.x < other.max.x && other.min.x < max.x && min.y < other.max.y && other.min.y < max.y;
    }
    void Encapsulate(const PixelRect& other) {
        min = glm::min(min, other.min);
        max = glm::max(max, other.max);
    }
};

/// The pixel at which an object's middle shows; none when it is hidden, clear, masked or off the screen.
std::optional<Vec2> ShownCenterOf(const SceneObject& object);

/// Where a widget appears, whether or not it is clear or off the screen. Its visitor hands out the frame.
PixelRect RectOf(const Widget& widget, const Frame& frame);
/// Where a widget is drawn: a label round its letters, and none when it has no text; anything else as `RectOf`.
std::optional<PixelRect> DrawnRectOf(Widget& widget, const Frame& frame);
/// What shows of a canvas: the rectangle round its visible graphics; none when nothing of it shows.
std::optional<PixelRect> ShownRectOf(Canvas& canvas);

/// The labels that have a text and reach onto the screen, from back to front.
std::vector<Ref<Text>> ShownTexts();

/// Something a player sees in this frame: a label, in the world or on the HUD, or a button or panel of the HUD.
struct Drawn {
    const Widget* widget = nullptr;
    std::string text;  ///< With its tags. A button's is that of the first label on it; a panel has none.
    bool hud = false;  ///< On the screen's canvases; otherwise seen in the world through the main camera.
    /// Of a label, round its letters; of a button or panel, the whole of it. Every scale, pose and billboard applied.
    PixelRect rect;
    float opacity = 0;  ///< Every fade, group and colour multiplied in.
};

/// From back to front. A label is listed when any of it reaches onto the screen, however faint.
std::vector<Drawn> DrawnThisFrame();

}  // namespace engine::widgets
