#pragma once
#include <optional>
#include <vector>

#include "engine/scene/component.h"

// Three ways for something new to pop into being. Each plays by itself when its object is first active. Its `curve` is
// read at a progress that runs from 0 to 1; speeds are progress a second.

/// Grows `stand` to its authored scale, then shows the borders. The curve is how much is still missing from the scale.
class SpawnAnim : public engine::Component {
public:
    static void Describe(engine::Type<SpawnAnim>& type);

    /// Skips the animation, whether or not it has begun.
    void SpawnInstant();

private:
    void OnStart() override;
    void OnPhysicsStep() override;

    void ShowBorders(bool show);

    engine::Curve curve;
    float animSpeed = 0;
    float startDelay = 0;  ///< In progress, not seconds.
    engine::Ref<engine::SceneObject> stand;
    engine::Ref<engine::SceneObject> border1;
    engine::Ref<engine::SceneObject> border2;
    std::vector<engine::Ref<engine::SceneObject>> borders;

    bool activate = true;
    float time = 0;
    std::optional<engine::Vec3> startScale;  ///< Known from the start.
};

/// The same without borders or delay. It is its own object that it hides at the start, so make that the `stand`.
class InteractSpawnAnim : public engine::Component {
public:
    static void Describe(engine::Type<InteractSpawnAnim>& type);

private:
    void OnStart() override;
    void OnPhysicsStep() override;

    engine::Curve curve;
    float animSpeed = 0;
    engine::Ref<engine::SceneObject> stand;

    bool activate = true;
    float time = 0;
    engine::Vec3 startScale;
};

/// Scales its own object by the curve, and switches `stand` on once that is under way.
class ObjectSpawnAnim : public engine::Component {
public:
    static void Describe(engine::Type<ObjectSpawnAnim>& type);

    /// Does not rewind a finished animation.
    void Activate() { activate = true; }

private:
    void OnFrame() override;

    engine::Curve curve;
    float duration = 0;  ///< A speed: the higher, the shorter.
    engine::Ref<engine::SceneObject> stand;

    bool activate = true;
    float time = 0;
};
