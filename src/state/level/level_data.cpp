/*
 * Finds levels by the index they carry, not by their position in a list. A lookup first tries the
 * alternative that the remote configuration names and then falls back to the regular list, while
 * the existence check reads the regular list alone.
 */
#include "state/level/level_data.h"

#include <algorithm>

#include "engine/data/type.h"
#include "sdk/quorlent.h"
#include "state/config/environment_data.h"
#include "state/text.h"

namespace Data {
namespace {

// An empty asset matches no index, so a gap in a list is skipped.
auto HasIndex(int index) {
    return [index](const engine::Asset<LevelData>& level) { return level && level->levelIndex == index; };
}

}  // namespace

void LevelData::Describe(engine::Type<LevelData>& type) {
    type.Field("levelIndex", &LevelData::levelIndex)
        .Field("sceneIndex", &LevelData::sceneIndex)
        .Field("levelName", &LevelData::levelName)
        .Field("environment", &LevelData::environment);
}

void LevelProgressionData::Describe(engine::Type<LevelProgressionData>& type) {
    type.Field("levelDatas", &LevelProgressionData::levelDatas)
        .Field("alternativeLevels", &LevelProgressionData::alternativeLevels);
}

engine::Asset<LevelData> LevelProgressionData::GetLevelDataByIndex(int index) const {
    const std::string& key = Quorlent::RemoteConfig().levelSequenceIndex;
    const auto alternative = IsBlank(key) ? alternativeLevels.end() : alternativeLevels.find(key);
    // The index is compared too, so an alternative made for level 3 leaves a request for level 4
    // to the regular list.
    if (alternative != alternativeLevels.end() && HasIndex(index)(alternative->second)) return alternative->second;

    const auto regular = std::ranges::find_if(levelDatas, HasIndex(index));
    return regular == levelDatas.end() ? nullptr : *regular;
}

bool LevelProgressionData::LevelByIndexExists(int index) const {
    return std::ranges::any_of(levelDatas, HasIndex(index));
}

}  // namespace Data
