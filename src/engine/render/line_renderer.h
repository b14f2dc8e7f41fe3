#pragma once
#include <vector>

#include "engine/render/renderer.h"

namespace engine {

/// A ribbon through points.
class LineRenderer : public Renderer {
public:
    static void Describe(Type<LineRenderer>& type);

    /// In the world.
    void SetPoints(std::vector<Vec3> newPoints) { points = std::move(newPoints); }
    const std::vector<Vec3>& Points() const { return points; }
    float Width() const { return width; }

    Color StartColor() const { return startColor; }
    void SetColors(Color start, Color end) {
        startColor = start;
        endColor = end;
    }

    void AddTo(DrawList& list) override;

private:
    std::vector<Vec3> points;
    float width = 0.5f;
    Color startColor = White;
    Color endColor = White;
    bool flat = false;  ///< Lies level, like paint on the floor, rather than facing the camera.
};

}  // namespace engine
