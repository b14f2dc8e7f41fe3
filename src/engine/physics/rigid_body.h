#pragma once
#include <memory>
#include <optional>
#include <vector>

#include "engine/scene/component.h"

namespace engine {

class Collider;
class SolverBody;

/// A set of the world's axes.
enum class Axes { None = 0, X = 1, Y = 2, Z = 4, All = 7 };

/// Lets physics move its object. Its shape is every solid collider on the object and below it.
///
/// A kinematic body ignores forces and goes where it is put, pushing others aside. One without a solid collider (a
/// stacked or carried item) is not simulated at all. Moving the object itself teleports the body.
class RigidBody final : public Component {
public:
    static void Describe(Type<RigidBody>& type);
    RigidBody();
    ~RigidBody() override;

    bool IsKinematic() const { return isKinematic; }
    /// Either way it starts from rest.
    void SetKinematic(bool kinematic);
    float Mass() const { return mass; }
    /// In the object's frame, unscaled. Unless set, the middle of its solid colliders.
    void SetCenterOfMass(Vec3 localCenter);
    Vec3 WorldCenterOfMass() const;

    /// With the moves asked for since the last step.
    Vec3 Position() const;
    Quat Rotation() const;
    /// These reach the object with the next step. A kinematic body travels there, and so pushes what is in its way.
    void MovePosition(Vec3 target);
    void MoveRotation(Quat target);

    Vec3 Velocity() const { return velocity; }
    void SetVelocity(Vec3 newVelocity);
    Vec3 PointVelocity(Vec3 worldPoint) const;

    /// These act throughout the next step.
    void AddForce(Vec3 push);
    void AddForceAtPosition(Vec3 push, Vec3 worldPoint);
    void AddTorque(Vec3 twist);
    /// At once, whatever the mass.
    void AddVelocity(Vec3 change) { SetVelocity(velocity + change); }
    /// Adds up to `speed` away from `origin`, fading to nothing at `radius` (0: not fading).
    /// `lift` lowers the point that it is thrown from, so that it flies upward.
    void AddExplosionVelocity(float speed, Vec3 origin, float radius, float lift = 0);

private:
    friend class Collider;
    friend class PhysicsWorld;

    struct Pose {
        Vec3 position;
        Quat rotation = NoRotation;
    };

    void OnEnterWorld() override;
    void OnLeaveWorld() override;

    void AddSolid(Collider& solid);
    void RemoveSolid(Collider& solid);
    /// Has the solver's copy made anew before the next step.
    void Invalidate();
    /// Makes sure that the next step looks at this body.
    void Wake();
    /// Takes it out of the simulation until it is woken.
    void Rest();
    void InvalidateColliders() const;
    void RebuildSolverBody();
    Vec3 LocalCenterOfMass() const;
    /// Notices that something other than physics has moved the object.
    void FollowObject() const;

    bool NeedsStep() const { return !isKinematic || !solids.empty() || disturbed; }
    void BeforeStep(float seconds);
    void AfterStep();
    void ShowBetweenSteps(float blend);

    float mass = 1;
    float drag = 0;  ///< The share of its speed lost in a second, while that is small.
    float angularDrag = 0.05f;
    bool useGravity = true;
    bool isKinematic = false;
    Axes freezePosition = Axes::None;
    Axes freezeRotation = Axes::None;
    std::optional<Vec3> centerOfMass;

    Vec3 velocity;
    Vec3 angularVelocity;  ///< Radians a second.
    Vec3 force;
    Vec3 torque;
    mutable Pose pose;
    mutable Pose objectPose;    ///< Where the object was last seen.
    mutable Pose previousPose;  ///< Where the object stood before the last step.
    mutable bool teleported = false;
    bool present = false;
    bool stepped = false;    ///< On the world's list of bodies to step.
    bool disturbed = false;  ///< Moved or pushed since the last step.
    std::vector<Collider*> solids;
    bool solverBodyStale = true;
    Vec3 solverCenter;  ///< The local centre of mass that `solverBody` was made with.
    std::unique_ptr<SolverBody> solverBody;
};

}  // namespace engine
