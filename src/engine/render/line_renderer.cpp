/*
 * Turns a list of points into one ribbon for the draw list's effects, blending its colour from end
 * to end.
 */
#include "engine/render/line_renderer.h"

#include "engine/data/type.h"
#include "engine/render/draw_list.h"

namespace engine {

void LineRenderer::Describe(Type<LineRenderer>& type) {
    type.Field("points", &LineRenderer::points)
        .Field("width", &LineRenderer::width)
        .Field("startColor", &LineRenderer::startColor)
        .Field("endColor", &LineRenderer::endColor)
        .Field("flat", &LineRenderer::flat);
}

void LineRenderer::AddTo(DrawList& list) {
    // One point makes no ribbon, and would make the division below 0 by 0.
    if (points.size() < 2) return;
    std::vector<EffectBuffer::RibbonPoint> ribbon;
    for (const Vec3& point : points) {
        // Goes by count, not distance: three points get 0, 0.5 and 1.
        const float along = static_cast<float>(ribbon.size()) / static_cast<float>(points.size() - 1);
        ribbon.push_back({point, width, Lerp(startColor, endColor, along)});
    }
    list.effects.AddRibbon(ribbon, flat);
}

}  // namespace engine
