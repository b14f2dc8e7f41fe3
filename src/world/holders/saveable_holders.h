#pragma once
#include <cstdint>
#include <span>
#include <vector>

#include "state/save/level_save.h"
#include "world/holders/resource_stacker.h"
#include "world/holders/resource_storage.h"

class ResourceSpawner;

/// One entry for each pair of kind and value, in order of first appearance.
std::vector<LevelSave::StorageResourceData> CountStock(std::span<const ResourceHolder::Item> stock);

/// A pile that is kept in the level's save. The record follows every change, so whoever writes the file writes the
/// true stock; the pile itself asks for a write only once it has been still for a while.
class SaveableResourceStacker : public ResourceStacker, public ISavableElement {
public:
    static void Describe(engine::Type<SaveableResourceStacker>& type);

    SaveList SavedIn() const override { return SaveList::Storages; }

    using ResourceStacker::ForceAdd;
    /// The items appear in their slots at once.
    void ForceAdd(std::span<const Item> items) override;
    void OnRefresh(bool force) override;
    void SaveStorage();

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnAdd(ResourcePickup& item) override;

    void NoteChange();

    float saveAfter = 1;  ///< Seconds, counted on a clock of whole seconds.

    bool restored = false;
    bool interaction = false;           ///< A change waits to be written.
    std::int64_t lastInteractTime = 0;  ///< Unix seconds.
};

/// A shelf that is kept in the level's save, and written on every change.
class SaveableResourceStorage : public ResourceStorage, public ISavableElement {
public:
    static void Describe(engine::Type<SaveableResourceStorage>& type);

    SaveList SavedIn() const override { return SaveList::Storages; }

    void SaveStorage();

    /// Raised once, at the start step, with the restored count: listen from `OnCreate`.
    engine::Event<int> OnSaveLoaded;

private:
    void OnStart() override;
    void OnAdd(ResourcePickup& item) override;
    void OnTake(ResourcePickup& item) override;

    engine::Ref<ResourceSpawner> resourceSpawner;  ///< Restored items count as its own when they are picked up.

    bool restored = false;
};
