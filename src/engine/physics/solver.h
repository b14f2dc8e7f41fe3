#pragma once
#include <memory>
#include <vector>

#include "engine/physics/collision.h"
#include "engine/physics/volume.h"
#include "engine/scene/layer.h"

namespace engine {

/// Two solid colliders that touched in the last step.
struct SolverContact {
    Ref<Collider> collider;
    Collision collision;  ///< As `collider` sees it.
};

/// The rigid-body simulation. It knows only solid shapes: no triggers, no objects, no hierarchy.
class Solver {
public:
    Solver();
    ~Solver();

    void Step(float seconds);
    /// Appends one entry for each touching pair.
    void ListContacts(std::vector<SolverContact>& contacts) const;

private:
    friend class SolverBody;
    struct Parts;

    std::unique_ptr<Parts> parts;
};

/// What cannot change about a `SolverBody`. To change any of it, make a new one.
struct SolverBodyPlan {
    enum class Motion { Fixed, Kinematic, Dynamic };
    struct Solid {
        Ref<Collider> collider;
        Volume volume;  ///< About the body's centre of mass.
    };

    Motion motion = Motion::Fixed;
    std::vector<Solid> solids = {};
    LayerMask layers = {};
    LayerMask touches = {};
    float friction = 0;
    float bounce = 0;

    // For a dynamic body.
    float mass = 1;
    float drag = 0;
    float angularDrag = 0;
    float gravity = 0;
    Vec3 freeToMove = One;  ///< 1 or 0 for each of the world's axes.
    Vec3 freeToTurn = One;
};

/// Something that is in the simulation for as long as this object lives. Its position is that of its centre of mass.
class SolverBody {
public:
    SolverBody(Solver& solver, SolverBodyPlan plan, Vec3 position, Quat rotation);
    ~SolverBody();

    /// Is there at once.
    void Teleport(Vec3 position, Quat rotation);
    /// A kinematic body gets there during the next step; a dynamic one starts the step there.
    void Move(Vec3 position, Quat rotation);
    /// Sets a dynamic body's velocities, pushes it throughout the next step, and wakes it.
    void Drive(Vec3 velocity, Vec3 angularVelocity, Vec3 force, Vec3 torque);

    bool IsAsleep() const;
    Vec3 Position() const;
    Quat Rotation() const;
    Vec3 Velocity() const;
    Vec3 AngularVelocity() const;

private:
    friend class Solver;
    struct Parts;

    /// Whatever has fallen asleep resting on this body must notice when it goes.
    void WakeNeighbours();

    Solver& solver;
    std::unique_ptr<Parts> parts;
};

}  // namespace engine
