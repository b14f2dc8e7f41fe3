#include "ui/screens/gameplay_race_screen.h"

#include <fmt/format.h>

#include "engine/data/type.h"
#include "engine/widgets/text.h"
#include "ui/displays/tachometer.h"

void GameplayRaceScreen::Describe(engine::Type<GameplayRaceScreen>& type) {
    type.Base<GameScreen>()
        .Field("placeText", &GameplayRaceScreen::placeText)
        .Field("lapText", &GameplayRaceScreen::lapText)
        .Field("tachometer", &GameplayRaceScreen::tachometer);
}

void GameplayRaceScreen::UpdatePlaceText(int place, int totalPlaces) {
    placeText->SetText(fmt::format("place {}/{}", place, totalPlaces));
}

void GameplayRaceScreen::UpdateLapText(int lap, int totalLaps) {
    lapText->SetText(fmt::format("lap {}/{}", lap, totalLaps));
}
