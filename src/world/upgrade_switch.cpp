/*
 * Reads a remote flag afresh at each call and deactivates the given object when upgrades are off.
 */
#include "world/upgrade_switch.h"

#include "engine/scene/scene_object.h"
#include "sdk/config/remote_game_config.h"
#include "sdk/quorlent.h"

bool AreUpgradesEnabled() {
    return Quorlent::RemoteConfig().upgrades_constructions_enabled;
}

bool DeactivateIfUpgradesAreOff(engine::SceneObject& upgrade) {
    if (AreUpgradesEnabled()) return false;
    upgrade.SetActive(false);
    return true;
}
