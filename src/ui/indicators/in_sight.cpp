/*
 * Finds the part of the screen that a marker in the world covers, by projecting the corners around
 * its line or its model and growing a rectangle over them. If it has both, the line alone counts.
 * `ShownRects` gathers the results and leaves out markers that have none.
 */
#include "ui/indicators/in_sight.h"

#include "engine/data/type.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/model.h"
#include "engine/scene/roster.h"

void InSight::Describe(engine::Type<InSight>&) {}

void InSight::OnCreate() {
    renderer = GetComponent<engine::MeshRenderer>();
    line = GetComponent<engine::LineRenderer>();
}

std::optional<engine::widgets::PixelRect> InSight::ScreenRect() const {
    const engine::Ref<engine::Camera> camera = engine::Camera::Main();
    if (!camera) return {};
    std::optional<engine::widgets::PixelRect> rect;
    // The first point becomes the rectangle. Starting from a zero one instead would stretch it to
    // the screen's origin.
    const auto take = [&](engine::Vec3 world) {
        const engine::Vec3 pixel = camera->WorldToScreenPoint(world);
        const engine::widgets::PixelRect point{engine::Vec2(pixel), engine::Vec2(pixel)};
        if (rect) {
            rect->Encapsulate(point);
        } else {
            rect = point;
        }
    };
    if (line) {
        // A ribbon's points are in the world, and it is as wide as it is drawn on either side of them.
        if (!line->IsEnabled() || line->Points().empty()) return {};
        const float half = line->Width() / 2;
        for (const engine::Vec3& point : line->Points()) {
            // Bit 0 picks the side in x and bit 1 the side in z, so corner 2 is (-half, 0, half).
            // The square around each point covers the width whichever way the ribbon runs.
            for (int corner = 0; corner < 4; ++corner)
                take(point + engine::Vec3(corner & 1 ? half : -half, 0, corner & 2 ? half : -half));
        }
    } else {
        if (!renderer || !renderer->IsEnabled() || !renderer->GetModel()) return {};
        const engine::Bounds box = renderer->GetModel()->LocalBounds();
        const engine::Mat4 place = Object().DrawMatrix();
        // The bits pick the signs of x, y and z: corner 5 is (1, -1, 1). Once turned and
        // projected, any of the eight may be the outermost.
        for (int corner = 0; corner < 8; ++corner)
            take(engine::Vec3(
                place * engine::Vec4(box.center + box.Extents() * engine::Vec3(corner & 1 ? 1 : -1, corner & 2 ? 1 : -1,
                                                                               corner & 4 ? 1 : -1),
                                     1)));
    }
    // A rectangle that is partly on the screen is returned whole, not cut at the edge.
    if (!rect || !rect->Overlaps({{0, 0}, engine::Screen::Size()})) return {};
    return rect;
}

void InSight::ShownRects(std::vector<engine::widgets::PixelRect>& into) {
    for (const InSight& shown : engine::InWorld<InSight>()) {
        if (const auto rect = shown.ScreenRect()) into.push_back(*rect);
    }
}
