#pragma once
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/data/json.h"

namespace engine {

/// The parsed files of the content folder, by their path without the extension.
class ContentFiles {
public:
    static ContentFiles& Shared();

    void SetFolder(std::filesystem::path newFolder) { folder = std::move(newFolder); }
    const std::filesystem::path& Folder() const { return folder; }
    void Provide(std::string path, std::string text);

    bool Exists(std::string_view path) const;
    /// `usedAt` is blamed when there is no such file.
    const Json& Get(std::string_view path, const Json& usedAt = {});
    bool WasRead(std::string_view path) const { return parsed.contains(path); }
    std::optional<std::string> ReadText(std::string_view file) const;
    /// Sorted.
    std::vector<std::string> AllPaths() const;

private:
    std::filesystem::path folder;
    std::map<std::string, std::string, std::less<>> provided;
    std::map<std::string, Json, std::less<>> parsed;
};

}  // namespace engine
