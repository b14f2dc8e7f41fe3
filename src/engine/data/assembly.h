#pragma once
#include <unordered_map>
#include <vector>

#include "engine/data/type_info.h"
#include "engine/scene/component.h"

namespace engine {

/// Builds dormant objects from expanded content, and resolves the names in their fields.
/// All objects and components are made first, so that a field can point at any of them.
class Assembly final : public Linker {
public:
    struct Part {
        Component* component;
        const Json* fields;
    };

    /// `object` must outlive the assembly.
    SceneObject& Add(const Json& object, Scene& scene, SceneObject* parent = nullptr);
    void ReadFields();
    const std::vector<Part>& Parts() const { return parts; }

    Entity& FindEntity(const Json& path, std::string_view wanted, Fits fits) override;
    std::shared_ptr<const void> FindAsset(const Json& pathOrRecord, const TypeInfo& type) override;
    const Json* FindColor(std::string_view name) override;
    bool HasLayer(std::string_view name) override;

private:
    void ReadPose(const Json& json, SceneObject& object);
    void AddComponents(const Json& components, SceneObject& object);

    SceneObject& FindObject(const Json& path, std::string_view steps) const;
    SceneObject& FindNearest(const Json& path, SceneObject* from, std::string_view name) const;
    /// Null stands for the scene, whose children are the roots.
    std::vector<Ref<SceneObject>> ChildrenOf(const SceneObject* object) const;

    std::vector<Ref<SceneObject>> roots;
    std::vector<Part> parts;
    std::unordered_map<int, SceneObject*> anchors;
    SceneObject* holder = nullptr;  ///< Of the component being read.
};

}  // namespace engine
