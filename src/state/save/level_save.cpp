/*
 * Keeps what the player has done in a level and defines its form in the file. Getters that return
 * a reference find a record by its key or create it, and setters change it and then call
 * `Changed`, which marks the level and may write it at once through `GameDataManager`. Rewarded
 * piles and zone upgrades are told apart by two values, so they are plain sequences searched from
 * the front. The short names in the `Describe` functions are the file format: under a new name, an
 * old value would be taken as absent and left at its default.
 */
#include "state/save/level_save.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/data/type.h"
#include "state/save/game_data_manager.h"
#include "state/save/start_tutorial.h"
#include "world/resources/required_resource.h"

/// A plain list in the file. Of two records with one key, the first counts. When a damaged file is salvaged, a
/// record whose key does not fit, or an element that is no record, is left out on its own: given the default key,
/// it would pass for the record of that key and push the real one out.
template <class Record, auto Key>
struct engine::Codec<KeyedList<Record, Key>> {
    using List = KeyedList<Record, Key>;

    static void Read(const Json& json, List& list, Reader& reader) {
        list.Clear();
        for (const Json& item : json.Items()) {
            try {
                list.Add(ReadRecord(item, reader));
            } catch (const DataError& error) {
                // Without `resets` the read is strict and one bad record fails the whole list.
                // With it, records with the keys 3, "x" and 5 give a list of 3 and 5 and one note.
                if (!reader.resets) throw;
                reader.resets->push_back(fmt::format("a record is left out ({})", error.what()));
            }
        }
    }
    static Json Write(const List& list) {
        Json::Array items;
        // Written in order of creation, so a list that is read back keeps its order.
        for (const Record& record : list) items.push_back(ToJson(record));
        return items;
    }
    static void Copy(const List& from, List& to, const Remap&) {
        // A list's table holds iterators into its own nodes, so it cannot be copied member by
        // member. Adding the records anew gives `to` a table of its own. The two must be different
        // lists, or this would empty the source.
        to.Clear();
        for (const Record& record : from) to.Add(record);
    }

private:
    static std::string_view KeyName() {
        static const Record probe;
        // Finds the file's name for the key by the address of that member within a sample record:
        // for a construction, `levelElementIndex` gives "i". The key must therefore be described
        // as a field of its record. The name is looked up once for each kind of list.
        static const std::string_view name = TypeOf<Record>().FieldNameAt(&probe, &(probe.*Key));
        return name;
    }

    static Record ReadRecord(const Json& item, Reader& reader) {
        // An element that is no object has no key to look up, so it is refused first.
        if (!item.IsObject()) item.Fail("expected a record");
        Record record;
        try {
            // Whole even in a salvage. An absent key keeps its default, as any field does.
            Reader whole;
            ReadValue(item[KeyName()], record.*Key, whole);
        } catch (const DataError& error) {
            // Puts the key's name before the reason, so that the note of a salvage tells which
            // field did not fit.
            throw DataError(fmt::format("{}: {}", KeyName(), error.what()));
        }
        // Reads the key a second time, together with the other fields, but now with the caller's
        // reader. In a salvage a bad field can then be reset by itself, while the key is already
        // known to fit.
        Codec<Record>::Read(item, record, reader);
        return record;
    }
};

namespace {

// Call it after the record is changed, because with `save` the file is written from the record at
// once. The mark comes first: without `save` the change waits for the next write, and if the write
// is not accepted the mark remains. A manager must exist, as its reference is followed unchecked.
void Changed(bool save) {
    GameDataManager& manager = *GameDataManager::I();
    manager.MarkLevelChanged();
    if (save) manager.SaveCurrentLevel();
}

// Creating a record writes the level at once, whatever `save` the caller was given.
// `UnlockConstruction(7, false)` on a new index thus writes record 7 still locked, and only marks
// the unlocking. The reference stays good while other records are added, but not after its own is
// removed or the whole save is replaced.
template <class Record, auto Key>
Record& FindOrCreate(KeyedList<Record, Key>& list, const auto& key) {
    if (Record* found = list.Find(key)) return *found;
    Record fresh;
    fresh.*Key = key;
    Record& added = list.Add(std::move(fresh));
    Changed(true);
    return added;
}

void SetOnce(bool& flag, bool save) {
    // `exchange` returns the old value, so only the step from false to true counts as a change.
    // Repeated calls write nothing.
    if (!std::exchange(flag, true)) Changed(save);
}

void SetProgress(LevelSave::ConstructionSaveData& record, int stage, std::span<const RequiredResource> counters,
                 bool save) {
    record.stage = stage;
    // The list is replaced, not added to, so a resource that the new stage does not need leaves no
    // old amount behind. Only the current amount is kept: a counter at 30 of 100 is saved as 30,
    // and the 100 has to come from the level.
    record.resources.clear();
    for (const RequiredResource& counter : counters)
        record.resources.push_back({counter.Type(), counter.CurrentAmount()});
    Changed(save);
}

auto IsUpgrade(ZoneType zone, int level) {
    // Captures by value, since the predicate is used after this function has returned.
    return [zone, level](const LevelSave::ZoneUpgradeSaveData& record) {
        return record.zone == zone && record.upgradeLevel == level;
    };
}

}  // namespace

void LevelSave::ConstructionResourceData::Describe(engine::Type<ConstructionResourceData>& type) {
    // Names need to differ only within one type: "a" here is an amount, and another record may use
    // it for something else.
    type.Field("t", &ConstructionResourceData::type).Field("a", &ConstructionResourceData::amount);
}

void LevelSave::ConstructionSaveData::Describe(engine::Type<ConstructionSaveData>& type) {
    type.Field("i", &ConstructionSaveData::levelElementIndex)
        .Field("s", &ConstructionSaveData::stage)
        .Field("u", &ConstructionSaveData::unlocked)
        .Field("c", &ConstructionSaveData::completed)
        .Field("r", &ConstructionSaveData::resources);
}

void LevelSave::InteractableSaveData::Describe(engine::Type<InteractableSaveData>& type) {
    type.Field("i", &InteractableSaveData::levelElementIndex)
        .Field("u", &InteractableSaveData::unlocked)
        .Field("c", &InteractableSaveData::completed);
}

void LevelSave::MilestoneSaveData::Describe(engine::Type<MilestoneSaveData>& type) {
    type.Field("i", &MilestoneSaveData::milestoneId)
        .Field("cA", &MilestoneSaveData::currentAmount)
        .Field("tA", &MilestoneSaveData::targetAmount)
        .Field("u", &MilestoneSaveData::unlocked)
        .Field("c", &MilestoneSaveData::completed);
}

void LevelSave::PitStopSaveData::Describe(engine::Type<PitStopSaveData>& type) {
    type.Field("i", &PitStopSaveData::pitstopId).Field("cI", &PitStopSaveData::currentProgressionCarIndex);
}

void LevelSave::StorageResourceData::Describe(engine::Type<StorageResourceData>& type) {
    type.Field("t", &StorageResourceData::type)
        .Field("a", &StorageResourceData::amount)
        .Field("rV", &StorageResourceData::resourceValue);
}

void LevelSave::StorageSaveData::Describe(engine::Type<StorageSaveData>& type) {
    type.Field("i", &StorageSaveData::levelElementIndex).Field("sR", &StorageSaveData::resources);
}

void LevelSave::RewardedPileSaveData::Describe(engine::Type<RewardedPileSaveData>& type) {
    type.Field("i", &RewardedPileSaveData::pitstopId)
        .Field("o", &RewardedPileSaveData::offerType)
        .Field("sR", &RewardedPileSaveData::resources);
}

void LevelSave::ZoneUpgradeSaveData::Describe(engine::Type<ZoneUpgradeSaveData>& type) {
    type.Field("z", &ZoneUpgradeSaveData::zone)
        .Field("ul", &ZoneUpgradeSaveData::upgradeLevel)
        .Field("uv", &ZoneUpgradeSaveData::upgradeVariant);
}

void LevelSave::CookSaveData::Describe(engine::Type<CookSaveData>& type) {
    type.Field("i", &CookSaveData::levelElementIndex).Field("n", &CookSaveData::numberOfPreparedResources);
}

void LevelSave::Describe(engine::Type<LevelSave>& type) {
    // At this level "c" is the list of constructions, while within one construction "c" is its
    // completed flag.
    type.Field("c", &LevelSave::constructions)
        .Field("i", &LevelSave::interactables)
        .Field("m", &LevelSave::milestones)
        .Field("p", &LevelSave::pitStops)
        .Field("s", &LevelSave::storages)
        .Field("w", &LevelSave::workerUpgrades)
        .Field("z", &LevelSave::zoneUpgrades)
        .Field("ck", &LevelSave::cooks)
        .Field("rp", &LevelSave::rewardedPiles)
        .Field("highestConstructionRewardedAmount", &LevelSave::highestConstructionRewardedAmount);
}

LevelSave::ConstructionSaveData& LevelSave::GetConstructionSaveData(int levelElementIndex) {
    // A change made directly through the returned reference is not marked. The setters below do
    // that.
    return FindOrCreate(constructions, levelElementIndex);
}

void LevelSave::UnlockConstruction(int levelElementIndex, bool save) {
    SetOnce(GetConstructionSaveData(levelElementIndex).unlocked, save);
}

void LevelSave::CompleteConstruction(int levelElementIndex, bool save) {
    SetOnce(GetConstructionSaveData(levelElementIndex).completed, save);
}

void LevelSave::SetConstructionData(int levelElementIndex, int stage, std::span<const RequiredResource> counters,
                                    bool save) {
    SetProgress(GetConstructionSaveData(levelElementIndex), stage, counters, save);
}

LevelSave::WorkerUpgradesSaveData& LevelSave::GetWorkerUpgradesSaveData(int levelElementIndex) {
    return FindOrCreate(workerUpgrades, levelElementIndex);
}

void LevelSave::UnlockWorkerUpgrades(int levelElementIndex, bool save) {
    SetOnce(GetWorkerUpgradesSaveData(levelElementIndex).unlocked, save);
}

void LevelSave::CompleteWorkerUpgrades(int levelElementIndex, bool save) {
    SetOnce(GetWorkerUpgradesSaveData(levelElementIndex).completed, save);
}

void LevelSave::SetWorkerUpgradesData(int levelElementIndex, int stage, std::span<const RequiredResource> counters,
                                      bool save) {
    // Worker upgrades share the progress code of constructions but have their own list, so index 4
    // may stand for one of each.
    SetProgress(GetWorkerUpgradesSaveData(levelElementIndex), stage, counters, save);
}

LevelSave::InteractableSaveData& LevelSave::GetInteractableSaveData(int levelElementIndex) {
    return FindOrCreate(interactables, levelElementIndex);
}

void LevelSave::UnlockInteractable(int levelElementIndex, bool save) {
    SetOnce(GetInteractableSaveData(levelElementIndex).unlocked, save);
}

void LevelSave::SetInteractableCompletedState(int levelElementIndex, bool completed, bool save) {
    InteractableSaveData& record = GetInteractableSaveData(levelElementIndex);
    // This flag can also go back to false, which `SetOnce` does not allow. Only a repeated true is
    // skipped here; false is marked each time it is set.
    if (record.completed && completed) return;
    record.completed = completed;
    Changed(save);
}

LevelSave::MilestoneSaveData& LevelSave::GetMilestoneSaveData(const std::string& id) {
    return FindOrCreate(milestones, id);
}

void LevelSave::SetMilestoneSaveData(const std::string& id, int currentAmount, int targetAmount, bool save) {
    // For a new id with `save` the level is written twice, first with the empty record and then
    // with the amounts. The unlocked and completed flags are left as they are.
    MilestoneSaveData& record = GetMilestoneSaveData(id);
    record.currentAmount = currentAmount;
    record.targetAmount = targetAmount;
    Changed(save);
}

void LevelSave::UnlockMilestone(const std::string& id, bool save) {
    SetOnce(GetMilestoneSaveData(id).unlocked, save);
}

void LevelSave::CompleteMilestone(const std::string& id, bool save) {
    MilestoneSaveData& record = GetMilestoneSaveData(id);
    // Told at each call, even when the record was already complete, as happens when a milestone
    // completes again at a load. The record itself is changed only the first time.
    StartTutorial::OnMilestoneReached(id);
    SetOnce(record.completed, save);
}

LevelSave::PitStopSaveData& LevelSave::GetPitStopSaveData(int id) {
    return FindOrCreate(pitStops, id);
}

void LevelSave::SetPitStopSaveData(int id, int currentCarIndex, bool save) {
    GetPitStopSaveData(id).currentProgressionCarIndex = currentCarIndex;
    Changed(save);
}

LevelSave::StorageSaveData& LevelSave::GetStorageSaveData(int levelElementIndex) {
    return FindOrCreate(storages, levelElementIndex);
}

void LevelSave::SetStorageSaveData(int levelElementIndex, std::vector<StorageResourceData> resources, bool save) {
    // Replaces the whole stock, so the caller passes all that the storage holds, not just the
    // difference.
    GetStorageSaveData(levelElementIndex).resources = std::move(resources);
    Changed(save);
}

std::vector<LevelSave::StorageResourceData> LevelSave::GetRewardedPile(int pitstopId, int offerType) const {
    const auto pile = std::ranges::find_if(rewardedPiles, [&](const RewardedPileSaveData& record) {
        return record.pitstopId == pitstopId && record.offerType == offerType;
    });
    // An empty result means that there is no pile, as `SetRewardedPile` stores no empty ones.
    // Asking creates nothing, and the caller gets a copy.
    return pile == rewardedPiles.end() ? std::vector<StorageResourceData>() : pile->resources;
}

void LevelSave::SetRewardedPile(int pitstopId, int offerType, std::vector<StorageResourceData> resources, bool save) {
    const auto isThatPile = [&](const RewardedPileSaveData& record) {
        return record.pitstopId == pitstopId && record.offerType == offerType;
    };
    // The old pile is removed before a new one is added, so a pair of pitstop and offer type set
    // here has at most one.
    const bool hadOne = std::erase_if(rewardedPiles, isThatPile) > 0;
    // Emptying pile (2, 1) removes it and marks the level. Emptying it again finds nothing and
    // stops here without a write.
    if (!hadOne && resources.empty()) return;
    if (!resources.empty()) rewardedPiles.push_back({pitstopId, offerType, std::move(resources)});
    Changed(save);
}

LevelSave::CookSaveData& LevelSave::GetCookSaveData(int levelElementIndex) {
    return FindOrCreate(cooks, levelElementIndex);
}

void LevelSave::SetCookSaveData(int levelElementIndex, int numberOfPreparedResources, bool save) {
    GetCookSaveData(levelElementIndex).numberOfPreparedResources = numberOfPreparedResources;
    Changed(save);
}

void LevelSave::RemoveCookSaveData(int levelElementIndex) {
    // Writes only when there was a record. A reference taken earlier from `GetCookSaveData` for
    // this index is no longer valid.
    if (cooks.Remove(levelElementIndex)) Changed(true);
}

void LevelSave::SaveZoneUpgrade(ZoneType zoneType, int upgradeLevel, int upgradeVariant) {
    // Added without a look for an earlier record of the same zone and level. Lookups return the
    // first of such a pair, so a repeated call would not change the variant they give.
    zoneUpgrades.push_back({zoneType, upgradeLevel, upgradeVariant});
    Changed(true);
}

bool LevelSave::ZoneUpgradeSaveExist(ZoneType zone, int level) const {
    return std::ranges::any_of(zoneUpgrades, IsUpgrade(zone, level));
}

std::optional<LevelSave::ZoneUpgradeSaveData> LevelSave::GetZoneUpgradeSaveData(ZoneType zone, int level) {
    // A given level is only looked up, and may give nothing. `highestLevel` is a special request
    // that always gives a record.
    if (level != highestLevel) {
        const auto found = std::ranges::find_if(zoneUpgrades, IsUpgrade(zone, level));
        return found == zoneUpgrades.end() ? std::nullopt : std::optional(*found);
    }
    std::optional<ZoneUpgradeSaveData> highest;
    for (const ZoneUpgradeSaveData& record : zoneUpgrades) {
        // Records are in order of purchase, not of level, so all are compared: levels 1, 3 and 2
        // give 3. Of two with the same level the earlier stays.
        if (record.zone == zone && (!highest || record.upgradeLevel > highest->upgradeLevel)) highest = record;
    }
    // A zone without upgrades gets a record with the default level and variant, which stays in the
    // list. The caller receives a copy, so changes to it do not reach the save.
    return highest ? *highest : zoneUpgrades.emplace_back(ZoneUpgradeSaveData{.zone = zone});
}
