#pragma once
#include <optional>

#include "core/values/direction4.h"
#include "engine/scene/ref.h"
#include "pawns/input/touch_data.h"

class ControlsManager;
class Joystick;

/// A control scheme: what the gestures mean. One that overrides nothing ignores them all.
class ControlsBase {
public:
    virtual ~ControlsBase() = default;

    virtual void Setup(ControlsManager& manager) { controlsManager = &manager; }
    virtual void OnUpdate() {}
    virtual void OnPressed(const TouchData& /*touch*/) {}
    virtual void Holding(const TouchData& /*touch*/) {}
    virtual void OnReleased(const TouchData& /*touch*/) {}
    /// A finger that was let go of is heeded again, from where it came down: one held through a lock, or one that came
    /// down on a panel that has gone since.
    virtual void OnResumed(const TouchData& /*touch*/) {}
    /// After a quick release comes one of these two.
    virtual void OnTapped(const TouchData& /*touch*/) {}
    virtual void OnSwiped(const TouchData& /*touch*/, Direction4 /*direction*/) {}

protected:
    ControlsManager* controlsManager = nullptr;  ///< It owns the scheme.
};

/// The floating joystick: press anywhere but on the interface, and drag the way to go.
class TouchControls final : public ControlsBase {
public:
    void Setup(ControlsManager& manager) override;
    void OnPressed(const TouchData& touch) override;
    void Holding(const TouchData& touch) override;
    void OnReleased(const TouchData& touch) override;
    void OnResumed(const TouchData& touch) override;

    /// The point of a plane that lies under the finger, or zero. Without a normal, the plane faces the camera.
    static engine::Vec3 GetWorldPosition(const TouchData& touch, engine::Vec3 planePoint,
                                         std::optional<engine::Vec3> planeNormal = {});

private:
    engine::Ref<Joystick> joystick;
};

/// For races: a finger anywhere on the screen is full throttle.
class DriveHoldControls final : public ControlsBase {
public:
    void Holding(const TouchData& touch) override;
    void OnReleased(const TouchData& touch) override;
};
