#pragma once
#include "engine/scene/component.h"

namespace engine {
class Button;
}
namespace Data {
struct CompassData;
}

class CameraFocusTransitionListener;
class InteractableMarker;

namespace World {

/// The button that flies the camera to the nearest thing to buy, and back.
/// Keep it off the gameplay screen, which its own cutscene switches off.
class Compass : public engine::Component {
public:
    static void Describe(engine::Type<Compass>& type);

    /// Once the tutorial is done, shows the button if there is a marker to point at.
    void Check();
    void FindActiveConstructions();

private:
    void OnStart() override;

    engine::Routine Search();
    void FlyTo(InteractableMarker& marker, float distance);

    engine::Asset<Data::CompassData> data;
    engine::Ref<engine::Button> compassButton;

    engine::Ref<CameraFocusTransitionListener> listener;
    engine::RoutineHandle search;
};

}  // namespace World
