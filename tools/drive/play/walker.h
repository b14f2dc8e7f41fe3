#pragma once
#include <functional>
#include <optional>
#include <vector>

#include "engine/scene/component.h"

class Driver;

/// A thumb on the joystick. It moves the player by touches alone.
class Walker {
public:
    explicit Walker(Driver& driver) : driver(driver) {}

    /// Walks round obstacles to `target`, or up to it if it is solid, and lets go. Cutscenes and adverts are waited
    /// out. Stops early once `enough` holds. False when it did neither within `seconds`.
    bool WalkTo(engine::Vec3 target, double seconds, const std::function<bool()>& enough = {});
    /// Holds the joystick toward `direction` in the world, for one frame.
    void Push(engine::Vec3 direction);
    /// Lifts the finger, if it is down, which takes a frame.
    void LetGo();

    /// Whether a finger on the screen would move the player now.
    static bool HasControl();
    static engine::Vec3 PlayerPosition();

private:
    Driver& driver;
    std::optional<engine::Vec2> thumb;  ///< Where the finger came down.
};
