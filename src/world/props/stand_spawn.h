#pragma once
#include "engine/math/curve.h"
#include "engine/scene/component.h"

/// A new stand's entrance: this object grows while the spot on which it was bought shrinks away.
class StandSpawn : public engine::Component {
public:
    static void Describe(engine::Type<StandSpawn>& type);

    /// Goes on from where it stopped. It also starts by itself.
    void Activate() { activate = true; }

private:
    void OnCreate() override { Activate(); }
    void OnStart() override;
    void OnFrame() override;

    engine::Curve curve;        ///< This object's scale, over the times 0 to 1.
    engine::Curve curveDelete;  ///< That of `interact`.
    float duration = 1;         ///< A rate, despite its name: at 2 the entrance takes half a second.
    float deleteScale = 1;
    engine::Ref<engine::SceneObject> stand;     ///< Starts at scale 0, so it should be this object.
    engine::Ref<engine::SceneObject> bilboard;  ///< Goes as the stand appears.
    engine::Ref<engine::SceneObject> interact;
    engine::Ref<engine::SceneObject> border;  ///< Shown at the end.

    bool activate = false;
    float time = 0;
};
