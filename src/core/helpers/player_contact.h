#pragma once
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"

/// For triggers that answer only to the player. A pawn's collider is on its skin, but its tag is on its body.
inline bool IsPlayer(const engine::Collider& collider) {
    constexpr std::string_view PlayerTag = "Player";
    const auto body = collider.AttachedBody();
    return collider.Object().Tag() == PlayerTag || (body && body->Object().Tag() == PlayerTag);
}
