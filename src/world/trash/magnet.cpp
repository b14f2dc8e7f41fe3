/*
 * Catches bits of trash that touch the magnet's trigger and flies each to a random point of a
 * swarm around the container. The magnet parents the bit, switches off its collider and runs its
 * flight as a routine of its own.
 */
#include "world/trash/magnet.h"

#include "engine/data/type.h"
#include "engine/physics/collider.h"

namespace {

constexpr float ArrivalDistance = 0.001f;

/// Later bits fill the inside of the swarm: 4 for the first, 3 for the 150th.
float SwarmRadius(int caughtBefore) {
    constexpr float FirstRadius = 4;
    constexpr float BitsPerUnit = 149;
    return FirstRadius - static_cast<float>(caughtBefore) / BitsPerUnit;
}

}  // namespace

void Trash::Prepare() {
    // Without a collider the bit cannot set off the trigger again.
    GetComponent<engine::Collider>()->SetEnabled(false);
}

engine::Vec3 Trash::SpawnInCylinder() const {
    engine::Random& random = engine::Random::Shared();
    const engine::Vec2 onDisc = random.InsideUnitCircle() * radius;
    // With a radius of 4 the height runs from -4 to 4.
    return {onDisc.x, random.Range(-radius, radius), onDisc.y};
}

engine::Routine Trash::Fly(float magnetStrength, float swarmRadius) {
    radius = swarmRadius;
    const engine::Vec3 goal = SpawnInCylinder();
    // It runs on the magnet, which may outlive this bit.
    const engine::Ref<engine::SceneObject> bit = Object();
    while (bit) {
        const float distance = engine::Distance(bit->LocalPosition(), goal);
        if (distance <= ArrivalDistance) break;
        // The speed grows as the bit closes in: at strength 10 it is 2 units a second from 5 away
        // and 10 from 1 away. MoveTowards stops at the goal, so a large step cannot overshoot.
        const float step = magnetStrength / distance * engine::Time::Delta();
        bit->SetLocalPosition(engine::MoveTowards(bit->LocalPosition(), goal, step));
        co_await engine::NextFrame{};
    }
}

void Magnet::Describe(engine::Type<Magnet>& type) {
    type.Field("magnetStrength", &Magnet::magnetStrength)
        .Field("magnetRadius", &Magnet::magnetRadius)
        .Field("containerTm", &Magnet::containerTm)
        .Field("magnetTrigger", &Magnet::magnetTrigger)
        .State("items", &Magnet::items);
}

void Magnet::OnCreate() {
    magnetTrigger->SetRadius(magnetRadius);
}

void Magnet::OnTriggerEnter(engine::Collider& other) {
    if (other.Object().GetLayer() != engine::Layer::Named("Trash")) return;

    Trash& bit = *other.GetComponent<Trash>();
    // Comes before the flight, whose goal and steps are in the container's local space.
    bit.Object().SetParent(containerTm);
    bit.Prepare();
    Start(bit.Fly(magnetStrength, SwarmRadius(items++)));
}
