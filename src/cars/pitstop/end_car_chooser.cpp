/*
 * Each time it is enabled it asks the saved profile about `checkLevel`: an unlocked level hides
 * `lastCarObj`, a locked one makes the bay send in a car at once, without its spawn delay.
 */
#include "cars/pitstop/end_car_chooser.h"

#include "cars/pitstop/pitstop.h"
#include "engine/data/type.h"
#include "state/save/game_data_manager.h"

namespace World {

void EndCarChooser::Describe(engine::Type<EndCarChooser>& type) {
    type.Field("checkLevel", &EndCarChooser::checkLevel)
        .Field("pitstop", &EndCarChooser::pitstop)
        .Field("lastCarObj", &EndCarChooser::lastCarObj);
}

void EndCarChooser::OnEnable() {
    if (Core::Storage::GameDataManager::I()->Profile().IsLevelUnlocked(checkLevel)) {
        lastCarObj->SetActive(false);
    } else {
        pitstop->SpawnLastCarInLevel();
    }
}

}  // namespace World
