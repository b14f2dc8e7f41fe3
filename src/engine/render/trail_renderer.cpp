/*
 * Records where an object has been and draws the marks as a ribbon. OnLateFrame drops old marks
 * and adds new ones, and AddTo turns what is left into ribbon points.
 */
#include "engine/render/trail_renderer.h"

#include "engine/data/type.h"
#include "engine/render/draw_list.h"

namespace engine {

void TrailRenderer::Describe(Type<TrailRenderer>& type) {
    type.Field("time", &TrailRenderer::time)
        .Field("width", &TrailRenderer::width)
        .Field("color", &TrailRenderer::color);
}

void TrailRenderer::OnLateFrame() {
    constexpr float LeastStep = 0.1f;
    std::erase_if(marks, [&](const Mark& mark) { return Time::Now() - mark.time >= time; });
    const Vec3 position = Object().DrawPosition();
    // An object at rest adds nothing until its marks have run out, so its trail dies away.
    if (marks.empty() || Distance(marks.back().position, position) > LeastStep)
        marks.push_back({position, Time::Now()});
}

void TrailRenderer::AddTo(DrawList& list) {
    if (marks.size() < 2) return;
    std::vector<EffectBuffer::RibbonPoint> ribbon;
    for (const Mark& mark : marks) {
        // Falls from 1 to 0 with age: 0.05 s into 0.2 s leaves 0.75, so a width of 0.8 becomes
        // 0.6.
        const float left = 1 - InverseLerp(0, time, static_cast<float>(Time::Now() - mark.time));
        ribbon.push_back({mark.position, width * left, color.WithAlpha(color.a * left)});
    }
    list.effects.AddRibbon(ribbon, false);
}

}  // namespace engine
