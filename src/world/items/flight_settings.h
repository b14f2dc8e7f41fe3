#pragma once
#include "engine/scene/component.h"

/// A toss into the air, followed by a flight to a destination.
struct ThrowAnimationSettings {
    static void Describe(engine::Type<ThrowAnimationSettings>& type);

    float throwDuration = 0.25f;
    float throwForce = 30;   ///< The speed at which it leaves.
    float throwTorque = 3;   ///< Multiplies random Euler angles to give the spin.
    float throwGravity = 0;  ///< 0 takes the item's own.
    float throwDamping = 0;  ///< 0 takes the item's own.
    float moveDuration = 0.25f;
};

/// `ThrowAnimationSettings` as an asset.
class ResourceAnimationData {
public:
    static void Describe(engine::Type<ResourceAnimationData>& type);

    const ThrowAnimationSettings& Settings() const { return settings; }

private:
    ThrowAnimationSettings settings;
};

/// A hop onto or off a pawn's stack.
struct JumpAnimationSettings {
    static void Describe(engine::Type<JumpAnimationSettings>& type);

    float jumpPower = 2;  ///< The height of the hop.
    float duration = 0.6f;
};
