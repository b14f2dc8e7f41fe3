#pragma once
#include "ui/screens/game_screen.h"

namespace engine {
class Text;
}

class Tachometer;

/// Takes the place of the heads-up display during a race.
class GameplayRaceScreen final : public GameScreen {
public:
    static void Describe(engine::Type<GameplayRaceScreen>& type);

    engine::Ref<::Tachometer> Tachometer() const { return tachometer; }

    void Open() override;
    void Close() override;

    void UpdatePlaceText(int place, int totalPlaces);
    void UpdateLapText(int lap, int totalLaps);
    void RestartRaceButton();

private:
    engine::Ref<engine::Text> placeText;
    engine::Ref<engine::Text> lapText;
    engine::Ref<::Tachometer> tachometer;
    engine::Ref<engine::SceneObject> compass;  ///< It belongs to no screen, so this one hides it.
};
