#pragma once
#include "engine/physics/volume.h"

/// The room that every pawn takes up: the capsule of its skin's collider (pawns/skins/skin.jsonc). What a pawn stands
/// on or is seen by is measured against this, so keep the two alike.
namespace PawnBody {

/// From the feet to the top of the head, in world units.
inline constexpr float Height = 5;
/// From the middle of a pawn to its side.
inline constexpr float Radius = 1;

/// The whole of a pawn whose feet are at `feet`.
inline engine::Volume At(engine::Vec3 feet) {
    return engine::Volume::Capsule(feet + engine::Up * Radius, feet + engine::Up * (Height - Radius), Radius);
}

}  // namespace PawnBody
