#pragma once

/// A pawn is of one kind; what it may use is said with a set of them.
enum class PawnType : int {
    None = 0,
    Player = 1,
    Worker = 2,
    Client = 4,
    Cook = 8,
};

constexpr PawnType operator|(PawnType a, PawnType b) {
    return static_cast<PawnType>(static_cast<int>(a) | static_cast<int>(b));
}

constexpr bool HasFlag(PawnType set, PawnType kind) {
    return (set | kind) == set;
}
