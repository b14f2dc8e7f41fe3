#pragma once

/// What a pawn is doing with its hands. It picks the pawn's pose, its tool and the sound that goes with them.
enum class PawnAction : int {
    Idle,
    Carrying,
    Cleaning,
    Driving,
    AimingPaint,
    RepairingWrench,
    EatingHotdog,
    Dancing,
    Cooking,
};
