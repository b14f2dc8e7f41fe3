#pragma once
#include <vector>

#include "engine/data/asset.h"
#include "world/items/flight_settings.h"
#include "world/resources/resource_type.h"

/// How much a pawn carries, and how briskly it takes and gives. The cooldowns are in seconds.
struct StackInventorySettings {
    static void Describe(engine::Type<StackInventorySettings>& type);

    float carryWeight = 5;
    float pickupCooldown = 0.1f;
    JumpAnimationSettings pickupSettings;
    std::vector<ResourceType> unpickableResourceTypes;
    float consumeCooldown = 0.1f;
    engine::Asset<ResourceAnimationData> consumeSettings;
    float depositCooldown = 0.1f;
    JumpAnimationSettings depositSettings;
};
