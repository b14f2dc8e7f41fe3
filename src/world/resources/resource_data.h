#pragma once
#include <optional>
#include <string>

#include "engine/scene/component.h"
#include "engine/widgets/sprite.h"
#include "world/resources/resource_type.h"

class ResourcePickup;

/// The design record of one kind of resource. `GameConfig` lists them all.
class ResourceData {
public:
    static void Describe(engine::Type<ResourceData>& type);

    const std::string& Key() const { return key; }
    ResourceType Type() const { return type; }
    ResourcePickupType PickupType() const { return pickupType; }
    engine::Ref<ResourcePickup> PickupPrefab() const { return pickupPrefab; }
    /// What a kiosk or an order pays for one item, unless the level's remote balance says otherwise.
    int MoneyValue() const { return moneyValue; }
    float Weight() const { return weight; }
    bool IsTrashable() const { return isTrashable; }
    bool IsScrap() const { return isScrap; }

    const engine::Sprite& Icon() const { return icon; }
    /// Its name in the sprite sheet "LevelResources".
    const std::string& IconSpriteAsset() const { return iconSpriteAsset; }
    /// The rich text that shows its icon inside a label.
    std::string SpriteTag() const;
    const std::optional<engine::Color>& TextColor() const { return textColor; }

    engine::Vec3 LocalCarryRotation() const { return localCarryRotation; }
    /// Its y is the step from one carried item to the next.
    engine::Vec3 LocalCarryPosition() const { return localCarryPosition; }
    /// The height of the bottom item of a carried stack.
    float InitYOffset() const { return initYOffset; }
    engine::Vec3 LocalCarryScale() const { return localCarryScale; }

    /// A new loose item of this kind, unturned, that stands for `value` units.
    engine::Ref<ResourcePickup> CreateItem(engine::Vec3 position, int value = 1) const;

private:
    std::string key;
    ResourceType type = ResourceType::None;
    ResourcePickupType pickupType = ResourcePickupType::Stack;
    engine::Ref<ResourcePickup> pickupPrefab;
    int moneyValue = 1;
    float weight = 1;
    bool isTrashable = true;
    bool isScrap = false;
    engine::Sprite icon;
    std::string iconSpriteAsset;
    engine::Vec3 localCarryRotation = engine::Zero;
    engine::Vec3 localCarryPosition = engine::Zero;
    float initYOffset = 0;
    engine::Vec3 localCarryScale = engine::One;
    std::optional<engine::Color> textColor;
};
