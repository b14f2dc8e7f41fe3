/*
 * Wraps a Bullet dynamics world, so that callers deal only in the engine's own vectors, rotations
 * and volumes. A SolverBody builds its shapes and a btRigidBody from its plan, joins the world in
 * its constructor and leaves it in its destructor, so it must go before its Solver does. Each
 * btRigidBody points back to its parts, through which contacts are traced to colliders. Bullet
 * leaves sleeping bodies alone, so whatever lies near a body that appears, teleports or goes is
 * woken by hand.
 */
#include "engine/physics/solver.h"

#include <algorithm>
#include <cmath>

#include <btBulletDynamicsCommon.h>

#include "engine/physics/capsule_box.h"

namespace engine {
namespace {

/// Shapes nearer than this count as touching.
constexpr float TouchDistance = 0.02f;
/// What pops into being starts at scale 0, and the solver cannot handle a shape without size.
constexpr float SmallestSize = 0.01f;
/// Slower impacts do not bounce, so that things come to rest.
constexpr float SlowestBounce = 2;
/// A body that stays slower than these, in units and radians a second, falls asleep.
constexpr float SleepSpeed = 0.2f;
constexpr float SleepSpin = 0.2f;

btVector3 ToBullet(Vec3 v) {
    return {v.x, v.y, v.z};
}

btTransform ToBullet(Vec3 position, Quat rotation) {
    return btTransform(btQuaternion(rotation.x, rotation.y, rotation.z, rotation.w), ToBullet(position));
}

Vec3 FromBullet(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}

std::unique_ptr<btCollisionShape> MakeShape(const Volume& volume) {
    const float radius = std::max(volume.radius, SmallestSize);
    if (volume.shape == Volume::Shape::Sphere) return std::make_unique<btSphereShape>(radius);
    // Bullet's height runs between the centres of the two round ends. A `core.y` of 1 with a
    // radius of 0.5 gives a height of 2 and a capsule 3 long in all.
    if (volume.shape == Volume::Shape::Capsule) return std::make_unique<btCapsuleShape>(radius, 2 * volume.core.y);
    return std::make_unique<btBoxShape>(ToBullet(glm::max(volume.core, SmallestSize)));
}

/// Bullet's damping is the share of the speed that is lost in a whole second.
float DampingOf(float drag) {
    // Bullet scales the speed by (1 - damping) to the power of the step's seconds, which comes to
    // exp(-drag * seconds). A drag of 0.1 gives about 0.095 and a drag of 2 about 0.86; no drag
    // from 0 upward goes beyond 1, the most that Bullet takes.
    return 1 - std::exp(-drag);
}

/// Only a dynamic body can be pushed, so other pairs are never looked at.
struct PairFilter final : btOverlapFilterCallback {
    bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override {
        const auto isDynamic = [](const btBroadphaseProxy* proxy) {
            return !static_cast<const btCollisionObject*>(proxy->m_clientObject)->isStaticOrKinematicObject();
        };
        // A filter callback takes the place of Bullet's own test of group and mask, so the layers
        // have to be compared here too.
        return (a->m_collisionFilterGroup & b->m_collisionFilterMask) != 0 && (isDynamic(a) || isDynamic(b));
    }
};

// Wakes what the broadphase finds in a box. Unless forced, `activate` leaves static and kinematic
// objects as they are.
struct Waker final : btBroadphaseAabbCallback {
    bool process(const btBroadphaseProxy* proxy) override {
        static_cast<const btCollisionObject*>(proxy->m_clientObject)->activate();
        return true;
    }
};

}  // namespace

// The order of the members matters: the world holds pointers to those before it, so it is made
// last and destroyed first.
struct Solver::Parts {
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    /// Every pawn stands on a box, so this pair is looked at more than all others together.
    CapsuleBoxContacts capsuleBox{dispatcher, configuration};
    PairFilter filter;
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver constraints;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &constraints, &configuration};
};

// Bullet does not own the shapes that it is given. The members are declared so that the body is
// destroyed first, then the compound, then the shapes that both point to. The body keeps the
// address of this object, so it must not be moved.
struct SolverBody::Parts {
    explicit Parts(SolverBodyPlan bodyPlan) : plan(std::move(bodyPlan)) {
        for (const SolverBodyPlan::Solid& solid : plan.solids) shapes.push_back(MakeShape(solid.volume));
        // One shape that sits unturned at the centre of mass is used directly. Several, one that
        // is off centre, or none at all need a compound; the count is tested first, so that
        // `solids[0]` is not read when there is none.
        if (shapes.size() != 1 || !plan.solids[0].volume.HasPoseOf({})) MakeCompound();

        btCollisionShape* const shape = compound ? compound.get() : shapes[0].get();
        const bool dynamic = plan.motion == SolverBodyPlan::Motion::Dynamic;
        // To Bullet a mass of 0 means a body that nothing can push.
        btRigidBody::btRigidBodyConstructionInfo info(dynamic ? plan.mass : 0, nullptr, shape,
                                                      dynamic ? Inertia() : btVector3(0, 0, 0));
        info.m_friction = plan.friction;
        info.m_restitution = plan.bounce;
        info.m_linearDamping = DampingOf(plan.drag);
        info.m_angularDamping = DampingOf(plan.angularDrag);
        info.m_linearSleepingThreshold = SleepSpeed;
        info.m_angularSleepingThreshold = SleepSpin;
        body = std::make_unique<btRigidBody>(info);
        body->setUserPointer(this);
        body->setLinearFactor(ToBullet(plan.freeToMove));
        body->setAngularFactor(ToBullet(plan.freeToTurn));
        // Without this flag, joining the world would replace the body's gravity with the world's.
        // Gravity is given as an acceleration, so the mass does not change how fast things fall.
        body->setFlags(BT_DISABLE_WORLD_GRAVITY);
        body->setGravity({0, -plan.gravity, 0});
        if (plan.motion == SolverBodyPlan::Motion::Kinematic) {
            // Setting the flags outright also removes the static mark that comes with a mass of 0.
            // The body must not fall asleep, or Bullet would stop following its moves.
            body->setCollisionFlags(btCollisionObject::CF_KINEMATIC_OBJECT);
            body->setActivationState(DISABLE_DEACTIVATION);
        }
    }

    void MakeCompound() {
        // False means no search tree over the children, which are then gone through one by one.
        compound = std::make_unique<btCompoundShape>(false);
        for (std::size_t i = 0; i < shapes.size(); ++i) {
            const Volume& volume = plan.solids[i].volume;
            compound->addChildShape(ToBullet(volume.center, volume.rotation), shapes[i].get());
        }
    }

    /// That of a lone shape, or else of the box around them all.
    btVector3 Inertia() const {
        // Kept when there is no shape to work from. An inertia of 0 would stop the body from
        // turning at all.
        btVector3 inertia(plan.mass, plan.mass, plan.mass);
        if (!shapes.empty()) (compound ? compound.get() : shapes[0].get())->calculateLocalInertia(plan.mass, inertia);
        return inertia;
    }

    static Ref<Collider> ColliderOf(const btCollisionObject* object, int child) {
        const Parts& parts = *static_cast<const Parts*>(object->getUserPointer());
        // Children were added in the order of the solids, so child 2 is `solids[2]`. With a single
        // solid the index is ignored, as it need not be a valid one.
        return parts.plan.solids[parts.shapes.size() > 1 ? static_cast<std::size_t>(child) : 0].collider;
    }

    SolverBodyPlan plan;
    std::vector<std::unique_ptr<btCollisionShape>> shapes;
    std::unique_ptr<btCompoundShape> compound;
    std::unique_ptr<btRigidBody> body;
};

Solver::Solver() : parts(std::make_unique<Parts>()) {
    // Bullet then updates the bounds of active bodies only, so Teleport has to update them itself.
    parts->world.setForceUpdateAllAabbs(false);
    parts->world.getPairCache()->setOverlapFilterCallback(&parts->filter);
    parts->world.getSolverInfo().m_restitutionVelocityThreshold = SlowestBounce;
    // These two callbacks are global to Bullet, not kept by each world. The more slippery and the
    // bouncier side win: frictions of 0.1 and 0.8 give 0.1, bounces of 0 and 0.5 give 0.5.
    gCalculateCombinedFrictionCallback = [](const btCollisionObject* a, const btCollisionObject* b) {
        return std::min(a->getFriction(), b->getFriction());
    };
    gCalculateCombinedRestitutionCallback = [](const btCollisionObject* a, const btCollisionObject* b) {
        return std::max(a->getRestitution(), b->getRestitution());
    };
}

Solver::~Solver() = default;

void Solver::Step(float seconds) {
    // With 0 substeps Bullet advances by exactly `seconds` at once, instead of saving time up for
    // steps of a fixed length. It then clears the forces, so a push from Drive lasts for one step.
    parts->world.stepSimulation(seconds, 0);
}

void Solver::ListContacts(std::vector<SolverContact>& contacts) const {
    for (int i = 0; i < parts->dispatcher.getNumManifolds(); ++i) {
        const btPersistentManifold& manifold = *parts->dispatcher.getManifoldByIndexInternal(i);
        const btManifoldPoint* deepest = nullptr;
        float impulse = 0;
        for (int j = 0; j < manifold.getNumContacts(); ++j) {
            const btManifoldPoint& point = manifold.getContactPoint(j);
            impulse += point.getAppliedImpulse();
            if (!deepest || point.getDistance() < deepest->getDistance()) deepest = &point;
        }
        // Bullet also keeps points that are close but apart. A gap of 0.05 without an impulse is
        // skipped; with one it counts, since the two did push each other during the step.
        if (!deepest || (deepest->getDistance() > TouchDistance && impulse == 0)) continue;
        contacts.push_back({SolverBody::Parts::ColliderOf(manifold.getBody0(), deepest->m_index0),
                            {SolverBody::Parts::ColliderOf(manifold.getBody1(), deepest->m_index1),
                             FromBullet(deepest->m_positionWorldOnB), FromBullet(deepest->m_normalWorldOnB), impulse}});
    }
}

SolverBody::SolverBody(Solver& solver, SolverBodyPlan plan, Vec3 position, Quat rotation)
    : solver(solver), parts(std::make_unique<Parts>(std::move(plan))) {
    parts->body->setCenterOfMassTransform(ToBullet(position, rotation));
    // For a kinematic body Bullet measures speed from this second transform. Making them equal
    // keeps a new body from seeming to sweep in from the origin.
    parts->body->setInterpolationWorldTransform(parts->body->getWorldTransform());
    solver.parts->world.addRigidBody(parts->body.get(), static_cast<int>(parts->plan.layers.bits),
                                     static_cast<int>(parts->plan.touches.bits));
    // The bounds that this reads exist only while the body is in the world, hence after adding it
    // here and before removing it in the destructor.
    WakeNeighbours();
}

SolverBody::~SolverBody() {
    WakeNeighbours();
    solver.parts->world.removeRigidBody(parts->body.get());
}

void SolverBody::Teleport(Vec3 position, Quat rotation) {
    // Wakes what rested on the body at the old place; the second call does so at the new one, and
    // needs the bounds updated first.
    WakeNeighbours();
    Move(position, rotation);
    parts->body->setInterpolationWorldTransform(parts->body->getWorldTransform());
    solver.parts->world.updateSingleAabb(parts->body.get());
    WakeNeighbours();
}

void SolverBody::Move(Vec3 position, Quat rotation) {
    // For a kinematic body the transform it travels from stays behind, and Bullet takes its speed
    // from the distance between the two.
    parts->body->setCenterOfMassTransform(ToBullet(position, rotation));
}

void SolverBody::Drive(Vec3 velocity, Vec3 angularVelocity, Vec3 force, Vec3 torque) {
    btRigidBody& body = *parts->body;
    // Bullet applies the free axes to forces but not to a velocity that is set, so frozen axes are
    // zeroed here.
    body.setLinearVelocity(ToBullet(velocity * parts->plan.freeToMove));
    body.setAngularVelocity(ToBullet(angularVelocity * parts->plan.freeToTurn));
    body.applyCentralForce(ToBullet(force));
    body.applyTorque(ToBullet(torque));
    body.activate();
}

bool SolverBody::IsAsleep() const {
    return !parts->body->isActive();
}

Vec3 SolverBody::Position() const {
    return FromBullet(parts->body->getCenterOfMassPosition());
}

Quat SolverBody::Rotation() const {
    const btQuaternion rotation = parts->body->getOrientation();
    return {rotation.w(), rotation.x(), rotation.y(), rotation.z()};
}

Vec3 SolverBody::Velocity() const {
    return FromBullet(parts->body->getLinearVelocity());
}

Vec3 SolverBody::AngularVelocity() const {
    return FromBullet(parts->body->getAngularVelocity());
}

void SolverBody::WakeNeighbours() {
    const btBroadphaseProxy& proxy = *parts->body->getBroadphaseHandle();
    Waker waker;
    // Only boxes are compared, so bodies that are near without touching wake too, as does this
    // body itself if it is dynamic.
    solver.parts->broadphase.aabbTest(proxy.m_aabbMin, proxy.m_aabbMax, waker);
}

}  // namespace engine
