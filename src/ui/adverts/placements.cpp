/*
 * Builds the placement names and sends the events by which rewarded offers are told apart.
 */
#include "ui/adverts/placements.h"

#include <algorithm>
#include <cctype>

#include <fmt/format.h>

#include "engine/data/enum_names.h"
#include "sdk/quorlent.h"
#include "state/level/level_manager.h"
#include "state/save/game_data_manager.h"

namespace Placements {

std::string InZone(std::string_view placement, ZoneType zone) {
    std::string name(engine::NameOf(zone));
    // Taken as unsigned char because tolower is undefined for negative values, which a plain char
    // can hold.
    std::ranges::transform(name, name.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return fmt::format("{}_lvl{}_{}", placement, Levels::LevelManager::I()->LevelIndex(), name);
}

std::string WithAmount(std::string_view placement, int amount) {
    // "ad_rewarded_cook" with 50 gives "ad_rewarded_cook_amount50".
    return fmt::format("{}_amount{}", placement, amount);
}

void Report(const std::string& eventName) {
    // The stored index counts from 0, so the first garage is sent as 1.
    Quorlent::SendEvent(eventName, GameDataManager::I()->Profile().currentLevelIndex + 1, 0, "");
}

}  // namespace Placements
