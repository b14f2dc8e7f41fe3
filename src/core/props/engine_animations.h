#pragma once
#include "engine/scene/component.h"

// The props of the bench at which engines are built. Curves are read at a progress that runs from 0 to 1, and speeds
// are progress a second.

/// Squashes and stretches the engine once for each `StartAnim`, with particles meanwhile.
class EngineCraftAnim : public engine::Component {
public:
    static void Describe(engine::Type<EngineCraftAnim>& type);

    void StartAnim() { start = true; }

private:
    void OnStart() override;
    void OnPhysicsStep() override;

    engine::Curve scaleAimn;  ///< Added to the authored scale.
    float animSpeed = 0;
    engine::Ref<engine::SceneObject> particle;

    bool start = false;
    float time = 0;
    engine::Vec3 startScale;
};

/// Flies a part into its place when its object is first active, then switches the particles on.
class EnginePartsAnim : public engine::Component {
public:
    static void Describe(engine::Type<EnginePartsAnim>& type);

private:
    void OnStart() override;
    void OnFrame() override;

    engine::Curve curveAimn;  ///< Times each factor, it is the offset from the authored position.
    float xFactor = 0;
    float yFactor = 0;
    float zFactor = 0;
    float animSpeed = 0;
    engine::Ref<engine::SceneObject> particle;
    float startDelay = 0;  ///< In progress, not seconds.

    float time = 0;
    engine::Vec3 startPos;
};
