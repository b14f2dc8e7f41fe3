#pragma once
#include "core/props/proximity_props.h"

namespace engine {
class Image;
}

/// A pad that fills while the player stands on it, and fires once a visit.
class ButtonEventSystem : public ProximityProp {
public:
    static void Describe(engine::Type<ButtonEventSystem>& type);

    /// Whether it has fired during this visit.
    bool HasFired() const { return fired; }

private:
    void OnFrame() override;
    void OnPlayerLeft() override { fired = false; }

    engine::Ref<engine::SceneObject> activationObject;
    engine::Ref<engine::Image> progressBar;
    float activationSpeed = 0;    ///< Fillings a second.
    bool activateObject = false;  ///< Whether firing switches `activationObject` on.

    float progress = 0;
    bool fired = false;
};
