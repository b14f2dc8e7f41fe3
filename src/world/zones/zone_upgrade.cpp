/*
 * Looks up the designs a garage offers for its zones and runs the places where the player calls up
 * that choice. The static lookups combine the level's environment data with the last choice in the
 * save. A ZoneUpgrade opens the choice and raises its event once its own level is chosen, and its
 * pad holds back the timed interaction while the step-on rule says so.
 */
#include "world/zones/zone_upgrade.h"

#include "engine/data/type.h"
#include "engine/physics/collider.h"
#include "state/config/environment_data.h"
#include "state/events.h"
#include "state/level/level_data.h"
#include "state/level/level_manager.h"
#include "state/level/level_zone.h"
#include "state/save/game_data_manager.h"
#include "ui/camera/camera_manager.h"

namespace {

const LevelEnvironmentData& Environment() {
    return *Levels::LevelManager::I()->CurrentLevelData()->environment;
}

LevelSave::ZoneUpgradeSaveData LastChoice(ZoneType zone) {
    return GameDataManager::I()->LevelSaveData().GetZoneUpgradeSaveData(zone, LevelSave::highestLevel).value();
}

}  // namespace

void ZoneUpgrade::Describe(engine::Type<ZoneUpgrade>& type) {
    type.Field("level", &ZoneUpgrade::level)
        .Field("cameraPlace", &ZoneUpgrade::cameraPlace)
        .Field("onChosen", &ZoneUpgrade::onChosen)
        .Action("OpenUI", &ZoneUpgrade::OpenUI);
}

std::span<const ZoneDesign> ZoneUpgrade::Variants(int level) {
    const auto& levels = Environment().upgradeData;
    if (!levels.Enabled() || level < 1 || level > std::ssize(levels.Value())) return {};
    // Levels count from 1 and the list from 0, so level 1 reads entry 0. The test above has
    // already ruled out level 0 and anything past the end.
    return levels.Value()[level - 1].dataList;
}

ZoneDesign ZoneUpgrade::UpgradeData(int level, int variant) {
    const std::span<const ZoneDesign> variants = Variants(level);
    return variant >= 0 && variant < std::ssize(variants) ? variants[variant] : ZoneDesign();
}

ZoneDesign ZoneUpgrade::CurrentUpgradeData(ZoneType zone) {
    const auto choice = LastChoice(zone);
    const ZoneDesign chosen = UpgradeData(choice.upgradeLevel, choice.upgradeVariant);
    // Covers both a zone without a choice and a save that names a level or variant this garage
    // lacks.
    return chosen ? chosen : Environment().defaultDesign;
}

ZoneDesign ZoneUpgrade::NextUpgradeData(ZoneType zone, int variantIndex) {
    const int reached = LastChoice(zone).upgradeLevel;
    // With nothing chosen, `reached` is 0 and level 1 is next. A saved level that has no variants
    // here gives an empty design instead of going on to the one after it.
    if (reached != 0 && Variants(reached).empty()) return {};
    return UpgradeData(reached + 1, variantIndex);
}

void ZoneUpgrade::OnCreate() {
    zoneType = Object().GetComponentInParent<LevelZone>()->Zone();
    Events::Game().OnZoneUpdate.Add(this, [this](ZoneType zone, int upgradeLevel, int /*variant*/, bool save) {
        // Updates that do not save are only tries, so they must not count as a choice. Level and
        // zone are both compared, because the event is raised for all zones.
        if (save && zone == zoneType && upgradeLevel == level) onChosen.Raise();
    });
}

void ZoneUpgrade::OnStart() {
    // Repeats the event for a choice made in an earlier session. It relies on `zoneType`, which
    // OnCreate has set.
    if (IsChosen()) onChosen.Raise();
}

bool ZoneUpgrade::IsChosen() const {
    return GameDataManager::I()->LevelSaveData().ZoneUpgradeSaveExist(zoneType, level);
}

void ZoneUpgrade::OpenUI() {
    // A level can be chosen just once, so a pad that is still there opens nothing.
    if (IsChosen()) return;
    if (cameraPlace) {
        CameraManager::I()->AssignTransformToCamera(CameraType::ZoneUpgrade, cameraPlace);
        CameraManager::I()->ActivateCamera(CameraType::ZoneUpgrade, true);
    }
    Events::Game().OnOpenZoneUpgradeUI.Raise(zoneType, level);
}

void ZoneUpgradeInteractable::Describe(engine::Type<ZoneUpgradeInteractable>& type) {
    type.Base<GenericTimeInteractable>().State("held",
                                               [](const ZoneUpgradeInteractable& pad) { return pad.stepOn.Holds(); });
}

void ZoneUpgradeInteractable::OnEnable() {
    // No contact is reported while a pop-up is open, so a pad that it brings up under the player is found by place.
    if (const engine::Ref<engine::Collider> pad = GetComponent<engine::Collider>()) stepOn.Arm(*pad);
}

void ZoneUpgradeInteractable::OnInteractionEnter(Pawn& pawn) {
    stepOn.Enter();
    GenericTimeInteractable::OnInteractionEnter(pawn);
}

void ZoneUpgradeInteractable::OnInteractionStay(Pawn& pawn) {
    // While the rule holds, the timed interaction gets no stay calls and so cannot advance through
    // them. Enter and exit are still passed on to the base.
    if (!stepOn.Holds()) GenericTimeInteractable::OnInteractionStay(pawn);
}

void ZoneUpgradeInteractable::OnInteractionExit(Pawn& pawn) {
    // The rule is told first, and only if there is a collider; the base hears of the exit either
    // way.
    if (const engine::Ref<engine::Collider> pad = GetComponent<engine::Collider>()) stepOn.Exit(*pad);
    GenericTimeInteractable::OnInteractionExit(pawn);
}
