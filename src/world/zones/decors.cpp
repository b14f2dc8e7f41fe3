/*
 * Shows the furniture that belongs to a zone's chosen upgrades, one object for each level and one
 * child of it for each variant. On start it restores what the save holds; later calls rebuild the
 * visible set and then pop one level in.
 */
#include "world/zones/decors.h"

#include "engine/data/type.h"
#include "engine/motion/tween.h"
#include "state/level/level_zone.h"
#include "state/save/game_data_manager.h"
#include "world/zones/zone_upgrade.h"

namespace {

constexpr engine::Vec3 Flattened{1, 0.01f, 1};
constexpr float PopTime = 0.5f;

// An index that matches no child hides them all.
void ShowOnlyChild(const engine::SceneObject& parent, int index) {
    for (int child = 0; child < parent.ChildCount(); ++child) parent.Child(child).SetActive(child == index);
}

}  // namespace

void Decors::Describe(engine::Type<Decors>& type) {
    type.Field("upgrades", &Decors::upgrades);
}

void Decors::OnStart() {
    if (upgrades.empty()) return;
    const auto last = GameDataManager::I()->LevelSaveData().GetZoneUpgradeSaveData(Zone(), LevelSave::highestLevel);
    // When the garage has no such design, nothing is touched and the objects keep the state they
    // had.
    if (ZoneUpgrade::UpgradeData(last->upgradeLevel, last->upgradeVariant))
        ShowUpTo(last->upgradeLevel, last->upgradeVariant);
}

void Decors::AnimateSingleObject(int index, int variant) {
    if (!HasLevel(index)) return;
    ShowUpTo(index, variant);
    PopIn(index);
}

void Decors::AnimateStackedObjects(int index, int variant) {
    if (!HasLevel(index)) return;
    for (int level = 0; HasLevel(level); ++level) {
        upgrades[level]->SetActive(level == index);
        ShowOnlyChild(*upgrades[level], variant);
    }
    PopIn(index);
}

// With four entries and a highest level of 2, entries 1 and 2 are shown, and 0 and 3 hidden. A
// saved choice wins over `variant`, which therefore matters for a level that is only being tried
// out.
void Decors::ShowUpTo(int highestLevel, int variant) const {
    for (int level = 0; HasLevel(level); ++level) {
        const bool shown = level > 0 && level <= highestLevel;
        upgrades[level]->SetActive(shown);
        if (!shown) continue;
        const auto chosen = GameDataManager::I()->LevelSaveData().GetZoneUpgradeSaveData(Zone(), level);
        ShowOnlyChild(*upgrades[level], chosen ? chosen->upgradeVariant : variant);
    }
}

// Does not check `level`, so callers test HasLevel first. The tween ends at a scale of 1, whatever
// the object had before.
void Decors::PopIn(int level) const {
    engine::SceneObject& furniture = *upgrades[level];
    engine::Tweens::Kill(&furniture);
    furniture.SetLocalScale(Flattened);
    engine::Tweens::Scale(furniture, engine::One, PopTime).SetEase(engine::Ease::OutBounce);
}

ZoneType Decors::Zone() const {
    return Object().GetComponentInParent<LevelZone>()->Zone();
}
