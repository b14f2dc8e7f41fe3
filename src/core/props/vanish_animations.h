#pragma once
#include "engine/scene/component.h"

// Two ways to clear something out of the player's way, once `Activate` is called. Each curve is added to a scale of 1,
// at a progress that runs from 0 to 1.

/// A padlock swells, springs open and goes in a puff.
class UnlockAnimation : public engine::Component {
public:
    static void Describe(engine::Type<UnlockAnimation>& type);

    void Activate() { activate = true; }

private:
    void OnStart() override;
    void OnFrame() override;

    engine::Curve scale;
    engine::Ref<engine::SceneObject> icon;
    engine::Ref<engine::SceneObject> iconUnlock;
    engine::Ref<engine::SceneObject> particle;
    float animSpeed = 0;  ///< Progress a second.

    bool activate = false;
    float time = 0;
};

/// A pile of junk shrinks away.
class JunkDeleteAnimation : public engine::Component {
public:
    static void Describe(engine::Type<JunkDeleteAnimation>& type);

    void Activate() { activate = true; }

private:
    void OnStart() override { activate = false; }
    void OnFrame() override;

    engine::Curve curve;
    float duration = 0;     ///< A speed, in progress a second.
    bool arrowBool = true;  ///< Whether the arrow goes too.
    engine::Ref<engine::SceneObject> trash;
    engine::Ref<engine::SceneObject> arrow;

    bool activate = false;
    float time = 0;
};
