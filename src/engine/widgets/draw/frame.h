#pragma once
#include <optional>
#include <vector>

#include "engine/widgets/canvas.h"

namespace engine::widgets {

/// Below this opacity nothing is drawn at all.
constexpr float Invisible = 1.f / 255;

/// Keeps the points of the plane whose `Excess` is not above zero.
struct Cut {
    Vec2 normal;
    float limit = 0;

    float Excess(Vec2 point) const { return glm::dot(normal, point) - limit; }
};

/// Where and how an object of a canvas appears. Drawing and touching both go by it, so they cannot disagree.
struct Frame {
    /// None for a canvas in the world that has no camera or is far out of its view.
    static std::optional<Frame> Of(const Canvas& canvas);
    /// As `Of`, given where a canvas in the world is drawn: its object's `DrawMatrix`, which stays while the canvas's
    /// revision does.
    static std::optional<Frame> Of(const Canvas& canvas, const Mat4& drawMatrix);
    Frame Enter(const SceneObject& child) const;

    /// The point of the object's plane under a pixel; none when it is seen edge on, or is behind the camera.
    std::optional<Vec2> PointAt(Vec2 pixel) const;
    Vec2 PixelAt(Vec2 point) const;
    /// Pixels to a unit, along the axis that appears longer.
    float Density() const;
    bool Keeps(Vec2 point) const;

    Mat4 toClip{1};
    Color tint;
    bool touchable = true;
    std::vector<Cut> cuts;
};

/// The canvases of one space, from back to front, laid out.
std::vector<Canvas*> CanvasesIn(Canvas::Space space);

/// The enabled widget that a component is, if it is one.
inline Widget* AsWidget(const std::unique_ptr<Component>& component) {
    return component->IsEnabled() ? component->As<Widget>() : nullptr;
}

/// Whether its parent's canvas shows it: a canvas inside another stands on its own.
inline bool BelongsToParent(const SceneObject& child) {
    return child.IsActiveSelf() && !child.GetComponent<Canvas>();
}

using Visitor = std::function<void(Widget&, const Frame&)>;

/// Visits a canvas's widgets from back to front. The visitor must not change the hierarchy.
void Visit(Canvas& canvas, const Visitor& visit);
/// Visits those of every canvas, from back to front.
void VisitAll(const Visitor& visit);

}  // namespace engine::widgets
