#pragma once
#include <vector>

#include "drive/play/errands.h"
#include "world/resources/resource_type.h"

class ProcessingStation;
class ResourceCraftingStation;
class ResourceHolder;
class ResourceInteractableSpawner;
class ResourceStorage;
class ResourceTrashBin;

/// Gets items onto the player's stack, from a shelf or through whatever machines make them, and off it again.
/// Each operation runs one errand, and is false when there was none to run.
class Fetcher {
public:
    explicit Fetcher(Errands& errands);

    /// A step toward carrying `count` of that kind, or as many as fit.
    bool Fetch(ResourceType type, int count);
    /// A step toward having every carried part painted.
    bool PaintParts();
    /// What may be binned, into the nearest bin. New goods stay on the stack.
    bool EmptyStack();

private:
    bool TakeFromStock(ResourceType type, int count);
    bool Rummage(ResourceType type);
    bool Convert(ResourceType type);
    bool Craft(ResourceType type);
    /// Puts a carried item of kind `input` through the station, and waits for the result.
    bool RunThrough(ProcessingStation& station, ResourceType input);
    bool Withdraw(ResourceStorage& storage, const Errands::Done& done);

    Errands& errands;
    std::vector<engine::Ref<ResourceHolder>> holders;
    std::vector<engine::Ref<ResourceInteractableSpawner>> crates;
    std::vector<engine::Ref<ResourceCraftingStation>> benches;
    std::vector<engine::Ref<ResourceTrashBin>> bins;
};
