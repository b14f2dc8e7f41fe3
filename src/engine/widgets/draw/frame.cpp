/*
 * Works out how a canvas and the objects in it map to the screen, and walks their widgets in
 * drawing order. A `Frame` begins at the canvas with `Of`; `VisitObject` lets an object's widgets
 * alter it through `Affect`, shows it to the visitor and carries it to the children through
 * `Enter`. Layout has to come before the frame, because the view test reads the canvas's placed
 * size.
 */
#include "engine/widgets/draw/frame.h"

#include <algorithm>
#include <cmath>

#include "engine/platform/screen.h"
#include "engine/render/camera.h"

namespace engine::widgets {
namespace {

/// How far beyond its rectangle, as a share of the half screen, a canvas in the world may draw.
constexpr float Overhang = 0.6f;

bool IsNearView(const Mat4& toClip, Vec2 size) {
    // `reach` is half the rectangle's extent in clip space, and `gap` is how far its nearer edge
    // lies from the screen's centre. With w at 10 the limit is 16, so a reach of 4 passes with the
    // origin at 18 and fails at 21.
    const Vec2 reach = (glm::abs(Vec2(toClip[0])) * size.x + glm::abs(Vec2(toClip[1])) * size.y) / 2.f;
    const Vec2 gap = glm::abs(Vec2(toClip[3])) - reach;
    return std::max(gap.x, gap.y) < (1 + Overhang) * toClip[3].w;
}

float DepthOf(const Canvas& canvas) {
    const Ref<Camera> camera = canvas.GetSpace() == Canvas::Space::Screen ? nullptr : canvas.WorldCamera();
    // Measured from the world's origin rather than the camera. The difference is the same for all
    // canvases of one camera, so their order holds.
    return camera ? Dot(canvas.Object().Position(), camera->Object().Forward()) : 0;
}

void VisitObject(const SceneObject& object, Frame frame, const Visitor& visit) {
    for (const auto& component : object.Components()) {
        // All effects come before the first visit, so a component also acts on widgets listed
        // before it. `frame` is a copy, so the object's siblings see none of this.
        if (const Widget* widget = AsWidget(component)) widget->Affect(frame);
    }
    for (const auto& component : object.Components()) {
        if (Widget* widget = AsWidget(component)) visit(*widget, frame);
    }
    for (int i = 0; i < object.ChildCount(); ++i) {
        const SceneObject& child = object.Child(i);
        if (BelongsToParent(child)) VisitObject(child, frame.Enter(child), visit);
    }
}

}  // namespace

std::optional<Frame> Frame::Of(const Canvas& canvas) {
    if (canvas.GetSpace() == Canvas::Space::Screen) {
        const Mat4 pixelsToClip = Compose({-1, -1, 0}, NoRotation, Vec3(2.f / Screen::Size(), 0));
        return Frame{.toClip = pixelsToClip * canvas.Object().WorldMatrix(), .tint = {1, 1, 1, canvas.Fade()}};
    }
    return Of(canvas, canvas.Object().DrawMatrix());
}

std::optional<Frame> Frame::Of(const Canvas& canvas, const Mat4& drawMatrix) {
    if (canvas.GetSpace() == Canvas::Space::Screen) return Of(canvas);
    const Ref<Camera> camera = canvas.WorldCamera();
    if (!camera) return {};
    const Mat4 toClip = camera->ViewProjection() * drawMatrix;
    if (!IsNearView(toClip, canvas.PlacedSize())) return {};
    return Frame{.toClip = toClip, .tint = {1, 1, 1, canvas.Fade()}};
}

Frame Frame::Enter(const SceneObject& child) const {
    const Mat4 local = Compose(child.LocalPosition(), child.LocalRotation(), child.LocalScale());
    Frame frame = *this;
    frame.toClip *= local;
    for (Cut& cut : frame.cuts) {
        // Rewrites the cut in the child's units. For x up to 50 and a child at 30 with scale 2,
        // the normal becomes 2 and the limit 20, so the child keeps x up to 10.
        cut = {{glm::dot(cut.normal, Vec2(local[0])), glm::dot(cut.normal, Vec2(local[1]))}, -cut.Excess(local[3])};
    }
    return frame;
}

std::optional<Vec2> Frame::PointAt(Vec2 pixel) const {
    // Solves x * across + y * up + origin = 0, each measured from the line of sight through the pixel.
    const Vec2 sight = pixel / Screen::Size() * 2.f - 1.f;
    const auto offSight = [&](int column) { return Vec2(toClip[column]) - sight * toClip[column].w; };
    const auto cross = [](Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; };
    const Vec2 across = offSight(0), up = offSight(1), origin = offSight(3);
    const float area = cross(across, up);
    if (area == 0) return {};
    const Vec2 point = Vec2(cross(up, origin), cross(origin, across)) / area;
    // Behind the camera the equations still have a solution, which must not count as a hit.
    if ((toClip * Vec4(point, 0, 1)).w <= 0) return {};
    return point;
}

Vec2 Frame::PixelAt(Vec2 point) const {
    // The division by w needs a point in front of the camera, which is the caller's to ensure.
    const Vec4 clip = toClip * Vec4(point, 0, 1);
    return (Vec2(clip) / clip.w + 1.f) / 2.f * Screen::Size();
}

float Frame::Density() const {
    const Vec2 half = Screen::Size() / 2.f;
    if (toClip[3].w <= 0) return 0;
    // Taken at the object's origin, so one figure serves the whole plane even in perspective.
    return std::max(Length(Vec2(toClip[0]) * half), Length(Vec2(toClip[1]) * half)) / toClip[3].w;
}

bool Frame::Keeps(Vec2 point) const {
    return std::ranges::all_of(cuts, [&](const Cut& cut) { return cut.Excess(point) <= 0; });
}

std::vector<Canvas*> CanvasesIn(Canvas::Space space) {
    std::vector<Canvas*> canvases;
    for (const Ref<Canvas>& canvas : Canvas::All()) {
        if (canvas->GetSpace() != space) continue;
        canvas->UpdateLayout();
        if (Frame::Of(*canvas)) canvases.push_back(canvas.Get());
    }
    // Lower orders come first and, at equal order, the farther canvas, since depth is negated.
    // Full ties keep the order of `Canvas::All`.
    std::ranges::stable_sort(canvases, {},
                             [](Canvas* canvas) { return std::pair(canvas->Order(), -DepthOf(*canvas)); });
    return canvases;
}

void Visit(Canvas& canvas, const Visitor& visit) {
    canvas.UpdateLayout();
    if (const auto frame = Frame::Of(canvas)) VisitObject(canvas.Object(), *frame, visit);
}

void VisitAll(const Visitor& visit) {
    for (const auto space : {Canvas::Space::Decal, Canvas::Space::World, Canvas::Space::Screen}) {
        for (Canvas* canvas : CanvasesIn(space)) Visit(*canvas, visit);
    }
}

}  // namespace engine::widgets
