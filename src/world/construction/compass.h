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
class YoYoButton;

namespace World {

/// The button that flies the camera to the nearest thing to buy, and back. Once the lessons are over, it pulses while a
/// marker shows whose price the wallet holds and no car waits in a bay: a player with nothing to do is shown where to
/// look. Keep it off the gameplay screen, which its own cutscene switches off.
class Compass : public engine::Component {
public:
    static void Describe(engine::Type<Compass>& type);

    /// Once the tutorial is done, shows the button if there is a marker to point at.
    void Check();
    void FindActiveConstructions();

private:
    void OnStart() override;
    void OnFrame() override;

    /// Nothing else asks for the player, and the wallet holds the price of some shown marker.
    static bool PurchaseAwaits();

    engine::Routine Search();
    void FlyTo(InteractableMarker& marker, float distance);

    engine::Asset<Data::CompassData> data;
    engine::Ref<engine::Button> compassButton;
    engine::Ref<YoYoButton> pulse;  ///< On the button.

    engine::Ref<CameraFocusTransitionListener> listener;
    engine::RoutineHandle search;
    bool pulsing = false;
    float sinceLook = 0;  ///< Game seconds since the last look at the wallet and the bays.
};

}  // namespace World
