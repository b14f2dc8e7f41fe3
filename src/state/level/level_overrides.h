#pragma once
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "sdk/config/remote_balance_tables.h"
#include "world/resources/required_resource.h"
#include "world/resources/resource_type.h"

struct ConstructionOverride {
    int elementID = 0;
    int initialUnlockStage = 0;
    std::vector<ResourceCollection> buildRequirements;  ///< One for each stage. Empty keeps the level's own.
};

struct ResourceOverride {
    ResourceType resourceType = ResourceType::None;
    int moneyValue = 0;
};

/// Times are seconds, and count only above 0.
struct ResourceStorageOverride {
    std::string objectName;  ///< Of the holder's parent.
    float accessCooldown = 0;
    float spawnInterval = 0;
};

/// What the remote configuration changes about one level's balance.
class LevelOverrides {
public:
    // Each replaces one list. An entry that makes no sense is logged and left out whole, so that half a price is never
    // asked.
    void ParseConstructionOverrides(std::span<const ConstructionRequirementData> constructionRequirements);
    void ParseResourceOverrides(std::span<const ResourceBalanceData> resourceBalanceDatas);
    void ParseResourceStorageOverrides(std::span<const ResourceStorageOverrideData> resourceStorageOverridesData);

    /// One collection for each text like "Money,150;Tire,4". Throws `std::invalid_argument` at an unknown kind or an
    /// item without a comma; an amount that is not a number is 0.
    static std::vector<ResourceCollection> ParseResourceCollections(std::span<const std::string> resourceCollections);

    // The first that matches, or null.
    const ConstructionOverride* GetConstructionOverrideByElementId(int elementId) const;
    const ResourceOverride* GetResourceOverrideByType(ResourceType type) const;
    const ResourceStorageOverride* GetResourceStorageOverrideByObjectName(std::string_view objectName) const;

private:
    std::vector<ConstructionOverride> constructionOverrides;
    std::vector<ResourceOverride> resourceOverrides;
    std::vector<ResourceStorageOverride> resourceStorageOverrides;
};
