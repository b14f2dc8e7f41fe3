#include "ui/labels/canvas_rects.h"

#include "engine/platform/screen.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/draw/frame.h"

std::optional<CanvasRects::PixelRect> CanvasRects::OwnOf(engine::Canvas& canvas, const engine::Mat4& draw) {
    const std::optional<engine::widgets::Frame> frame = engine::widgets::Frame::Of(canvas, draw);
    return frame ? std::optional(engine::widgets::RectOf(canvas, *frame)) : std::nullopt;
}

std::optional<CanvasRects::PixelRect> CanvasRects::ShownOf(engine::Canvas& canvas) {
    // One that was hidden would otherwise show nothing to measure. Its fade is no part of its revision.
    const float fade = canvas.Fade();
    if (fade <= 0) canvas.SetFade(1);
    std::optional<PixelRect> shown = engine::widgets::ShownRectOf(canvas);
    canvas.SetFade(fade);
    return shown;
}

const CanvasRects::Rects& CanvasRects::Of(engine::Canvas& canvas, const engine::Mat4& view, bool withShown) {
    canvas.UpdateLayout();
    Kept& one = kept[canvas.InstanceId()];
    if (std::exchange(one.round, round) != round) ++asked;
    // Its revision counts where it stands and is drawn, which with the camera through which it is seen make its frame:
    // the same again, the same frame. Most often only the camera has moved, and it is drawn where it was.
    const bool moved = one.revision != canvas.Revision();
    if (moved || one.view != view || one.screen != engine::Screen::Size()) {
        one = {.revision = canvas.Revision(),
               .draw = moved ? canvas.Object().DrawMatrix() : one.draw,
               .view = view,
               .screen = engine::Screen::Size(),
               .round = round};
        one.rects.own = OwnOf(canvas, one.draw);
    }
    if (withShown && !one.shownKnown) {
        one.rects.shown = ShownOf(canvas);
        one.shownKnown = true;
    }
    return one.rects;
}

CanvasRects::Rects CanvasRects::Fresh(engine::Canvas& canvas) {
    canvas.UpdateLayout();
    return {.own = OwnOf(canvas, canvas.Object().DrawMatrix()), .shown = ShownOf(canvas)};
}

void CanvasRects::Forget() {
    if (kept.size() > asked) std::erase_if(kept, [&](const auto& entry) { return entry.second.round != round; });
    ++round;
    asked = 0;
}
