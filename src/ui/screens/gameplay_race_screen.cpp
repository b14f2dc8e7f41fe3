/*
 * Shows place and lap during a race, passes on the restart button, and hides the compass when it
 * opens.
 */
#include "ui/screens/gameplay_race_screen.h"

#include <fmt/format.h>

#include "cars/races/race_manager.h"
#include "engine/data/type.h"
#include "engine/widgets/text.h"
#include "ui/displays/tachometer.h"

void GameplayRaceScreen::Describe(engine::Type<GameplayRaceScreen>& type) {
    type.Base<GameScreen>()
        .Field("placeText", &GameplayRaceScreen::placeText)
        .Field("lapText", &GameplayRaceScreen::lapText)
        .Field("tachometer", &GameplayRaceScreen::tachometer)
        .Field("compass", &GameplayRaceScreen::compass)
        .Action("RestartRaceButton", &GameplayRaceScreen::RestartRaceButton);
}

void GameplayRaceScreen::Open() {
    GameScreen::Open();
    if (compass) compass->SetActive(false);
}

void GameplayRaceScreen::Close() {
    // `OpenScreen` also calls `Close` on screens that are not open, and without the test each such
    // call would show the compass. The test has to precede the base call, which clears `Opened`.
    if (compass && Opened()) compass->SetActive(true);
    GameScreen::Close();
}

void GameplayRaceScreen::UpdatePlaceText(int place, int totalPlaces) {
    // Second of six reads "place 2/6".
    placeText->SetText(fmt::format("place {}/{}", place, totalPlaces));
}

void GameplayRaceScreen::UpdateLapText(int lap, int totalLaps) {
    lapText->SetText(fmt::format("lap {}/{}", lap, totalLaps));
}

void GameplayRaceScreen::RestartRaceButton() {
    RaceManager::I()->RestartRace();
}
