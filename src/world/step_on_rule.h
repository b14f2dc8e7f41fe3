#pragma once

namespace engine {
class Collider;
}

/// Who a pad on the floor answers. It serves a player who stepped onto it for as long as any of the player's body stays
/// on it, through the stages and pauses of one purchase, however the player shuffles. A player that it shows, opens
/// again or moves on under without the player having stepped onto it must step off and on first, and so must one that
/// it offers something new to, so that nobody buys or opens anything by standing still.
class StepOnRule {
public:
    /// Whether the player's body meets the pad's square, whether the pad is shown or not.
    static bool PlayerStandsOn(const engine::Collider& pad);

    /// Call whenever the pad starts answering: shown, open again, or on to its next stage.
    void Arm(const engine::Collider& pad);
    /// Call when the pad starts answering for a choice of its own, such as the next of a worker's upgrades: whoever
    /// stands on it then, stepped on or not, must step off and on.
    void Offer(const engine::Collider& pad);
    /// The player's contact with the pad has begun.
    void Enter();
    /// The player's contact has ended. One that still stands on the pad has not stepped off: the pad was switched off
    /// under it, or the player's actions were.
    void Exit(const engine::Collider& pad);

    /// The pad ignores the player until it steps off and on.
    bool Holds() const { return held; }

private:
    bool held = false;
    bool steppedOn = false;
};
