#include "engine/widgets/canvas.h"

#include "engine/data/type.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/widgets/layout.h"

namespace engine {
namespace {

PerRun<std::vector<Ref<Canvas>>> activeCanvases;
/// The last revision given to any canvas.
PerRun<std::uint64_t> lastRevision;

}  // namespace

void Canvas::Describe(Type<Canvas>& type) {
    type.Field("space", &Canvas::space)
        .Field("order", &Canvas::order)
        .Field("referenceResolution", &Canvas::referenceResolution);
}

std::span<const Ref<Canvas>> Canvas::All() {
    return *activeCanvases;
}

void Canvas::OnEnterWorld() {
    activeCanvases->emplace_back(this);
    InvalidateLayout();
    CountOuterChange();
}

void Canvas::OnLeaveWorld() {
    std::erase(*activeCanvases, Ref<Canvas>(this));
    CountOuterChange();
}

void Canvas::CountOuterChange() const {
    // A canvas inside another takes what stands below it out of the outer one's, or gives it back.
    const Ref<SceneObject> parent = Object().Parent();
    if (const Ref<Canvas> outer = parent ? parent->GetComponentInParent<Canvas>() : nullptr) outer->InvalidateLayout();
}

void Canvas::CountChange() {
    revision = ++*lastRevision;
}

void Canvas::CountChangeOf(const Widget& widget) {
    CountChange();
    // Revisions are never the same for two canvases, so one noted since the layout last moved on is listed already.
    if (widget.notedAt <= layoutRevision) noted.emplace_back(&widget);
    widget.notedAt = revision;
}

bool Canvas::ChangedSince(std::uint64_t since, std::vector<const SceneObject*>& objects) const {
    if (since < layoutRevision) return false;
    for (const Ref<const Widget>& widget : noted) {
        if (widget && widget->notedAt > since) objects.push_back(&widget->Object());
    }
    return true;
}

float Canvas::ScaleFactor() const {
    const Vec2 fit = Screen::Size() / referenceResolution;
    return std::min(fit.x, fit.y);
}

Ref<Camera> Canvas::WorldCamera() const {
    return worldCamera ? worldCamera : Camera::Main();
}

void Canvas::UpdateLayout() {
    const bool onScreen = space == Space::Screen;
    if (!layoutStale && (!onScreen || laidOutScreen == Screen::Size())) return;
    layoutStale = false;
    laidOutScreen = Screen::Size();
    CountChange();
    layoutRevision = revision;
    noted.clear();

    if (onScreen) Object().SetLocalPose({Screen::Size() / 2.f, 0}, NoRotation, Vec3(ScaleFactor()));
    widgets::Layout::Resize(Object(),
                            onScreen ? Screen::Size() / ScaleFactor() : widgets::Layout::Measure(Object(), {}));
}

}  // namespace engine
