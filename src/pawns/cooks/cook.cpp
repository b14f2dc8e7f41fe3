/*
 * Runs a cook's shift, from the walk to the craft point of its zone's kiosk to the clearing of its
 * progress and station. Both events are static and shared by all cooks, so listeners tell shifts
 * apart by the zone passed along. SetZoneType must come before the first frame, because OnStart
 * announces that zone and looks up the kiosk by it.
 */
#include "pawns/cooks/cook.h"

#include "engine/data/type.h"
#include "engine/platform/log.h"
#include "engine/scene/per_run.h"
#include "pawns/bots/bot_pathfinder.h"
#include "world/kiosk/cook_progress.h"
#include "world/kiosk/cook_station.h"
#include "world/kiosk/craft_points.h"
#include "world/kiosk/kiosk.h"

namespace {

engine::PerRun<engine::Event<ZoneType>> shiftStarted;
engine::PerRun<engine::Event<ZoneType>> shiftEnded;

}  // namespace

void Cook::Describe(engine::Type<Cook>& type) {
    type.Base<Bot>()
        .Field("cookPreparedResourceProgress", &Cook::cookPreparedResourceProgress)
        .Field("cookUI", &Cook::cookUI)
        .State("zoneType", &Cook::zoneType);
}

engine::Event<ZoneType>& Cook::OnCookStartedWorkShift() {
    return *shiftStarted;
}

engine::Event<ZoneType>& Cook::OnCookEndedWorkShift() {
    return *shiftEnded;
}

void Cook::OnStart() {
    // Raised before the kiosk is checked, so listeners hear of the shift even when the cook finds
    // nowhere to work.
    OnCookStartedWorkShift().Raise(zoneType);
    const auto kiosk = Kiosk::GetKioskByZoneType(zoneType);
    if (!kiosk || !kiosk->CookCraftInteractable()) {
        return engine::Log::Error("The cook of {} has no kiosk to work at in its zone", cookStation->Object().Path());
    }
    SwitchToWalkToNavPointBehaviour(kiosk->CookCraftInteractable()->NavPoint());
}

void Cook::SwitchToWalkToNavPointBehaviour(engine::Ref<NavMesh::NavPoint> navPoint) {
    Pathfinder()->SetPoint(navPoint);
}

void Cook::EndWorkShift() {
    // Listeners are told while the progress is still saved and the station not yet reset.
    OnCookEndedWorkShift().Raise(zoneType);
    cookPreparedResourceProgress->RemoveCookProgressFromSave();
    cookStation->ResetCookStation();
}
