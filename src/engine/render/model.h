#pragma once
#include <memory>
#include <span>
#include <vector>

#include "engine/render/shape.h"

namespace engine {

struct Mesh;

/// Shapes merged into as few vertex-coloured meshes as their material slots allow.
class Model {
public:
    static void Describe(Type<Model>& type);

    /// Built on first use; needs no GL.
    std::span<const Mesh> Meshes() const;
    Bounds LocalBounds() const;
    int TriangleCount() const;
    int SlotCount() const;

    std::vector<Shape> shapes;
    /// It stands upright at y = 0 and never tips over, so faces that look down are left out, and shapes that hardly
    /// rise from the floor cast no shadow.
    bool grounded = false;

private:
    mutable std::shared_ptr<const std::vector<Mesh>> meshes;
};

}  // namespace engine
