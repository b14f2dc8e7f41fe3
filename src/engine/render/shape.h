#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/data/asset.h"
#include "engine/math/color.h"
#include "engine/math/rotation.h"

namespace engine {

class Model;
struct Surface;
template <class T>
class Type;

/// One entry of a model: a solid, a group or another model. docs/content/models.md explains each field.
struct Shape {
    struct Copy {
        Mat4 placement;
        bool odd;  ///< Takes the alternate colour.
    };

    static void Describe(Type<Shape>& type);

    /// The bare solid, turned to its axis and tapered but not yet placed; empty for a group or a model.
    Surface Solid() const;
    /// Where its repeats, ring and mirror images go, given where the first one does.
    std::vector<Copy> Copies(Vec3 centre) const;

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

}  // namespace engine
