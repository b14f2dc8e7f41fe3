/*
 * Registers the shared design data and picks records from it, by resource kind or by a remotely
 * configured index.
 */
#include "state/config/game_config.h"

#include <algorithm>

#include "engine/data/type.h"
#include "pawns/clients/client.h"
#include "pawns/inventory/stack_inventory_settings.h"
#include "sdk/quorlent.h"
#include "state/config/feature_data.h"
#include "state/level/level_data.h"
#include "world/construction/constructions_settings.h"
#include "world/resources/resource_data.h"

void GameConfig::Describe(engine::Type<GameConfig>& type) {
    type.Field("constructions", &GameConfig::constructions)
        .Field("playerStackInventorySettings", &GameConfig::playerStackInventorySettings)
        .Field("clientTemplate", &GameConfig::clientTemplate)
        .Field("carColorCollection", &GameConfig::carColorCollection)
        .Field("resourceDatas", &GameConfig::resourceDatas)
        .Field("progressionData", &GameConfig::progressionData);
}

engine::Asset<ResourceData> GameConfig::GetResourceDataByType(ResourceType type) const {
    // Every entry is dereferenced until one matches, so the list must have no empty ones. The
    // first of two records for a kind wins.
    const auto found = std::ranges::find_if(resourceDatas, [type](const auto& data) { return data->Type() == type; });
    return found == resourceDatas.end() ? nullptr : *found;
}

engine::Asset<StackInventorySettings> GameConfig::GetPlayerStackInventorySettings() const {
    // Must come first: with an empty list, size() - 1 below would wrap round to a huge number.
    if (playerStackInventorySettings.empty()) return {};
    // Clamped at both ends. With three entries, -1 picks the first and 5 picks the last.
    const auto wanted = static_cast<std::size_t>(std::max(Quorlent::RemoteConfig().playerInventorySettingIndex, 0));
    return playerStackInventorySettings[std::min(wanted, playerStackInventorySettings.size() - 1)];
}
