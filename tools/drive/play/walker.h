#pragma once
#include <functional>
#include <optional>
#include <vector>

#include "engine/scene/component.h"

class Driver;

/// How a thumb aims.
enum class Aim {
    Exact,  ///< At the very spot, stopping on it.
    /// As a person's does: it stops anywhere within reach of the spot, on any side, and now and then goes past it
    /// and comes back. The driver's seed decides where.
    Loose,
};

/// A thumb on the joystick. It moves the player by touches alone.
class Walker {
public:
    explicit Walker(Driver& driver, Aim aim = Aim::Exact) : driver(driver), aim(aim) {}

    /// Walks round obstacles to `target`, or up to it if it is solid, and lets go. Cutscenes and adverts are waited
    /// out. Stops early once `enough` holds. False when it did neither within `seconds`.
    bool WalkTo(engine::Vec3 target, double seconds, const std::function<bool()>& enough = {});
    /// Holds the joystick toward `direction` in the world, for one frame.
    void Push(engine::Vec3 direction);
    /// Lifts the finger, if it is down, which takes a frame.
    void LetGo();

    Aim GetAim() const { return aim; }

    /// Whether a finger on the screen would move the player now.
    static bool HasControl();
    static engine::Vec3 PlayerPosition();

private:
    /// `offset` from `target`, or nearer to it where the way round to that would be long.
    engine::Vec3 LooseStop(engine::Vec3 target, engine::Vec3 offset);
    /// Keeps the finger down until the player is at `place`, `enough` holds or the clock reaches `deadline`.
    bool Steer(engine::Vec3 place, double deadline, const std::function<bool()>& enough);

    Driver& driver;
    Aim aim;
    std::optional<engine::Vec2> thumb;  ///< Where the finger came down.
};
