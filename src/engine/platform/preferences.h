#pragma once
#include <filesystem>
#include <map>
#include <string>

#include "engine/platform/seam.h"

namespace engine {

/// A few named integers that outlive the run. Every change is written at once, through `Files`; a failure to write
/// is logged and the value holds for the rest of the run.
class Preferences : public Seam<Preferences> {
public:
    /// A missing or damaged file gives an empty store.
    explicit Preferences(std::filesystem::path file);

    /// An absent key reads 0.
    int GetInt(const std::string& key) const;
    void SetInt(const std::string& key, int value);
    void DeleteAll();

private:
    void Save() const;

    std::filesystem::path file;
    std::map<std::string, int> values;
};

}  // namespace engine
