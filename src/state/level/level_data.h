#pragma once
#include <string>
#include <vector>

#include "core/values/serializable_dictionary.h"
#include "engine/data/asset.h"
#include "state/boot/scene_index.h"

struct LevelEnvironmentData;

namespace Data {

struct LevelData {
    static void Describe(engine::Type<LevelData>& type);

    int levelIndex = 0;  ///< What the profile and the save files know the level by.
    Core::SceneManagement::SceneIndex sceneIndex = Core::SceneManagement::SceneIndex::Loading;
    std::string levelName = "Level";  ///< Its key in the remote balance tables.
    engine::Asset<LevelEnvironmentData> environment;
};

struct LevelProgressionData {
    static void Describe(engine::Type<LevelProgressionData>& type);

    /// The alternative that the remote configuration selects, if it has this index, or else the regular level.
    /// Empty when there is neither.
    engine::Asset<LevelData> GetLevelDataByIndex(int index) const;
    /// Alternatives do not count.
    bool LevelByIndexExists(int index) const;

    std::vector<engine::Asset<LevelData>> levelDatas;  ///< In the order of play.
    /// By the remote `levelSequenceIndex`.
    Extensions::SerializableDictionary<std::string, engine::Asset<LevelData>> alternativeLevels;
};

}  // namespace Data
