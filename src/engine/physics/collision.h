#pragma once
#include "engine/math/vector.h"
#include "engine/scene/ref.h"

namespace engine {

class Collider;

/// Two solid colliders touching, as one of them sees it. On exit it tells how they last touched.
struct Collision {
    Ref<Collider> collider;  ///< The other one.
    Vec3 point;
    Vec3 normal;        ///< Away from the other one.
    float impulse = 0;  ///< How hard they were pushed apart in this step.
};

}  // namespace engine
