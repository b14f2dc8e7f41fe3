#pragma once
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/data/asset.h"
#include "engine/math/color.h"
#include "engine/math/rotation.h"

namespace engine {

class Model;
struct Mesh;
struct Surface;
template <class T>
class Type;

/// One entry of a model: a solid, a group or another model. docs/content/models.md explains each field.
struct Shape {
    static void Describe(Type<Shape>& type);

    /// The bare solid, turned to its axis and tapered but not yet placed; empty for a group or a model.
    Surface Solid() const;

    // Exactly one of these.
    std::optional<Vec3> box, cone;
    std::optional<Vec2> plane, cylinder, capsule, torus;
    std::optional<float> disc, sphere, dome;
    std::vector<Vec2> outline;
    std::vector<Shape> group;
    Asset<Model> model;

    float bevel = 0;
    int bevelSteps = 1;
    int sides = 12;
    float hole = 0;
    float depth = 1;
    std::string axis;
    Vec2 taper{1, 1};
    Vec2 lean;

    Vec3 at;
    std::optional<Vec3> on;
    Quat rotation = NoRotation;
    Vec3 scale = One;

    Vec3 repeat = One;
    Vec3 step;
    int around = 1;
    std::string mirror;

    // What is left unset comes from the enclosing group.
    std::optional<Color> color, alternate;
    std::optional<bool> paint, glow, shadow;
    std::optional<int> slot;
    float shade = 1;
    bool shown = true;

private:
    void Validate();
};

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
