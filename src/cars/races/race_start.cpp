/*
 * Offers a race at a spot and starts it from a button in the world. Entering and leaving set one
 * flag, and the button shows only while that flag is set and no race is under way. The button
 * calls back into the spot, which Initialize makes known to it.
 */
#include "cars/races/race_start.h"

#include "cars/races/race.h"
#include "cars/races/race_manager.h"
#include "engine/data/type.h"
#include "engine/widgets/canvas.h"
#include "ui/camera/camera_manager.h"

void RaceStartInteract::Describe(engine::Type<RaceStartInteract>& type) {
    DescribeEvents(type);
    type.Field("ui", &RaceStartInteract::ui)
        .Field("raceData", &RaceStartInteract::raceData)
        .State("active", &RaceStartInteract::active);
}

void RaceStartInteract::OnStart() {
    ui->Initialize(*this);
}

void RaceStartInteract::StartRace() {
    RaceManager::I()->CreateRace(raceData);
    RefreshButton();
}

void RaceStartInteract::OnInteractionEnter(Pawn&) {
    // Pairs the events: two enters followed by two exits raise onInteractEnter once and
    // onInteractExit once.
    if (active) return;
    onInteractEnter.Raise();
    active = true;
    RefreshButton();
}

void RaceStartInteract::OnInteractionStay(Pawn&) {
    onInteractStay.Raise();
    RefreshButton();  // The player is still here when a race ends.
}

void RaceStartInteract::OnInteractionExit(Pawn&) {
    if (!active) return;
    active = false;
    RefreshButton();
    onInteractExit.Raise();
}

void RaceStartInteract::RefreshButton() {
    ui->Toggle(active && !RaceManager::I()->CurrentRace());
}

void StartRaceUI::Describe(engine::Type<StartRaceUI>& type) {
    type.Field("canvas", &StartRaceUI::canvas).Action("StartRaceButton", &StartRaceUI::StartRaceButton);
}

void StartRaceUI::Initialize(RaceStartInteract& start) {
    raceStartInteract = start;
    canvas->SetWorldCamera(CameraManager::I()->Camera());
    // Nobody has entered yet, so the button starts hidden.
    Toggle(false);
}
