#include "ui/labels/hud_rects.h"

#include <algorithm>

#include "engine/platform/screen.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/canvas_group.h"
#include "engine/widgets/draw/frame.h"
#include "engine/widgets/graphic.h"
#include "engine/widgets/text.h"

namespace {

using engine::widgets::PixelRect;

/// Of the screen's area: a HUD element as large is a backdrop, such as a screen's dimming, and nothing to keep clear
/// of.
constexpr float BackdropShare = 0.5f;

std::optional<PixelRect> KeptClear(engine::Widget& widget, const engine::Graphic& graphic,
                                   const engine::widgets::Frame& frame) {
    if (graphic.Alpha() <= 0 || frame.tint.a < engine::widgets::Invisible || frame.Density() <= 0) return {};
    const std::optional<PixelRect> rect = engine::widgets::DrawnRectOf(widget, frame);
    if (!rect) return {};
    const engine::Vec2 screen = engine::Screen::Size(), size = rect->max - rect->min;
    if (size.x * size.y >= screen.x * screen.y * BackdropShare) return {};
    return rect;
}

std::size_t PartCount(const HudRects::Parts& parts) {
    return parts.givesWay.size() + parts.clearSights.size();
}

const engine::Ref<engine::CanvasGroup>& PartAt(const HudRects::Parts& parts, std::size_t i) {
    return i < parts.givesWay.size() ? parts.givesWay[i] : parts.clearSights[i - parts.givesWay.size()];
}

bool Inside(const PixelRect& inner, const PixelRect& outer) {
    return glm::all(glm::greaterThanEqual(inner.min, outer.min)) && glm::all(glm::lessThanEqual(inner.max, outer.max));
}

}  // namespace

void HudRects::Gather(const engine::SceneObject& object, engine::widgets::Frame frame, int part, bool hides,
                      const Parts& parts, std::vector<Drawn>& drawn) {
    // As `engine::widgets::Visit` goes, but for the parts that the world shows through, which count for nothing.
    if (std::ranges::any_of(parts.seeThrough, [&](const auto& through) { return through.Get() == &object; })) return;
    for (std::size_t i = 0; i < PartCount(parts); ++i) {
        const engine::Ref<engine::CanvasGroup>& giving = PartAt(parts, i);
        if (giving && &giving->Object() == &object && (part < 0 || static_cast<int>(i) < part))
            part = static_cast<int>(i);
    }
    hides = hides || std::ranges::any_of(parts.hides, [&](const auto& hiding) { return hiding.Get() == &object; });
    for (const auto& component : object.Components()) {
        if (const engine::Widget* widget = engine::widgets::AsWidget(component)) widget->Affect(frame);
    }
    for (const auto& component : object.Components()) {
        engine::Widget* widget = engine::widgets::AsWidget(component);
        const auto* graphic = widget ? component->As<engine::Graphic>() : nullptr;
        if (!graphic) continue;
        // Lettering hides nothing: the world shows between its letters, and a counter's change hangs below it for a
        // moment.
        const bool lettering = component->As<engine::Text>() != nullptr;
        if (const std::optional<PixelRect> rect = KeptClear(*widget, *graphic, frame))
            drawn.push_back({*rect, part, hides && !lettering});
    }
    for (int i = 0; i < object.ChildCount(); ++i) {
        const engine::SceneObject& child = object.Child(i);
        if (engine::widgets::BelongsToParent(child)) Gather(child, frame.Enter(child), part, hides, parts, drawn);
    }
}

HudRects::OnCanvas HudRects::Measure(engine::Canvas& canvas, const Parts& parts) {
    OnCanvas measured{
        .canvas = canvas, .revision = canvas.Revision(), .fade = canvas.Fade(), .screen = engine::Screen::Size()};
    if (const auto frame = engine::widgets::Frame::Of(canvas))
        Gather(canvas.Object(), *frame, -1, false, parts, measured.drawn);
    return measured;
}

HudRects::Rects HudRects::Combine(std::span<const OnCanvas> measured, const Parts& parts) {
    std::vector<const Drawn*> all;
    for (const OnCanvas& canvas : measured) {
        for (const Drawn& drawn : canvas.drawn) all.push_back(&drawn);
    }
    Rects rects;
    rects.givingWay.assign(PartCount(parts), std::nullopt);
    for (std::size_t i = 0; i < all.size(); ++i) {
        const Drawn& drawn = *all[i];
        bool within = false;
        for (std::size_t other = 0; other < all.size() && !within; ++other) {
            const PixelRect& outer = all[other]->rect;
            within = other != i && Inside(drawn.rect, outer) && (other < i || !Inside(outer, drawn.rect));
        }
        if (!within) rects.outline.push_back(drawn.rect);
        if (drawn.hides) rects.hiding.push_back(drawn.rect);
        if (drawn.part < 0 || static_cast<std::size_t>(drawn.part) >= parts.givesWay.size())
            rects.firm.push_back(drawn.rect);
        if (drawn.part < 0) continue;
        std::optional<PixelRect>& round = rects.givingWay[static_cast<std::size_t>(drawn.part)];
        if (round) {
            round->Encapsulate(drawn.rect);
        } else {
            round = drawn.rect;
        }
    }
    return rects;
}

const HudRects::Rects& HudRects::Update(std::span<engine::Canvas* const> screens, const Parts& parts) {
    // The HUD mostly stands still: most frames each canvas finds itself as it was, and nothing is sorted out again.
    bool changed = screens.size() != canvases.size() || rects.givingWay.size() != PartCount(parts);
    next.clear();
    for (std::size_t i = 0; i < screens.size(); ++i) {
        engine::Canvas& canvas = *screens[i];
        const auto kept = std::ranges::find(canvases, engine::Ref<engine::Canvas>(canvas), &OnCanvas::canvas);
        if (kept != canvases.end() && kept->revision == canvas.Revision() && kept->fade == canvas.Fade() &&
            kept->screen == engine::Screen::Size()) {
            changed |= kept != canvases.begin() + static_cast<std::ptrdiff_t>(i);
            next.push_back(std::move(*kept));
            continue;
        }
        OnCanvas measured = Measure(canvas, parts);
        changed |= kept == canvases.end() || kept->drawn != measured.drawn ||
                   kept != canvases.begin() + static_cast<std::ptrdiff_t>(i);
        next.push_back(std::move(measured));
    }
    std::swap(canvases, next);
    if (changed) rects = Combine(canvases, parts);
    return rects;
}

HudRects::Rects HudRects::Fresh(std::span<engine::Canvas* const> screens, const Parts& parts) {
    std::vector<OnCanvas> measured;
    for (engine::Canvas* canvas : screens) measured.push_back(Measure(*canvas, parts));
    return Combine(measured, parts);
}

void HudRects::Clear() {
    canvases.clear();
    rects = {};
}
