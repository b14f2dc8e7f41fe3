/*
 * Binds the design fields of a resource kind to their data names and makes two things from them:
 * the rich-text tag of its icon and a loose item in the world.
 */
#include "world/resources/resource_data.h"

#include <fmt/core.h>

#include "engine/data/type.h"
#include "world/items/resource_pickup.h"

void ResourceData::Describe(engine::Type<ResourceData>& type) {
    type.Field("key", &ResourceData::key)
        .Field("type", &ResourceData::type)
        .Field("pickupType", &ResourceData::pickupType)
        .Field("pickupPrefab", &ResourceData::pickupPrefab)
        .Field("moneyValue", &ResourceData::moneyValue)
        .Field("weight", &ResourceData::weight)
        .Field("isTrashable", &ResourceData::isTrashable)
        .Field("isScrap", &ResourceData::isScrap)
        .Field("icon", &ResourceData::icon)
        .Field("iconSpriteAsset", &ResourceData::iconSpriteAsset)
        .Field("localCarryRotation", &ResourceData::localCarryRotation)
        .Field("localCarryPosition", &ResourceData::localCarryPosition)
        .Field("initYOffset", &ResourceData::initYOffset)
        .Field("localCarryScale", &ResourceData::localCarryScale)
        .Field("textColor", &ResourceData::textColor);
}

// An `iconSpriteAsset` of "Tire" gives the sprite path "LevelResources/Tire" with index 0.
std::string ResourceData::SpriteTag() const {
    return fmt::format(R"(<sprite="LevelResources/{}" index=0>)", iconSpriteAsset);
}

// Needs `pickupPrefab` to be set. One item can stand for many units: a `value` of 25 makes a
// single pickup worth 25, not 25 pickups.
engine::Ref<ResourcePickup> ResourceData::CreateItem(engine::Vec3 position, int value) const {
    const auto item = engine::Instantiate(*pickupPrefab, {.position = position, .rotation = engine::NoRotation});
    item->SetResourceValue(value);
    return item;
}
