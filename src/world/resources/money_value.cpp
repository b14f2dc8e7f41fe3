/*
 * Prices an item by the current level's override for its type, even one of 0, or else by its kind.
 */
#include "world/resources/money_value.h"

#include "state/level/level.h"
#include "state/level/level_manager.h"
#include "world/resources/resource_data.h"

int MoneyValueInLevel(const ResourceData& kind) {
    const auto* remote = Levels::LevelManager::I()->CurrentLevel()->Overrides().GetResourceOverrideByType(kind.Type());
    return remote ? remote->moneyValue : kind.MoneyValue();
}
