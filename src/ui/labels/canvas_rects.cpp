#include "ui/labels/canvas_rects.h"

#include "engine/platform/screen.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/draw/frame.h"

std::optional<CanvasRects::PixelRect> CanvasRects::OwnOf(engine::Canvas& canvas) {
    const std::optional<engine::widgets::Frame> frame = engine::widgets::Frame::Of(canvas);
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
    // the same again, the same frame.
    if (one.revision != canvas.Revision() || one.view != view || one.screen != engine::Screen::Size()) {
        one = {.revision = canvas.Revision(),
               .view = view,
               .screen = engine::Screen::Size(),
               .rects = {.own = OwnOf(canvas)},
               .round = round};
    }
    if (withShown && !one.shownKnown) {
        one.rects.shown = ShownOf(canvas);
        one.shownKnown = true;
    }
    return one.rects;
}

CanvasRects::Rects CanvasRects::Fresh(engine::Canvas& canvas) {
    canvas.UpdateLayout();
    return {.own = OwnOf(canvas), .shown = ShownOf(canvas)};
}

void CanvasRects::Forget() {
    if (kept.size() > asked) std::erase_if(kept, [&](const auto& entry) { return entry.second.round != round; });
    ++round;
    asked = 0;
}
