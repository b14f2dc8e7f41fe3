/*
 * Brings a cook into the scene and takes it out again, with an effect before each delay. SpawnCook
 * starts a routine that creates the cook after its delay, while DespawnCook lets go of the cook at
 * once and has it destroyed later. The cook gets a reference to its station when it is set up.
 */
#include "world/kiosk/cook_station.h"

#include <utility>

#include "core/helpers/vector_ext.h"
#include "engine/data/type.h"
#include "engine/render/particle_system.h"
#include "pawns/cooks/cook.h"

namespace {

/// The effect keeps its own height.
void PlayAt(engine::ParticleSystem& effect, const engine::SceneObject& place) {
    effect.Object().SetPosition(VectorExt::SetY(place.Position(), effect.Object().Position().y));
    effect.Play();
}

}  // namespace

void CookStation::Describe(engine::Type<CookStation>& type) {
    type.Field("zoneType", &CookStation::zoneType)
        .Field("delayBeforeCookSpawn", &CookStation::delayBeforeCookSpawn)
        .Field("delayBeforeCookDespawn", &CookStation::delayBeforeCookDespawn)
        .Field("cookSpawnEffect", &CookStation::cookSpawnEffect)
        .Field("cookDespawnEffect", &CookStation::cookDespawnEffect)
        .Field("cookTemplate", &CookStation::cookTemplate)
        .Field("onReset", &CookStation::onReset)
        .State("cookInstance", &CookStation::cookInstance)
        .Action("SpawnCook", &CookStation::SpawnCook)
        .Action("DespawnCook", &CookStation::DespawnCook);
}

void CookStation::SpawnCook() {
    Start(SpawnSequence());
}

engine::Routine CookStation::SpawnSequence() {
    PlayAt(*cookSpawnEffect, Object());
    // Until this has passed there is no new cook, and cookInstance is unchanged.
    co_await engine::Seconds(delayBeforeCookSpawn);
    SetupCook();
}

void CookStation::SetupCook() {
    cookInstance =
        engine::Instantiate(*cookTemplate, {.position = Object().Position(), .rotation = engine::NoRotation});
    cookInstance->SetZoneType(zoneType);
    cookInstance->SetCookStation(this);
}

void CookStation::DespawnCook() {
    // Emptied before the delayed destruction, so a second call in the meantime finds no cook and
    // neither replays the effect nor destroys it twice.
    const engine::Ref<Cook> leaving = std::exchange(cookInstance, {});
    if (!leaving) return;
    PlayAt(*cookDespawnEffect, leaving->Object());
    engine::Destroy(leaving->Object(), delayBeforeCookDespawn);
}

void CookStation::ResetCookStation() {
    // Listeners run while cookInstance still holds the departing cook.
    onReset.Raise();
    DespawnCook();
}
