#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/data/assembly.h"
#include "engine/scene/scenes.h"

namespace engine {

/// The assets and templates that this run has loaded. Each is made once, when it is first named.
class ContentLibrary {
public:
    static ContentLibrary& Shared();

    std::shared_ptr<const void> Asset(const Json& pathOrRecord, const TypeInfo& type);
    std::string PathOf(const void* asset) const;
    SceneObject& Template(const Json& path);
    void BuildScene(Scene& scene);

    const Json* FindColor(std::string_view name);
    bool HasLayer(std::string_view name);

    /// Sees the components of each scene and template once they have been read.
    std::function<void(const std::vector<Assembly::Part>& parts)> inspect;

private:
    struct LoadedAsset {
        const TypeInfo* type;
        std::shared_ptr<void> record;
    };

    LoadedAsset& LoadAsset(const std::string& key, const Json& pathOrRecord, const TypeInfo& base);
    void Finish(Assembly& assembly) const;

    /// By path; one that is written in place by its text, so that equal ones are shared too.
    std::map<std::string, LoadedAsset> assets;
    std::map<const void*, std::string> assetPaths;
    Scene templateScene{"templates", true};
    std::map<std::string, Ref<SceneObject>> templates;
};

}  // namespace engine
