#pragma once
#include "engine/scene/component.h"

/// Base of the props that answer to the player standing in their trigger.
class ProximityProp : public engine::Component {
protected:
    ProximityProp() = default;

    bool IsPlayerInside() const { return playerInside; }
    virtual void OnPlayerLeft() {}

private:
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    bool playerInside = false;
};

/// Base of the furniture that opens while the player is near, and closes again a little faster.
class OpeningProp : public ProximityProp {
public:
    static void Describe(engine::Type<OpeningProp>& type);

protected:
    /// `openness` is the curve's value: 1 is fully open.
    virtual void Pose(float openness) = 0;

private:
    void OnPhysicsStep() override;

    engine::Curve curve;
    float animSpeed = 0;  ///< Openings a second.

    float time = 0;
};

/// Slides its own object out along z, like a drawer.
class TableAnim : public OpeningProp {
private:
    void OnStart() override { startPos = Object().LocalPosition(); }
    void Pose(float openness) override;

    engine::Vec3 startPos;
};

/// Swings `door` a quarter turn, starting from the angles of its own object.
class LockerAnim : public OpeningProp {
public:
    static void Describe(engine::Type<LockerAnim>& type);

private:
    void OnStart() override { startRotation = Object().LocalEulerAngles(); }
    void Pose(float openness) override;

    engine::Ref<engine::SceneObject> door;

    engine::Vec3 startRotation;
};
