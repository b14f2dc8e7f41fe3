/*
 * Applies group fading, touch blocking and mask clipping to the frame. Each effect narrows what
 * the frame already holds: alpha is multiplied, touchability can only be withdrawn, and a mask
 * adds cuts to those present.
 */
#include "engine/widgets/canvas_group.h"

#include "engine/data/type.h"
#include "engine/widgets/draw/frame.h"

namespace engine {

void CanvasGroup::Describe(Type<CanvasGroup>& type) {
    type.Field("alpha", &CanvasGroup::alpha)
        .Field("blocksTouches", &CanvasGroup::blocksTouches)
        .Action("SetAlpha", &CanvasGroup::SetAlpha);
}

void CanvasGroup::Affect(widgets::Frame& frame) const {
    frame.tint.a *= Clamp01(alpha);
    frame.touchable &= blocksTouches;
}

void Mask::Affect(widgets::Frame& frame) const {
    const Vec2 half = PlacedSize() / 2.f;
    // Each cut pairs a direction with a reach from the middle: a 200 by 100 mask gives 100
    // sideways and 50 up and down.
    frame.cuts.insert(frame.cuts.end(), {{{1, 0}, half.x}, {{-1, 0}, half.x}, {{0, 1}, half.y}, {{0, -1}, half.y}});
}

}  // namespace engine
