/*
 * Lists every member of the settings struct for the engine, each under the member's own name, so a
 * member added to the struct needs a line of its own here to be described too.
 */
#include "pawns/inventory/stack_inventory_settings.h"

#include "engine/data/type.h"

void StackInventorySettings::Describe(engine::Type<StackInventorySettings>& type) {
    using Self = StackInventorySettings;
    type.Field("carryWeight", &Self::carryWeight)
        .Field("pickupCooldown", &Self::pickupCooldown)
        .Field("pickupSettings", &Self::pickupSettings)
        .Field("unpickableResourceTypes", &Self::unpickableResourceTypes)
        .Field("consumeCooldown", &Self::consumeCooldown)
        .Field("consumeSettings", &Self::consumeSettings)
        .Field("depositCooldown", &Self::depositCooldown)
        .Field("depositSettings", &Self::depositSettings);
}
