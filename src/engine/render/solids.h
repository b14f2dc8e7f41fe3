#pragma once
#include <span>

#include "engine/render/surface.h"

namespace engine {

/// The solids that models are made of, centred on the origin; round ones stand along y. A bevel is one narrow face
/// whose normals turn from one side to the next, so it is lit like a rounded edge at the price of a chamfer.
namespace solids {

/// `steps` faces make up each bevel.
Surface Box(Vec3 size, float bevel, int steps);
/// A rectangle in the xz plane, facing up.
Surface Plane(float width, float depth);
/// A cone when the radii differ, a tube when `hole` is above 0, a disc facing up when `height` is 0.
Surface Cylinder(float bottomRadius, float topRadius, float hole, float height, float bevel, int sides);
/// `height` includes both caps; up to twice the radius it gives a sphere.
Surface Capsule(float radius, float height, int sides);
/// The upper half of a sphere.
Surface Dome(float radius, int sides);
/// `radius` reaches the middle of the tube, `thickness` is the tube's diameter.
Surface Torus(float radius, float thickness, int sides);
/// An outline in the xy plane, which may be concave but not cross itself, made `depth` thick along z.
Surface Extrusion(std::span<const Vec2> outline, float depth, float bevel);

}  // namespace solids
}  // namespace engine
