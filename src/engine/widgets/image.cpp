/*
 * Draws an image centred on its origin as a texture, a sprite or a layered panel. `Draw` first
 * turns the fill amount into cuts on the painter, or hands a radial fill to `DrawSweep`, and
 * `DrawWhole` then picks what to show. Cuts set on the painter stay in force for the drawing that
 * follows, so they must come first.
 */
#include "engine/widgets/image.h"

#include <cmath>

#include "engine/data/type.h"
#include "engine/render/texture.h"
#include "engine/widgets/draw/painter.h"

namespace engine {
namespace {

using widgets::Box;

constexpr Color LipShade{0.74f, 0.7f, 0.78f, 1};
constexpr Color ShadowColor{0.1f, 0.07f, 0.2f, 0.32f};

}  // namespace

void Image::Describe(Type<Image>& type) {
    type.Base<Graphic>()
        .Field("sprite", &Image::sprite)
        .Field("texture", &Image::texture)
        .Field("fill", &Image::fill)
        .Field("fillAmount", &Image::fillAmount)
        .Field("radius", &Image::radius)
        .Field("gradient", &Image::gradient)
        .Field("lip", &Image::lip)
        .Field("shadow", &Image::shadow)
        .Field("ring", &Image::ring)
        .Action("SetSprite", &Image::SetSprite)
        .Action("SetFillAmount", &Image::SetFillAmount);
}

void Image::SetFillAmount(float amount) {
    fillAmount = Clamp01(amount);
}

void Image::Draw(widgets::Painter& painter) {
    if (fillAmount <= 0) return;
    if (fillAmount < 1) {
        // Measured from the centre: at width 200 and a fill of 0.75 the edge is at 50, which keeps
        // x from -100 to 50.
        const Vec2 edge = PlacedSize() * (fillAmount - 0.5f);
        switch (fill) {
            case Fill::LeftToRight: painter.CutAway({{{1, 0}, edge.x}}); break;
            case Fill::BottomToTop: painter.CutAway({{{0, 1}, edge.y}}); break;
            // Left to `DrawPanel`, which shortens the box; a texture or sprite is shown whole.
            case Fill::Bar: break;
            case Fill::Clockwise:
            case Fill::CounterClockwise: return DrawSweep(painter);
        }
    }
    DrawWhole(painter);
}

/// Straight cuts can only leave a convex piece, so each half of the dial is drawn on its own.
void Image::DrawSweep(widgets::Painter& painter) const {
    const float side = fill == Fill::Clockwise ? 1 : -1, angle = fillAmount * 2 * Pi;
    const widgets::Cut firstHalf{{-side, 0}}, secondHalf{{side, 0}};
    // The hand points to (sin, cos) of the angle, and this normal is square to it. Clockwise at
    // 0.25, the first half keeps x above 0 and this cut y above 0: the top right quarter. At 0.75
    // the right half is drawn whole, then the lower left quarter.
    const widgets::Cut behindHand{{side * std::cos(angle), -std::sin(angle)}};
    if (angle > Pi) {
        painter.CutAway({firstHalf});
        DrawWhole(painter);
    }
    painter.CutAway({angle > Pi ? secondHalf : firstHalf, behindHand});
    DrawWhole(painter);
}

void Image::DrawWhole(widgets::Painter& painter) const {
    const Vec2 size = PlacedSize();
    if (texture) {
        painter.DrawTexture(*texture, Box::Around({}, size), color);
    } else if (sprite) {
        const float side = std::min(size.x, size.y);
        // The grown silhouette goes first, so that the sprite covers all but its rim.
        if (outline > 0) painter.DrawIcon(sprite, {}, side, outlineColor * White.WithAlpha(color.a), outline);
        painter.DrawIcon(sprite, {}, side, color);
    } else {
        DrawPanel(painter);
    }
}

void Image::DrawPanel(widgets::Painter& painter) const {
    Box box = Box::Around({}, PlacedSize());
    // The length runs from two radii, where the round ends just meet, to the full width: at width
    // 100, radius 10 and a fill of 0.5 it is 60.
    if (fill == Fill::Bar) box.max.x = Lerp(std::min(box.min.x + 2 * radius, box.max.x), box.max.x, fillAmount);
    // Filling pixels is the dear part of drawing, so the layers below an opaque face leave out their middles.
    const bool covered = painter.IsOpaque(color * gradient) && ring == 0;
    const auto fade = White.WithAlpha(color.a);

    // The shadow and its left-out middle sit half the reach lower. The radius must exceed that
    // shift, or the gap could show below the face.
    if (shadow > 0) {
        painter.DrawPanel({.box = box.Moved({0, -shadow / 2}),
                           .radius = radius,
                           .color = ShadowColor * fade,
                           .blur = shadow,
                           .hollow = covered && radius > shadow / 2});
    }
    // The face ends under the outline: two soft edges on one line would let the background through.
    const Box inner = box.Grown(-outline / 2);
    const float innerRadius = radius - outline / 2;
    // The outline hides its own width of the edge. With outline 4 and lip 6 the face starts 10
    // above the box's bottom, and 6 of the lip stay visible.
    const float rise = lip > 0 ? lip + outline / 2 : 0;
    // The lip fills the whole inner box and the face then covers all but its foot. Its middle
    // starts `innerRadius` up, so it may be left out only if the face starts lower.
    if (lip > 0) {
        painter.DrawPanel({.box = inner,
                           .radius = innerRadius,
                           .color = color * gradient * LipShade,
                           .hollow = covered && innerRadius > rise});
    }
    painter.DrawPanel({.box = {inner.min + Vec2(0, rise), inner.max},
                       .radius = innerRadius,
                       .color = color,
                       .gradient = gradient,
                       .ring = ring});
    if (outline > 0) painter.DrawPanel({.box = box, .radius = radius, .color = outlineColor * fade, .ring = outline});
}

}  // namespace engine
