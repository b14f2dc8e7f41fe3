#include "engine/widgets/inspection.h"

#include "engine/platform/screen.h"
#include "engine/widgets/draw/frame.h"
#include "engine/widgets/graphic.h"

namespace engine::widgets {
namespace {

bool Shows(const Frame& frame, Vec2 point) {
    if (frame.tint.a <= 0 || frame.Density() <= 0 || !frame.Keeps(point)) return false;
    const Vec2 pixel = frame.PixelAt(point);
    return glm::clamp(pixel, Vec2(0), Screen::Size()) == pixel;
}

}  // namespace

std::optional<Vec2> ShownCenterOf(const SceneObject& object) {
    std::optional<Vec2> center;
    VisitAll([&](const Widget& widget, const Frame& frame) {
        if (&widget.Object() == &object && Shows(frame, {})) center = frame.PixelAt({});
    });
    return center;
}

PixelRect RectOf(const Widget& widget, const Frame& frame) {
    const Vec2 half = widget.PlacedSize() / 2.f;
    const Vec2 first = frame.PixelAt(-half);
    PixelRect rect{first, first};
    for (const Vec2& corner : {Vec2(-half.x, half.y), Vec2(half.x, -half.y), half}) {
        const Vec2 pixel = frame.PixelAt(corner);
        rect.Encapsulate({pixel, pixel});
    }
    return rect;
}

std::optional<PixelRect> ShownRectOf(Canvas& canvas) {
    std::optional<PixelRect> shown;
    Visit(canvas, [&](const Widget& widget, const Frame& frame) {
        const auto* graphic = dynamic_cast<const Graphic*>(&widget);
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
        for (const Vec2& side : {Vec2(0, 0), Vec2(-1, -1), Vec2(-1, 1), Vec2(1, -1), Vec2(1, 1)}) {
            if (Shows(frame, half * side)) return texts.push_back(text);
        }
    });
    return texts;
}

}  // namespace engine::widgets
