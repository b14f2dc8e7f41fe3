/*
 * Finds the content folder from the executable's own resolved path, so the directory the game is
 * started from does not matter.
 */
#include "engine/platform/install.h"

namespace engine {

std::filesystem::path ProgramFolder() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

std::filesystem::path DefaultContentFolder() {
    const auto linked = ProgramFolder() / "content";
    return std::filesystem::is_directory(linked) ? linked : ProgramFolder().parent_path() / "share/garage/content";
}

}  // namespace engine
