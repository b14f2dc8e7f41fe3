/*
 * Lists the movement settings by name for the type description; PawnPhysics reads the values while
 * it runs.
 */
#include "pawns/pawn_physics_settings.h"

#include "engine/data/type.h"

void PawnPhysicsSettings::Describe(engine::Type<PawnPhysicsSettings>& type) {
    using Self = PawnPhysicsSettings;
    // With the defaults and a step of 0.02 s, the goal velocity can change by 500 * 0.02 = 10 per
    // step, and a turn covers 20 * 0.02 = 0.4 of what remains.
    type.Field("rotateSmooth", &Self::rotateSmooth)
        .Field("moveSpeed", &Self::moveSpeed)
        .Field("enterCarMoveSpeed", &Self::enterCarMoveSpeed)
        .Field("acceleration", &Self::acceleration)
        .Field("maxAccelerationForce", &Self::maxAccelerationForce)
        .Field("gravityForce", &Self::gravityForce)
        .Field("forceScale", &Self::forceScale)
        .Field("floatWalkMask", &Self::floatWalkMask)
        .Field("floatHeight", &Self::floatHeight)
        .Field("floatSpringForce", &Self::floatSpringForce)
        .Field("floatSpringDamping", &Self::floatSpringDamping)
        .Field("accelerationFactorFromDot", &Self::accelerationFactorFromDot)
        .Field("maxAccelerationFactorFromDot", &Self::maxAccelerationFactorFromDot);
}
