/*
 * Finds content files by path, parses each on its first `Get` and keeps the result for later
 * calls. Provided texts are held by file name with the extension and win over the folder, while
 * parsed files are held by path without it. `ReadText` leaves no trace, so `WasRead` tells only of
 * files that `Get` has parsed.
 */
#include "engine/data/content_files.h"

#include <fstream>
#include <set>

#include <fmt/core.h>

#include "engine/scene/per_run.h"

namespace engine {
namespace {

constexpr std::string_view Extension = ".jsonc";

std::string FileOf(std::string_view path) {
    return std::string(path).append(Extension);
}

/// Values point at their file's name, and may be kept for as long as the process lives.
const std::string& Intern(std::string file) {
    // A set never moves its elements, so the returned reference stays valid as more names come in.
    static std::set<std::string> names;
    return *names.insert(std::move(file)).first;
}

}  // namespace

ContentFiles& ContentFiles::Shared() {
    static PerRun<ContentFiles> files;
    return *files;
}

void ContentFiles::Provide(std::string path, std::string text) {
    // The next `Get` parses the new text. References that `Get` gave out for this path end here.
    parsed.erase(path);
    provided[FileOf(path)] = std::move(text);
}

bool ContentFiles::Exists(std::string_view path) const {
    // With an error code, a path that cannot be examined counts as missing instead of throwing.
    std::error_code unreadable;
    return WasRead(path) || provided.contains(FileOf(path)) ||
           std::filesystem::is_regular_file(folder / FileOf(path), unreadable);
}

const Json& ContentFiles::Get(std::string_view path, const Json& usedAt) {
    if (const auto known = parsed.find(path); known != parsed.end()) return known->second;
    const auto text = ReadText(FileOf(path));
    if (!text) usedAt.Fail(fmt::format("there is no file {}", FileOf(path)));
    Json document = Json::ParseContent(*text, Intern(FileOf(path)));
    if (!document.IsObject()) document.Fail("a content file holds one record");
    // Stored only after both checks, so a file that failed is tried again on the next call.
    // References to other entries survive the insertion.
    return parsed.emplace(path, std::move(document)).first->second;
}

std::optional<std::string> ContentFiles::ReadText(std::string_view file) const {
    if (const auto text = provided.find(file); text != provided.end()) return text->second;
    std::error_code unreadable;
    if (!std::filesystem::is_regular_file(folder / file, unreadable)) return {};
    std::ifstream stream(folder / file, std::ios::binary);
    if (!stream) return {};
    return std::string(std::istreambuf_iterator<char>(stream), {});
}

std::vector<std::string> ContentFiles::AllPaths() const {
    std::set<std::string> paths;
    const auto add = [&paths](std::filesystem::path file) {
        // "items/tire.jsonc" becomes "items/tire", with forward slashes on every platform. A file
        // that is both provided and in the folder is listed once.
        if (file.extension() == Extension) paths.insert(file.replace_extension().generic_string());
    };
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        add(entry.path().lexically_relative(folder));
    for (const auto& [file, text] : provided) add(file);
    return {paths.begin(), paths.end()};
}

}  // namespace engine
