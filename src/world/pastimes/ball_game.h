#pragma once
#include <vector>

#include "engine/scene/component.h"

namespace engine {
class ParticleSystem;
}
class ResourceSpawner;
struct SoundData;

namespace World::Minigames {

/// A football for pawns to push about. Its object has the tag "Ball", a body and its collider.
class Ball : public engine::Component {
public:
    static void Describe(engine::Type<Ball>& type);

    /// Lets it fly through everything: its colliders go off, and come back one a second.
    void Transparent();

private:
    engine::Routine RestoreColliders();

    std::vector<engine::Ref<engine::Collider>> colliders;
};

/// A goal, which faces the pitch. It pays for a ball that enters its trigger, and throws it back into play.
class Gates : public engine::Component {
public:
    static void Describe(engine::Type<Gates>& type);

private:
    void OnTriggerEnter(engine::Collider& other) override;

    engine::Routine Shot(engine::Ref<engine::SceneObject> ball);

    engine::Ref<engine::ParticleSystem> particles;
    engine::Ref<ResourceSpawner> spawner;
    engine::Asset<SoundData> goal;
};

}  // namespace World::Minigames
