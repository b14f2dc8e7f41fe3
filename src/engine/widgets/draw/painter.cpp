/*
 * Turns the widgets of one space into a list of vertices, indices and batches. `Paint` visits the
 * widgets, and `DrawWidget` sets the frame, density and cuts that the drawing methods share before
 * the widget calls them back. Their shapes all pass through `AddQuad`, which trims a quad by the
 * cuts and leaves the rest to `Emit`. `frame` points at the visitor's argument, so the drawing
 * methods and `IsOpaque` are for use within `Widget::Draw`.
 */
#include "engine/widgets/draw/painter.h"

#include "engine/scene/guard.h"

namespace engine::widgets {
namespace {

std::array<std::uint8_t, 4> Premultiplied(Color color) {
    const float alpha = Clamp01(color.a);
    // Alpha takes the same path with a channel of 1, so no colour byte can exceed it: 0.4 at alpha
    // 0.5 gives 51 beside 128.
    const auto byte = [alpha](float channel) { return std::uint8_t(std::lrint(Clamp01(channel) * alpha * 255)); };
    return {byte(color.r), byte(color.g), byte(color.b), byte(1)};
}

}  // namespace

const DrawList& Painter::Paint(Canvas::Space space) {
    const auto paint = [&] {
        list.vertices.clear();
        list.indices.clear();
        list.batches.clear();
        for (Canvas* canvas : CanvasesIn(space)) Visit(*canvas, std::bind_front(&Painter::DrawWidget, this));
    };
    paint();
    // Clearing gives every picture a new place, so the uvs already listed go stale and the whole
    // pass is repeated. There is one retry; what still does not fit draws nothing.
    if (atlas.IsFull()) {
        atlas.Clear();
        paint();
    }
    return list;
}

void Painter::DrawWidget(Widget& widget, const Frame& widgetFrame) {
    frame = &widgetFrame;
    density = frame->Density();
    if (frame->tint.a < Invisible || density <= 0) return;
    cuts = frame->cuts;
    Guard("Draw", widget, [&] { widget.Draw(*this); });
}

void Painter::CutAway(std::initializer_list<Cut> extraCuts) {
    // Starting from the frame's cuts, a call replaces earlier extra cuts but keeps the inherited
    // ones.
    cuts = frame->cuts;
    cuts.insert(cuts.end(), extraCuts);
}

void Painter::DrawPanel(const Panel& panel) {
    const Vec2 size = panel.box.Size();
    if (size.x <= 0 || size.y <= 0) return;
    const auto colorAt = [&](float y) {
        return panel.color * Lerp(panel.gradient, White, InverseLerp(panel.box.min.y, panel.box.max.y, y));
    };
    const Box solid{atlas.SolidUv(), atlas.SolidUv()};
    // The disc's picture holds ring and blur too, so its radius covers the widest of the three, up
    // to half the shorter side: a 100 by 20 panel asking for 30 gets 10.
    const float radius = std::min(std::max({panel.radius, panel.ring, panel.blur}), std::min(size.x, size.y) / 2);
    if (radius <= 0) return AddQuad(panel.box, solid, colorAt(panel.box.min.y), panel.color);

    // Nine pieces: the disc's quarters are the corners, and its middle row and column are stretched between them.
    const Stamp disc = atlas.Disc(radius * density, panel.ring / radius, std::min(panel.blur / radius, 1.f));
    const Box inner = panel.box.Grown(-radius), outer = inner.Grown(radius * disc.extent.max.x);
    const Vec2 middleUv = (disc.uv.min + disc.uv.max) / 2.f;
    const std::array points{outer.min, inner.min, inner.max, outer.max};
    // Both inner stops share the middle uv, which stretches one line of the disc between the
    // corners. The outer points pass the box to make room for blur and the stamp's margin.
    const std::array uvs{disc.uv.min, middleUv, middleUv, disc.uv.max};
    for (size_t row = 0; row < 3; ++row) {
        for (size_t column = 0; column < 3; ++column) {
            if (row == 1 && column == 1 && (panel.hollow || panel.ring > 0)) continue;
            const auto piece = [&](const std::array<Vec2, 4>& stops) {
                return Box{{stops[column].x, stops[row].y}, {stops[column + 1].x, stops[row + 1].y}};
            };
            AddQuad(piece(points), piece(uvs), colorAt(points[row].y), colorAt(points[row + 1].y));
        }
    }
}

void Painter::DrawLetter(char32_t code, Vec2 pen, float size, Color color, float outline) {
    // Size 20 with outline 2 at density 1.5 asks for 30 pixels and a share of 0.1. The check also
    // keeps zero out of the division.
    if (size > 0) DrawStamp(atlas.Letter(code, size * density, outline / size), pen, size, color);
}

void Painter::DrawIcon(const Sprite& sprite, Vec2 center, float size, Color color, float outline) {
    if (size > 0) DrawStamp(atlas.Icon(sprite, size * density, outline / size), center, size, color);
}

void Painter::DrawTexture(const Texture& texture, Box box, Color color) {
    // The batch stores just the address, so the texture must outlive the list's use.
    AddQuad(box, {{0, 0}, {1, 1}}, color, color, &texture);
}

void Painter::DrawStamp(const Stamp& stamp, Vec2 origin, float size, Color color) {
    AddQuad(Box{stamp.extent.min * size, stamp.extent.max * size}.Moved(origin), stamp.uv, color, color);
}

void Painter::AddQuad(Box box, Box uv, Color bottom, Color top, const Texture* texture) {
    // Empty stamps end here, as do panel pieces without width or height.
    if (box.max.x <= box.min.x || box.max.y <= box.min.y || std::max(bottom.a, top.a) < Invisible) return;
    polygon = {{box.min, uv.min, bottom},
               {{box.max.x, box.min.y}, {uv.max.x, uv.min.y}, bottom},
               {box.max, uv.max, top},
               {{box.min.x, box.max.y}, {uv.min.x, uv.max.y}, top}};
    for (const Cut& cut : cuts) ApplyCut(cut);
    if (polygon.size() >= 3) Emit(texture);
}

void Painter::ApplyCut(const Cut& cut) {
    scratch.clear();
    for (size_t i = 0; i < polygon.size(); ++i) {
        const Corner &from = polygon[i], &to = polygon[(i + 1) % polygon.size()];
        const float fromExcess = cut.Excess(from.point), toExcess = cut.Excess(to.point);
        if (fromExcess <= 0) scratch.push_back(from);
        // Only a strict crossing adds a corner: excesses of -1 and 3 meet the line at t = 0.25,
        // while a corner right on the line is kept once by the test above.
        if (fromExcess * toExcess < 0) {
            const float t = InverseLerp(fromExcess, toExcess, 0);
            scratch.push_back({Lerp(from.point, to.point, t), Lerp(from.uv, to.uv, t), Lerp(from.color, to.color, t)});
        }
    }
    polygon.swap(scratch);
}

void Painter::Emit(const Texture* texture) {
    const auto first = std::uint32_t(list.vertices.size());
    for (const Corner& corner : polygon) {
        list.vertices.push_back(
            {frame->toClip * Vec4(corner.point, 0, 1), corner.uv, Premultiplied(corner.color * frame->tint)});
    }
    if (list.batches.empty() || list.batches.back().texture != texture) list.batches.push_back({texture, 0});
    // A fan from the first corner, which needs a convex polygon; straight cuts keep it so. Five
    // corners give 0 1 2, 0 2 3 and 0 3 4.
    for (std::uint32_t i = 2; i < polygon.size(); ++i) {
        list.indices.insert(list.indices.end(), {first, first + i - 1, first + i});
        list.batches.back().indexCount += 3;
    }
}

}  // namespace engine::widgets
