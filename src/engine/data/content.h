#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/data/type_info.h"
#include "engine/scene/component.h"

namespace engine {

class Scene;

/// One line that names the file, the place in it and what is wrong.
using ContentError = DataError;

/// The text files that the game is made of (docs/content.md). A path has no extension: "items/tire".
/// Each file is read once in a run. Everything here throws `ContentError`.
namespace Content {

void SetFolder(std::filesystem::path folder);
const std::filesystem::path& Folder();
/// Makes `text` the file at `path` for this run, in front of the folder's.
void Provide(std::string path, std::string text);
bool Exists(std::string_view path);
/// Any file as it stands; here `file` has its extension, if any.
std::optional<std::string> ReadText(std::string_view file);

std::shared_ptr<const void> LoadAsset(std::string_view path, const TypeInfo& type);
/// Needs type.h.
template <class T>
Asset<T> Load(std::string_view path) {
    return Asset<T>(std::static_pointer_cast<const T>(LoadAsset(path, TypeOf<T>())));
}
/// Empty for an asset that has no file.
std::string PathOf(const void* asset);

/// To read or to `Instantiate`.
const SceneObject& Template(std::string_view path);
/// For `Scenes`: fills `scene` with linked, dormant objects.
void BuildScene(Scene& scene);

/// What a player of the shipped game can meet.
struct Shipping {
    /// The scenes and templates that the game opens by name. What they hold, use or name counts as placed.
    std::vector<std::string> roots;
    /// Component types that no player meets, by name, each with the reason.
    std::vector<std::pair<std::string, std::string>> unmet;
};

struct Report {
    std::vector<std::string> errors;
    /// Concrete component types that the roots do not reach, that code does not add and that are not listed as unmet.
    std::vector<std::string> unplaced;
};
/// Loads every file, without running a hook, and runs the types' checks.
Report Check(const Shipping& shipping = {});

}  // namespace Content
}  // namespace engine
