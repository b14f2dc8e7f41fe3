#pragma once
#include "engine/math/curve.h"
#include "engine/math/vector.h"
#include "engine/scene/layer.h"

namespace engine {
template <class T>
class Type;
}

/// How one kind of pawn moves.
struct PawnPhysicsSettings {
    static void Describe(engine::Type<PawnPhysicsSettings>& type);

    float rotateSmooth = 20;  ///< The share of the remaining turn made in a second.
    float moveSpeed = 15;     ///< The player starts with the remote configuration's instead.
    float enterCarMoveSpeed = 15;
    float acceleration = 500;          ///< How fast the velocity it aims at may change.
    float maxAccelerationForce = 450;  ///< How fast its real velocity may follow.
    float gravityForce = -100;         ///< On top of the world's gravity, whatever its mass.
    engine::Vec3 forceScale{1, 0, 1};

    /// For a spring that would hold a pawn above the ground. Ours stand on their colliders, so nothing reads these.
    engine::LayerMask floatWalkMask;
    float floatHeight = 1;
    float floatSpringForce = 100;
    float floatSpringDamping = 1;

    /// Factors on the two accelerations, from -1 (turning right round) to 1 (going straight on). They are read at 0
    /// when starting and stopping, and must be positive there.
    engine::Curve accelerationFactorFromDot = engine::Curve::Constant(1);
    engine::Curve maxAccelerationFactorFromDot = engine::Curve::Constant(1);
};
