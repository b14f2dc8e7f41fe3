/*
 * Turns scene indices into content paths through a table of file names.
 */
#include "state/boot/scene_index.h"

#include <array>

namespace Core::SceneManagement {

namespace {

// Must stay in the order of SceneIndex, whose values are the positions here: Level1_New is 6 and
// gives "garage_1_new".
constexpr std::array names{"boot",
                           "garage_1",
                           "garage_2",
                           "garage_3",
                           "garage_4",
                           "garage_5",
                           "garage_1_new",
                           "garage_1_new_layout",
                           "garage_1_backyard"};

}  // namespace

std::string ScenePath(SceneIndex scene) {
    // at() throws for an index outside the table, a negative one included.
    return std::string("scenes/") + names.at(static_cast<std::size_t>(scene));
}

std::vector<std::string> AllScenePaths() {
    std::vector<std::string> paths;
    for (std::size_t index = 0; index < names.size(); ++index)
        paths.push_back(ScenePath(static_cast<SceneIndex>(index)));
    return paths;
}

}  // namespace Core::SceneManagement
