/*
 * Forwards the content calls to two shared objects: the folder, existence and raw text go to
 * `ContentFiles`, while assets, templates and scenes go to `ContentLibrary`, which reads through
 * the former.
 */
#include "engine/data/content.h"

#include "engine/data/content_files.h"
#include "engine/data/content_library.h"

namespace engine::Content {

// Files that are already parsed stay as they are, so set the folder before the first read.
void SetFolder(std::filesystem::path folder) {
    ContentFiles::Shared().SetFolder(std::move(folder));
}
const std::filesystem::path& Folder() {
    return ContentFiles::Shared().Folder();
}
// Drops only the parsed file; assets and templates already made from it stay.
void Provide(std::string path, std::string text) {
    ContentFiles::Shared().Provide(std::move(path), std::move(text));
}
bool Exists(std::string_view path) {
    return ContentFiles::Shared().Exists(path);
}
std::optional<std::string> ReadText(std::string_view file) {
    return ContentFiles::Shared().ReadText(file);
}

std::shared_ptr<const void> LoadAsset(std::string_view path, const TypeInfo& type) {
    return ContentLibrary::Shared().Asset(path, type);
}
std::string PathOf(const void* asset) {
    return ContentLibrary::Shared().PathOf(asset);
}
const SceneObject& Template(std::string_view path) {
    return ContentLibrary::Shared().Template(path);
}
void BuildScene(Scene& scene) {
    ContentLibrary::Shared().BuildScene(scene);
}

}  // namespace engine::Content
