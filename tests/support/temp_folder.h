/*
 * Makes a uniquely named directory on construction and removes it recursively on destruction;
 * copying is deleted so that two objects cannot both remove one directory.
 */
#pragma once
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

/// An empty folder that goes, with all it holds, when the test ends.
class TempFolder {
public:
    TempFolder() {
        std::string pattern = std::filesystem::temp_directory_path() / "garage-test-XXXXXX";
        // mkdtemp overwrites the X's in place, so `path` is taken from `pattern` only afterwards.
        if (!::mkdtemp(pattern.data())) throw std::runtime_error("Cannot make " + pattern);
        path = pattern;
    }
    ~TempFolder() {
        // Filesystem errors land here instead of being thrown out of the destructor.
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return path; }
    std::filesystem::path operator/(const std::filesystem::path& name) const { return path / name; }

private:
    std::filesystem::path path;
};
