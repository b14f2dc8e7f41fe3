#include "ui/labels/canvas_rects.h"

#include <algorithm>
#include <ranges>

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

std::size_t CanvasRects::Find(int instance) {
    // Asked about in the same order as in the last round, the next is where the last one left off, or the same again.
    for (const std::size_t at : {next, next - 1}) {
        if (at < kept.size() && kept[at].instance == instance) return at;
    }
    const auto [found, added] = where.try_emplace(instance, kept.size());
    if (added) kept.push_back({.instance = instance});
    return found->second;
}

const CanvasRects::Rects& CanvasRects::Of(engine::Canvas& canvas, const engine::Mat4& view, bool withShown) {
    canvas.UpdateLayout();
    const std::size_t at = Find(canvas.InstanceId());
    next = at + 1;
    Kept& one = kept[at];
    if (std::exchange(one.round, round) != round) asked.push_back(at);
    // Its revision counts where it stands and is drawn, which with the camera through which it is seen make its frame:
    // the same again, the same frame. Most often only the camera has moved, and it is drawn where it was.
    const bool moved = one.revision != canvas.Revision();
    if (moved || one.view != view || one.screen != engine::Screen::Size()) {
        one = {.instance = one.instance,
               .revision = canvas.Revision(),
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
    // Kept again in the order asked, without those not asked about.
    if (asked.size() != kept.size() || !std::ranges::equal(asked, std::views::iota(std::size_t{0}, kept.size()))) {
        std::vector<Kept> inOrder;
        inOrder.reserve(asked.size());
        where.clear();
        for (const std::size_t at : asked) {
            where.emplace(kept[at].instance, inOrder.size());
            inOrder.push_back(kept[at]);
        }
        std::swap(kept, inOrder);
    }
    asked.clear();
    next = 0;
    ++round;
}

void CanvasRects::Clear() {
    kept.clear();
    where.clear();
    asked.clear();
    next = 0;
}
