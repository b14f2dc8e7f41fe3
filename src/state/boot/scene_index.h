#pragma once
#include <string>
#include <vector>

namespace Core::SceneManagement {

enum class SceneIndex : int {
    Loading,
    Level1,
    Level2,
    Level3,
    Level4,
    Level5,
    Level1_New,
    Level1_NewLayout,
    Level1_Backyard,
};

/// Its content path, as in "scenes/garage_1".
std::string ScenePath(SceneIndex scene);
/// Of every index, whether or not its file exists.
std::vector<std::string> AllScenePaths();

}  // namespace Core::SceneManagement
