#pragma once
#include <filesystem>

namespace engine {

/// Where the running program lies.
std::filesystem::path ProgramFolder();
/// `share/garage/content` beside an installed game; in a build folder, a link to the source tree's `content`.
std::filesystem::path DefaultContentFolder();

}  // namespace engine
