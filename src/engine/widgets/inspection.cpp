/*
 * Reports which widgets appear on the screen, and where, by walking the canvases with the same
 * visits and frames as drawing does. Points in a widget's own units become pixels through
 * `PixelAt`, after a check that the density is above zero where a function tests visibility
 * itself. Opacity, cuts and the screen's edges count to a different degree in each function, and
 * none of them considers whether one widget covers another.
 */
#include "engine/widgets/inspection.h"

#include <algorithm>

#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/widgets/button.h"
#include "engine/widgets/draw/frame.h"
#include "engine/widgets/graphic.h"

namespace engine::widgets {
namespace {

bool Shows(const Frame& frame, Vec2 point) {
    // The density test comes before `PixelAt`, which divides by w: density is 0 when the widget's
    // origin is not in front of the camera.
    if (frame.tint.a <= 0 || frame.Density() <= 0 || !frame.Keeps(point)) return false;
    const Vec2 pixel = frame.PixelAt(point);
    return glm::clamp(pixel, Vec2(0), Screen::Size()) == pixel;
}

/// Round the four corners of a box of the widget's own units, as its frame puts them on the screen.
PixelRect ProjectedBox(const Frame& frame, Vec2 min, Vec2 max) {
    // Rotation or perspective can make any corner the outermost, so all four are projected.
    // Starting from a real corner keeps an unrelated (0, 0) out of the result.
    const Vec2 first = frame.PixelAt(min);
    PixelRect rect{first, first};
    for (const Vec2& corner : {Vec2(min.x, max.y), Vec2(max.x, min.y), max}) {
        const Vec2 pixel = frame.PixelAt(corner);
        rect.Encapsulate({pixel, pixel});
    }
    return rect;
}

bool OnScreen(const PixelRect& rect) {
    return rect.Overlaps({{0, 0}, Screen::Size()});
}

/// A preview's canvases are drawn into a picture of their own, not onto the screen.
bool SeenOnScreen(const Canvas& canvas) {
    return canvas.GetSpace() == Canvas::Space::Screen || canvas.WorldCamera() == Camera::Main();
}

}  // namespace

std::optional<Vec2> ShownCenterOf(const SceneObject& object) {
    std::optional<Vec2> center;
    VisitAll([&](const Widget& widget, const Frame& frame) {
        // Only the centre is tested, so an object whose middle is cut away or off the screen gives
        // none, even if part of it shows.
        if (&widget.Object() == &object && Shows(frame, {})) center = frame.PixelAt({});
    });
    return center;
}

PixelRect RectOf(const Widget& widget, const Frame& frame) {
    // Plain geometry with no test of visibility; the frame should have a density above zero.
    const Vec2 half = widget.PlacedSize() / 2.f;
    return ProjectedBox(frame, -half, half);
}

std::optional<PixelRect> DrawnRectOf(Widget& widget, const Frame& frame) {
    auto* text = widget.As<Text>();
    if (!text) return RectOf(widget, frame);
    // A text is measured by its letters rather than its placed size, so without letters there is
    // no rectangle.
    if (text->Content().empty()) return {};
    const auto [min, max] = text->LettersBox();
    return ProjectedBox(frame, min, max);
}

std::optional<PixelRect> ShownRectOf(Canvas& canvas) {
    std::optional<PixelRect> shown;
    Visit(canvas, [&](const Widget& widget, const Frame& frame) {
        const auto* graphic = widget.As<Graphic>();
        // Cuts and the screen's edges are not considered, so the result may reach beyond both.
        // Widgets that are not graphics add nothing.
        if (!graphic || graphic->Alpha() <= 0 || frame.tint.a <= 0 || frame.Density() <= 0) return;
        const PixelRect rect = RectOf(widget, frame);
        if (shown) {
            shown->Encapsulate(rect);
        } else {
            shown = rect;
        }
    });
    return shown;
}

std::vector<Ref<Text>> ShownTexts() {
    std::vector<Ref<Text>> texts;
    VisitAll([&](Widget& widget, const Frame& frame) {
        Text* text = dynamic_cast<Text*>(&widget);
        if (!text || text->Content().empty() || text->Alpha() <= 0) return;
        const Vec2 half = text->PlacedSize() / 2.f;
        // The centre and four corners stand for the whole box. The first that shows adds the text
        // and ends this visit, so it is listed once.
        for (const Vec2& side : {Vec2(0, 0), Vec2(-1, -1), Vec2(-1, 1), Vec2(1, -1), Vec2(1, 1)}) {
            if (Shows(frame, half * side)) return texts.push_back(text);
        }
    });
    return texts;
}

std::vector<Drawn> DrawnThisFrame() {
    std::vector<Drawn> drawn;
    // The same order as `VisitAll`, spelled out because each entry also needs its space and
    // canvases may be skipped.
    for (const auto space : {Canvas::Space::Decal, Canvas::Space::World, Canvas::Space::Screen}) {
        const bool hud = space == Canvas::Space::Screen;
        for (Canvas* canvas : CanvasesIn(space)) {
            if (!SeenOnScreen(*canvas)) continue;
            Visit(*canvas, [&](Widget& widget, const Frame& frame) {
                if (frame.Density() <= 0) return;
                Drawn seen{.widget = &widget, .hud = hud, .opacity = frame.tint.a};
                // The placed box serves for all but texts, which replace it with the box of their
                // letters below.
                std::pair<Vec2, Vec2> box{-widget.PlacedSize() / 2.f, widget.PlacedSize() / 2.f};
                if (auto* text = dynamic_cast<Text*>(&widget)) {
                    if (text->Content().empty()) return;
                    box = text->LettersBox();
                    seen.text = text->Content();
                    // Opacities multiply: a text at alpha 0.5 in a frame at 0.5 is listed with
                    // 0.25.
                    seen.opacity *= text->Alpha();
                } else if (!hud) {
                    // Outside screen space only texts are listed.
                    return;
                } else if (dynamic_cast<const Button*>(&widget)) {
                    // One entry for a button and the picture it shows.
                    if (const Ref<Graphic> face = widget.Object().GetComponent<Graphic>())
                        seen.opacity *= face->Alpha();
                    if (const Ref<Text> label = widget.Object().GetComponentInChildren<Text>())
                        seen.text = label->Content();
                } else if (const auto* graphic = dynamic_cast<const Graphic*>(&widget);
                           graphic && !widget.Object().GetComponent<Button>()) {
                    // Reached only by graphics whose object has no button, since the button's own
                    // entry already takes in the face's alpha.
                    seen.opacity *= graphic->Alpha();
                } else {
                    return;
                }
                const auto [min, max] = box;
                // One surviving point of five is enough, so a widget partly cut away stays listed,
                // with its uncut rectangle.
                const bool kept = std::ranges::any_of(
                    std::initializer_list<Vec2>{(min + max) / 2.f, min, max, {min.x, max.y}, {max.x, min.y}},
                    [&](Vec2 point) { return frame.Keeps(point); });
                seen.rect = ProjectedBox(frame, min, max);
                if (kept && seen.opacity >= Invisible && OnScreen(seen.rect)) drawn.push_back(std::move(seen));
            });
        }
    }
    return drawn;
}

}  // namespace engine::widgets
