#pragma once
#include <vector>

#include "engine/scene/component.h"

class Client;
struct ColorCollectionData;
struct ConstructionsSettings;
class ResourceData;
struct StackInventorySettings;
enum class ResourceType : int;
namespace Data {
struct LevelProgressionData;
}

/// The design data that all levels share: `Core::AssetManager::I()->Config()`.
struct GameConfig {
    static void Describe(engine::Type<GameConfig>& type);

    /// Empty for a kind that has no record.
    engine::Asset<ResourceData> GetResourceDataByType(ResourceType type) const;
    /// The one that the remote configuration picks, or the nearest there is. Empty when the list is.
    engine::Asset<StackInventorySettings> GetPlayerStackInventorySettings() const;

    engine::Asset<ConstructionsSettings> constructions;
    std::vector<engine::Asset<StackInventorySettings>> playerStackInventorySettings;
    engine::Ref<Client> clientTemplate;  ///< For the cars that name none of their own.
    engine::Asset<ColorCollectionData> carColorCollection;
    std::vector<engine::Asset<ResourceData>> resourceDatas;
    engine::Asset<Data::LevelProgressionData> progressionData;
};
