// What a frame costs in a large level, and what the scene adds to the cost of the physics library beneath it.
#include <cmath>
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include "engine/data/content.h"
#include "engine/data/type.h"
#include "engine/engine.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/platform/install.h"

namespace {

using namespace engine;

constexpr float FrameLength = 1.f / 60;
constexpr int IdleItems = 10'000;
constexpr int Obstacles = 1'000;
constexpr int Walkers = 30;
constexpr float WalkSpeed = 15;
constexpr float ReachRadius = 5;
constexpr Vec3 FloorSize{800, 4, 800};
constexpr Vec3 ObstacleSize{2, 2, 2};

// Rows of 32, spaced 8 apart: index 33 lands at (8, 1, 8). A height of 1 rests a box of size 2 on
// the ground at zero.
Vec3 ObstaclePosition(int index) {
    return Vec3(index % 32 * 8, 1, index / 32 * 8);
}

// Rows of six, 32 apart: index 7 starts at (68, 0, 68). Starting from 36, which is four and a half
// obstacle spacings, puts each walker midway between obstacles on both axes.
Vec3 WalkerPosition(int index) {
    return Vec3(36 + index % 6 * 32, 0, 36 + index / 6 * 32);
}

/// Each walks in a circle, bumping into whatever is in its way.
Vec3 WalkVelocity(int walker, long frame, float falling) {
    // The heading turns one radian a second, so a circle takes about 377 frames and, unhindered,
    // has a radius of 15. Adding the index makes the walkers set out in different directions.
    const float heading = static_cast<float>(walker) + static_cast<float>(frame) * FrameLength;
    return {std::sin(heading) * WalkSpeed, falling, std::cos(heading) * WalkSpeed};
}

class Idler : public Component {};

class Walker : public Component {
public:
    int index = 0;
    Ref<RigidBody> body;

private:
    void OnPhysicsStep() override {
        // The vertical speed is handed back unchanged, or each step would wipe out what gravity
        // has added.
        body->SetVelocity(WalkVelocity(index, Time::FrameCount(), body->Velocity().y));
        // Nothing reads the result; the query is here for its cost, which `BareLevel::Frame`
        // matches with a contact test.
        Physics::OverlapSphere(Object().Position(), ReachRadius, LayerMask::Named({"Obstacle"}), found);
    }

    ColliderList found;
};

SceneObject& Place(const char* layer, Vec3 position) {
    SceneObject& object = SceneObject::Create(layer);
    object.SetLayer(Layer::Named(layer));
    object.SetPosition(position);
    return object;
}

void RunFrames(benchmark::State& state, Engine& runtime) {
    // One frame goes untimed, so that the work of the first frame after setting up stays out of
    // the figures.
    runtime.Frame(FrameLength);
    for ([[maybe_unused]] auto frame : state) runtime.Frame(FrameLength);
}

void IdleItemsFrame(benchmark::State& state) {
    Engine runtime(DefaultContentFolder());
    TypeRegistry::Shared().Add<Idler>();
    for (int i = 0; i < IdleItems; ++i) {
        SceneObject& item = Place("Item", ObstaclePosition(i));
        item.AddComponent<Idler>();
        item.AddComponent<BoxCollider>().SetTrigger(true);
        // There is no floor in this level; being kinematic keeps the items from falling.
        item.AddComponent<RigidBody>().SetKinematic(true);
    }
    RunFrames(state, runtime);
}

void WalkersFrame(benchmark::State& state) {
    Engine runtime(DefaultContentFolder());
    TypeRegistry::Shared().Add<Walker>();
    Content::Provide("walker", R"({ "layer": "Pawn", "components": { "RigidBody": { "freezeRotation": "All" },
        "CapsuleCollider": { "radius": 1, "height": 5, "center": [0, 2.5, 0], "friction": 0 } } })");

    // The centre sits at -2, half the floor's height, which puts its top at zero.
    Place("Ground", -Up * FloorSize.y / 2.f).AddComponent<BoxCollider>().SetSize(FloorSize);
    for (int i = 0; i < Obstacles; ++i) {
        Place("Obstacle", ObstaclePosition(i)).AddComponent<BoxCollider>().SetSize(ObstacleSize);
    }
    for (int i = 0; i < Walkers; ++i) {
        Walker& walker =
            Instantiate(Content::Template("walker"), {.position = WalkerPosition(i)})->AddComponent<Walker>();
        // The index and the body must both be set before the first frame, since the physics step
        // uses them.
        walker.index = i;
        walker.body = walker.GetComponent<RigidBody>();
        walker.body->SetCenterOfMass(Zero);
    }
    RunFrames(state, runtime);
}

/// The level of `WalkersFrame`, with nothing but Bullet.
class BareLevel {
public:
    BareLevel() {
        // By default Bullet recomputes the bounds of every object in each step, even of static
        // ones. Turned off, it does so only for active ones.
        world.setForceUpdateAllAabbs(false);
        world.setGravity({0, -Physics::Gravity, 0});
        // Bullet pairs two bodies only if each one's mask has the other's group. Walkers thus meet
        // the floor and the obstacles, but not one another.
        Add(floor, 0, -Up * FloorSize.y / 2.f, FloorGroup, WalkerGroup);
        for (int i = 0; i < Obstacles; ++i) Add(obstacle, 0, ObstaclePosition(i), ObstacleGroup, WalkerGroup);
        for (int i = 0; i < Walkers; ++i) {
            // A Bullet body's position is the centre of its capsule, hence the 2.5 that lifts its
            // lower end to the ground.
            walkers.push_back(&Add(capsule, 1, WalkerPosition(i) + Up * 2.5f, WalkerGroup, FloorGroup | ObstacleGroup));
        }
        probe.setCollisionShape(&reach);
    }

    void Frame() {
        ++frame;
        for (int i = 0; btRigidBody * walker : walkers) {
            walker->setLinearVelocity(ToBullet(WalkVelocity(i++, frame, walker->getLinearVelocity().y())));
            // Setting a velocity does not wake a body that Bullet has put to sleep.
            walker->activate();
            // Taking the 2.5 off again centres the probe at the walker's feet, where the engine's
            // walker makes its query.
            probe.getWorldTransform().setOrigin(walker->getCenterOfMassPosition() - btVector3(0, 2.5f, 0));
            Counter counter;
            // The probe is never added to the world, so the callback carries the group and mask
            // that filter its contacts.
            counter.m_collisionFilterGroup = WalkerGroup;
            counter.m_collisionFilterMask = ObstacleGroup;
            world.contactTest(&probe, counter);
            benchmark::DoNotOptimize(counter.count);
        }
        // With no substeps allowed, Bullet takes one step of just this length instead of dividing
        // time into fixed steps.
        world.stepSimulation(FrameLength, 0);
    }

private:
    static constexpr int FloorGroup = 1, ObstacleGroup = 2, WalkerGroup = 4;

    struct Counter final : btCollisionWorld::ContactResultCallback {
        btScalar addSingleResult(btManifoldPoint&, const btCollisionObjectWrapper*, int, int,
                                 const btCollisionObjectWrapper*, int, int) override {
            ++count;
            return 0;
        }
        int count = 0;
    };

    static btVector3 ToBullet(Vec3 v) { return {v.x, v.y, v.z}; }

    btRigidBody& Add(btCollisionShape& shape, float mass, Vec3 position, int group, int mask) {
        // A mass of zero makes a body static. No inertia is passed for the walkers either, which
        // leaves them unable to turn, like the frozen rotation in `WalkersFrame`.
        btRigidBody& body = *bodies.emplace_back(std::make_unique<btRigidBody>(mass, nullptr, &shape));
        // The position has to be set before the body is added: the bounds of a static body are
        // taken then and not refreshed in later steps.
        body.setCenterOfMassTransform(btTransform(btQuaternion::getIdentity(), ToBullet(position)));
        body.setFriction(0);
        world.addRigidBody(&body, group, mask);
        return body;
    }

    btBoxShape floor{ToBullet(FloorSize / 2.f)};
    btBoxShape obstacle{ToBullet(ObstacleSize / 2.f)};
    // Bullet's height leaves out the round ends: 3 plus twice the radius of 1 is the 5 of the
    // engine's capsule.
    btCapsuleShape capsule{1, 3};
    btSphereShape reach{ReachRadius};
    btCollisionObject probe;
    std::vector<std::unique_ptr<btRigidBody>> bodies;
    std::vector<btRigidBody*> walkers;
    long frame = 0;

    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver constraints;
    // Declared last and so destroyed first, while the bodies, shapes and solver that it points to
    // still exist.
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &constraints, &configuration};
};

void WalkersInBareBullet(benchmark::State& state) {
    BareLevel level;
    level.Frame();
    for ([[maybe_unused]] auto frame : state) level.Frame();
}

BENCHMARK(IdleItemsFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(WalkersFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(WalkersInBareBullet)->Unit(benchmark::kMicrosecond);

}  // namespace
