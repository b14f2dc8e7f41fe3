/*
 * Carries a zone's current design to its walls, doors, floors and furniture. On start the saved
 * design is applied at once; after that, each update of the zone is saved or merely tried, and a
 * routine then changes the parts in beats. Another manager can follow this one through `onUpgrade`
 * and repeats the same step for its own zone.
 */
#include "world/zones/zone_upgrade_manager.h"

#include <algorithm>

#include "engine/data/type.h"
#include "engine/motion/tween.h"
#include "state/events.h"
#include "state/level/level_zone.h"
#include "state/save/game_data_manager.h"
#include "world/zones/decors.h"
#include "world/zones/zone_upgrade.h"

namespace {

constexpr float Beat = 0.3f;  ///< Seconds before the walls change, and again before the floors do.
constexpr engine::Vec3 Squashed{1, 0.9f, 1.2f};
constexpr engine::Vec3 Stretched{1, 1.2f, 0.8f};
constexpr float SquashTime = 0.15f;
constexpr float SettleTime = 0.075f;

// Parts already listed by hand stay in front and are not added twice, which would animate them
// twice. Inactive ones are included, so they have the right look when they appear.
template <class Part>
void ListRemaining(const engine::SceneObject& zone, std::vector<engine::Ref<Part>>& list) {
    for (const auto& part : zone.GetComponentsInChildren<Part>(engine::Inactive::Include)) {
        if (std::ranges::find(list, part) == list.end()) list.push_back(part);
    }
}

}  // namespace

void ZoneUpgradeManager::Describe(engine::Type<ZoneUpgradeManager>& type) {
    type.Field("relatedFrom", &ZoneUpgradeManager::relatedFrom)
        .Field("decors", &ZoneUpgradeManager::decors)
        .Field("items", &ZoneUpgradeManager::items)
        .Field("floor", &ZoneUpgradeManager::floor)
        .Field("listRemainingParts", &ZoneUpgradeManager::listRemainingParts);
}

void ZoneUpgradeManager::OnCreate() {
    const LevelZone& zone = *Object().GetComponentInParent<LevelZone>();
    zoneType = zone.Zone();
    if (!listRemainingParts) return;
    ListRemaining(zone.Object(), items);
    ListRemaining(zone.Object(), floor);
}

void ZoneUpgradeManager::OnStart() {
    design = ZoneUpgrade::CurrentUpgradeData(zoneType);
    for (const auto& item : items) item->Upgrade(design);
    PaintFloors();
    if (relatedFrom) relatedFrom->onUpgrade.Add(this, &ZoneUpgradeManager::Upgrade);
}

void ZoneUpgradeManager::OnEnable() {
    Events::Game().OnZoneUpdate.Add(this, [this](ZoneType zone, int level, int variant, bool save) {
        if (zone == zoneType) Upgrade(level, variant, save);
    });
}

void ZoneUpgradeManager::OnDisable() {
    Events::Game().OnZoneUpdate.Remove(this);
}

void ZoneUpgradeManager::Upgrade(int level, int variant, bool save) {
    // Saved before the design is looked up, since CurrentUpgradeData reads the choice back from
    // the save. A try leaves the save alone and takes the variant from the level after the last
    // choice.
    if (save) GameDataManager::I()->LevelSaveData().SaveZoneUpgrade(zoneType, level, variant);
    design = save ? ZoneUpgrade::CurrentUpgradeData(zoneType) : ZoneUpgrade::NextUpgradeData(zoneType, variant);
    Start(Redecorate(level, variant));
    onUpgrade.Raise(level, variant, save);
}

// Walls begin at 0.3 seconds, floors and furniture change at 0.6. The parts read `design` when
// their turn comes, so after a quick second try they take the newer one.
engine::Routine ZoneUpgradeManager::Redecorate(int level, int variant) {
    co_await engine::Seconds{Beat};
    for (const auto& item : items) Animate(item);
    co_await engine::Seconds{Beat};
    PaintFloors();
    if (decors) decors->AnimateSingleObject(level, variant);
}

void ZoneUpgradeManager::Animate(engine::Ref<ColorUpgradable> item) {
    using namespace engine::Tweens;
    // Doors change at once, without the squash.
    if (item.As<Door>()) return item->Upgrade(design);
    engine::SceneObject& wall = item->Object();
    Sequence(&wall)
        .Append(Scale(wall, Squashed, SquashTime))
        .AppendCallback(this, [this, item] { item->Upgrade(design); })
        .Append(Scale(wall, Stretched, SquashTime).SetEase(engine::Ease::OutBack))
        .Append(Scale(wall, engine::One, SettleTime));
}

void ZoneUpgradeManager::PaintFloors() const {
    for (const auto& part : floor) part->Upgrade(design);
}
