#include "state/boot/scene_index.h"

#include <array>

namespace Core::SceneManagement {

std::string ScenePath(SceneIndex scene) {
    static constexpr std::array names{"boot",
                                      "garage_1",
                                      "garage_2",
                                      "garage_3",
                                      "garage_4",
                                      "garage_5",
                                      "garage_1_new",
                                      "garage_1_new_layout",
                                      "garage_1_backyard"};
    return std::string("scenes/") + names.at(static_cast<std::size_t>(scene));
}

}  // namespace Core::SceneManagement
