/*
 * Registers the private fields of `ResourceAmount` by name, which is how its icons and colours can
 * be filled, as the class has no setters.
 */
#include "world/resources/resource_amount.h"

#include "engine/data/type.h"

void ResourceAmount::Describe(engine::Type<ResourceAmount>& type) {
    type.Field("data", &ResourceAmount::data)
        .Field("amount", &ResourceAmount::amount)
        .Field("customIcon", &ResourceAmount::customIcon)
        .Field("customBackground", &ResourceAmount::customBackground)
        .Field("iconBackgroundColor", &ResourceAmount::iconBackgroundColor)
        .Field("iconGlowColor", &ResourceAmount::iconGlowColor);
}
