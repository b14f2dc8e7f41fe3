/*
 * Keeps a body's pose and motion on the object's side and trades them with a solver body that is
 * made, remade and dropped as needed. `pose` is where the body should be, `objectPose` where the
 * object was last seen, and `previousPose` where drawing blends from. Most setters change these
 * figures and wake the body, which puts it on the world's list. The world then calls BeforeStep,
 * runs the solver, and calls AfterStep, which writes the result to the object. FollowObject tells
 * moves made from outside by comparing the object with `objectPose`.
 */
#include "engine/physics/rigid_body.h"

#include "engine/data/type.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_world.h"

namespace engine {
namespace {

/// 1 for each axis that is not among `frozen`.
Vec3 FreeAxes(Axes frozen) {
    // The axes are bits: with X and Z frozen, `frozen` is 1 | 4 = 5, and the result is (0, 1, 0).
    const auto isFree = [frozen](Axes axis) { return (static_cast<int>(frozen) & static_cast<int>(axis)) == 0; };
    return Vec3(isFree(Axes::X), isFree(Axes::Y), isFree(Axes::Z));
}

}  // namespace

void RigidBody::Describe(Type<RigidBody>& type) {
    type.Field("mass", &RigidBody::mass)
        .Field("drag", &RigidBody::drag)
        .Field("angularDrag", &RigidBody::angularDrag)
        .Field("useGravity", &RigidBody::useGravity)
        .Field("isKinematic", &RigidBody::isKinematic)
        .Field("freezePosition", &RigidBody::freezePosition)
        .Field("freezeRotation", &RigidBody::freezeRotation)
        .Field("centerOfMass", &RigidBody::centerOfMass)
        .State("velocity", &RigidBody::velocity)
        .Action("SetKinematic", &RigidBody::SetKinematic);
}

RigidBody::RigidBody() = default;
RigidBody::~RigidBody() = default;

void RigidBody::SetKinematic(bool kinematic) {
    if (std::exchange(isKinematic, kinematic) == kinematic) return;
    velocity = angularVelocity = force = torque = Zero;
    Invalidate();
}

void RigidBody::SetCenterOfMass(Vec3 localCenter) {
    centerOfMass = localCenter;
    Invalidate();
}

Vec3 RigidBody::WorldCenterOfMass() const {
    // Unless a centre is set, it depends on how the solids are placed, so stale colliders are
    // refreshed first.
    PhysicsWorld::Get().RefreshColliders();
    return Position() + Rotation() * LocalCenterOfMass();
}

Vec3 RigidBody::Position() const {
    FollowObject();
    return pose.position;
}

Quat RigidBody::Rotation() const {
    FollowObject();
    return pose.rotation;
}

void RigidBody::MovePosition(Vec3 target) {
    // A move of the object that is not yet noticed would otherwise be found later and overwrite
    // this target.
    FollowObject();
    pose.position = target;
    Wake();
}

void RigidBody::MoveRotation(Quat target) {
    FollowObject();
    pose.rotation = target;
    Wake();
}

void RigidBody::SetVelocity(Vec3 newVelocity) {
    // The velocity of a kinematic body is worked out from its moves in BeforeStep.
    if (isKinematic) return;
    velocity = newVelocity;
    Wake();
}

Vec3 RigidBody::PointVelocity(Vec3 worldPoint) const {
    return velocity + Cross(angularVelocity, worldPoint - WorldCenterOfMass());
}

void RigidBody::AddForce(Vec3 push) {
    if (isKinematic || !present) return;
    force += push;
    Wake();
}

void RigidBody::AddForceAtPosition(Vec3 push, Vec3 worldPoint) {
    AddForce(push);
    // A push off the centre also turns the body: (0, 0, 10) applied 2 along x from the centre
    // gives a torque of (0, -20, 0).
    AddTorque(Cross(worldPoint - WorldCenterOfMass(), push));
}

void RigidBody::AddTorque(Vec3 twist) {
    if (isKinematic || !present) return;
    torque += twist;
    Wake();
}

void RigidBody::AddExplosionVelocity(float speed, Vec3 origin, float radius, float lift) {
    const Vec3 offset = WorldCenterOfMass() - origin;
    // At a distance of 5 with a radius of 10 the strength is 0.5, and from 10 outward it is 0.
    // `lift` bends the direction only; the fading goes by the real distance.
    const float strength = radius > 0 ? Clamp01(1 - Length(offset) / radius) : 1;
    AddVelocity(Normalized(offset + Up * lift) * speed * strength);
}

void RigidBody::OnEnterWorld() {
    // This must come before Invalidate, since Wake lists only a body that is present.
    present = true;
    InvalidateColliders();
    Invalidate();
}

void RigidBody::OnLeaveWorld() {
    // The body stays on the world's list, with `stepped` set, until the next step drops it. If it
    // returns before then, it is not listed twice.
    present = false;
    InvalidateColliders();
    solverBody.reset();
    velocity = angularVelocity = force = torque = Zero;
}

void RigidBody::InvalidateColliders() const {
    for (const Ref<Collider>& collider : Object().GetComponentsInChildren<Collider>(Inactive::Include)) {
        collider->InvalidateRole();
    }
}

void RigidBody::AddSolid(Collider& solid) {
    solids.push_back(&solid);
    Invalidate();
}

void RigidBody::RemoveSolid(Collider& solid) {
    if (std::erase(solids, &solid) > 0) Invalidate();
}

void RigidBody::Invalidate() {
    solverBodyStale = true;
    // A kinematic body without solids has no solver body to remake. If its last solid has just
    // gone, the next step finds it idle, and Rest drops the solver body.
    if (!isKinematic || !solids.empty()) Wake();
}

void RigidBody::Wake() {
    disturbed = true;
    // `stepped` keeps repeated calls from listing the body more than once.
    if (present && !std::exchange(stepped, true)) PhysicsWorld::Get().steppedBodies.emplace_back(this);
}

void RigidBody::Rest() {
    stepped = false;
    solverBody.reset();
    solverBodyStale = true;
    // With nothing left to blend, the object is drawn exactly where it stands.
    previousPose = objectPose;
    // Otherwise the speed of its last move would go on being reported.
    if (isKinematic) velocity = Zero;
    Object().SetDrawOffset(std::nullopt);
}

Vec3 RigidBody::LocalCenterOfMass() const {
    if (centerOfMass) return *centerOfMass;
    Vec3 moment = Zero;
    float total = 0;
    // The centres are weighted by size: a solid of size 1 at x = 0 and one of size 3 at x = 4 give
    // 12 / 4 = 3. With no size at all, the object's origin serves.
    for (const Collider* solid : solids) {
        const float share = solid->placedInBody.CubicSize();
        moment += solid->placedInBody.center * share;
        total += share;
    }
    return total > 0 ? moment / total : Zero;
}

void RigidBody::FollowObject() const {
    // Exact comparisons: these are copies of the object's own figures. Each half is followed by itself, so that
    // setting the position does not undo a rotation move that is still on its way.
    if (const Vec3 position = Object().Position(); position != objectPose.position) {
        // Setting all three leaves no distance between them, so a teleport is neither blended in
        // drawing nor taken for speed.
        pose.position = previousPose.position = objectPose.position = position;
        teleported = true;
    }
    if (const Quat rotation = Object().Rotation(); rotation != objectPose.rotation) {
        pose.rotation = previousPose.rotation = objectPose.rotation = rotation;
        teleported = true;
    }
}

void RigidBody::RebuildSolverBody() {
    solverBodyStale = false;
    // Dropped before the new one is made, so that the two are never in the simulation together.
    solverBody.reset();
    if (isKinematic && solids.empty()) return;

    PhysicsWorld& world = PhysicsWorld::Get();
    solverCenter = LocalCenterOfMass();
    // Friction and bounce hold for the whole body, so the first solid's are used.
    SolverBodyPlan plan{.motion = isKinematic ? SolverBodyPlan::Motion::Kinematic : SolverBodyPlan::Motion::Dynamic,
                        .friction = solids.empty() ? 0 : solids.front()->friction,
                        .bounce = solids.empty() ? 0 : solids.front()->bounce,
                        .mass = mass,
                        .drag = drag,
                        .angularDrag = angularDrag,
                        .gravity = useGravity ? Physics::Gravity : 0,
                        .freeToMove = FreeAxes(freezePosition),
                        .freeToTurn = FreeAxes(freezeRotation)};
    // The volumes are shifted because the solver places a body by its centre of mass. The layers
    // are merged: the body meets whatever any one of its solids would meet.
    for (Collider* const solid : solids) {
        plan.solids.push_back({solid, solid->placedInBody.Placed(-solverCenter, NoRotation)});
        plan.layers = plan.layers | LayerMask::Of(solid->layer);
        plan.touches = plan.touches | world.TouchedBy(solid->layer);
    }
    // It starts where the object is, not at `pose`. The Move in BeforeStep covers the rest, so
    // that a kinematic body travels there and pushes.
    solverBody = std::make_unique<SolverBody>(
        world.solver, std::move(plan), objectPose.position + objectPose.rotation * solverCenter, objectPose.rotation);
}

void RigidBody::BeforeStep(float seconds) {
    FollowObject();
    previousPose = objectPose;
    // A target 0.5 units away in a step of 0.02 seconds makes 25 units a second.
    if (isKinematic) velocity = (pose.position - objectPose.position) / seconds;
    if (solverBodyStale) RebuildSolverBody();
    if (solverBody && teleported) {
        solverBody->Teleport(objectPose.position + objectPose.rotation * solverCenter, objectPose.rotation);
    }
    // An undisturbed body is left alone, because Drive would wake it at every step.
    if (solverBody && (disturbed || teleported)) {
        solverBody->Move(pose.position + pose.rotation * solverCenter, pose.rotation);
        if (!isKinematic) solverBody->Drive(velocity, angularVelocity, force, torque);
    }
    force = torque = Zero;
    teleported = false;
}

void RigidBody::AfterStep() {
    // RebuildSolverBody makes a solver body for every dynamic body, so the pointer is not tested
    // here.
    const bool simulated = !isKinematic && !solverBody->IsAsleep();
    if (!isKinematic) {
        velocity = solverBody->Velocity();
        angularVelocity = solverBody->AngularVelocity();
    }
    if (simulated) {
        pose.rotation = solverBody->Rotation();
        // Goes back from the centre of mass to the object's origin: with a centre 1 above the
        // origin and no turn, a solver height of 5 puts the object at 4.
        pose.position = solverBody->Position() - pose.rotation * solverCenter;
    }
    const bool moved = pose.position != objectPose.position || pose.rotation != objectPose.rotation;
    if (moved && (simulated || disturbed)) {
        Object().SetPose(pose.position, pose.rotation);
        // Read back rather than assumed, because FollowObject compares exactly: the slightest
        // rounding in the object would look like a teleport.
        pose = objectPose = {Object().Position(), Object().Rotation()};
    }
    disturbed = false;
}

void RigidBody::ShowBetweenSteps(float blend) {
    FollowObject();
    if (previousPose.position == objectPose.position && previousPose.rotation == objectPose.rotation) {
        return Object().SetDrawOffset(std::nullopt);
    }
    // The offset is applied on top of the object's real pose. Without a turn, going from x = 0 to
    // x = 4 at a blend of 0.25 shows 1, so the offset is -3.
    const Quat turn = Lerp(previousPose.rotation, objectPose.rotation, blend) * Inverse(objectPose.rotation);
    const Vec3 shown = Lerp(previousPose.position, objectPose.position, blend);
    Object().SetDrawOffset(Compose(shown - turn * objectPose.position, turn));
}

}  // namespace engine
