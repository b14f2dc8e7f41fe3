#pragma once
#include "engine/scene/component.h"

namespace engine {
class SphereCollider;
}

/// A loose bit of scrap, on the layer "Trash", that a `Magnet` can catch.
class Trash : public engine::Component {
public:
    /// Takes it out of physics.
    void Prepare();
    /// To a random place within `swarmRadius` of its parent, faster as it gets nearer.
    engine::Routine Fly(float magnetStrength, float swarmRadius);

private:
    engine::Vec3 SpawnInCylinder() const;

    float radius = 0;
};

/// Pulls the scrap that it comes near into a swarm around itself, and keeps it.
class Magnet : public engine::Component {
public:
    static void Describe(engine::Type<Magnet>& type);

private:
    void OnCreate() override;
    void OnTriggerEnter(engine::Collider& other) override;

    float magnetStrength = 600;
    float magnetRadius = 10;
    engine::Ref<engine::SceneObject> containerTm;
    engine::Ref<engine::SphereCollider> magnetTrigger;

    int items = 0;
};
