#pragma once
#include "engine/scene/component.h"

class ResourcePickup;

/// Stages the entrance of a new item. It keeps no state, so many items can enter at once.
class ResourceSpawnEffect : public engine::Component {
public:
    using Completion = engine::Callback<ResourcePickup&>;

    /// `onCompleted` is not called when a pawn or a holder takes the item over before it has arrived.
    void Trigger(ResourcePickup& resource, Completion onCompleted = {}) { TriggerEffect(resource, onCompleted); }

private:
    virtual void TriggerEffect(ResourcePickup& resource, const Completion& onCompleted) = 0;
};

struct ResourceElasticPopEffectData {
    static void Describe(engine::Type<ResourceElasticPopEffectData>& type);

    engine::Vec3 spawnOffset{0, -2, 0};  ///< From the origin.
    engine::Vec3 elasticScale{0.75f, 1.5f, 0.75f};
    engine::Vec3 punchRotationAxis{0, 1, 0};  ///< In full turns.
};

/// The item rises out of the floor, stretches, spins and settles. It is locked meanwhile.
class ResourceElasticPopEffect : public ResourceSpawnEffect {
public:
    static void Describe(engine::Type<ResourceElasticPopEffect>& type);

private:
    void TriggerEffect(ResourcePickup& resource, const Completion& onCompleted) override;

    engine::Ref<engine::SceneObject> origin;
    engine::Asset<ResourceElasticPopEffectData> data;
};

struct ResourceExplodeEffectData {
    static void Describe(engine::Type<ResourceExplodeEffectData>& type);

    float radius = 6;  ///< Of the disc in which items land.
    float height = 12;
    float duration = 1;
    engine::Vec3 startScale = engine::One;
    bool freezeRotation = false;
    bool kinematicAfter = false;  ///< Set it for a stacker, whose items are triggers and would fall through the floor.
};

/// The item leaps in a high arc to a random point near the landing spot.
class ResourceExplodeEffect : public ResourceSpawnEffect {
public:
    static void Describe(engine::Type<ResourceExplodeEffect>& type);

private:
    void TriggerEffect(ResourcePickup& resource, const Completion& onCompleted) override;

    engine::Ref<engine::SceneObject> origin;
    engine::Ref<engine::SceneObject> landPointTransform;  ///< Without one, items land around the origin.
    engine::Asset<ResourceExplodeEffectData> data;
};
