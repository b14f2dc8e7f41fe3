/*
 * Applies one upgrade to a holder when wired to do so, then reports and announces it.
 * `ApplyUpgrade` decides whether the upgrade takes, and a refusal ends the call with no analytics
 * and no `onUpgraded`.
 */
#include "world/holders/holder_upgrade.h"

#include "engine/data/type.h"
#include "sdk/quorlent.h"
#include "state/save/game_data_manager.h"
#include "world/holders/resource_holder.h"
#include "world/upgrade_switch.h"

using QuorlentSpace::Quorlent;

void ResourceHolderCapacityUpgrade::Describe(engine::Type<ResourceHolderCapacityUpgrade>& type) {
    type.Field("capacity", &ResourceHolderCapacityUpgrade::capacity)
        .Field("rowTransformInsertAt", &ResourceHolderCapacityUpgrade::rowTransformInsertAt)
        .Field("rowTransforms", &ResourceHolderCapacityUpgrade::rowTransforms);
}

void UpgradeInfo::Describe(engine::Type<UpgradeInfo>& type) {
    type.Field("capacity", &UpgradeInfo::capacity);
}

void ResourceHolderUpgrade::Describe(engine::Type<ResourceHolderUpgrade>& type) {
    type.Field("resourceHolder", &ResourceHolderUpgrade::resourceHolder)
        .Field("upgrade", &ResourceHolderUpgrade::upgrade)
        .Field("onUpgraded", &ResourceHolderUpgrade::onUpgraded)
        .Action("Upgrade", &ResourceHolderUpgrade::Upgrade);
}

void ResourceHolderUpgrade::Upgrade(bool sendEvent) {
    // The switch is tested first, so with upgrades off the holder is not touched.
    if (DeactivateIfUpgradesAreOff(Object()) || !resourceHolder || !resourceHolder->ApplyUpgrade(upgrade)) return;
    // The level index counts from 0 but is reported from 1, so index 0 is sent as level 1.
    if (sendEvent)
        Quorlent::SendEvent("resource_holder_upgrade", GameDataManager::I()->Profile().currentLevelIndex + 1, 0,
                            Object().Name());
    // Raised for replays too, since `sendEvent` holds back only the analytics.
    onUpgraded.Raise();
}

void ResourceHolderUpgrade::OnCreate() {
    DeactivateIfUpgradesAreOff(Object());
}
