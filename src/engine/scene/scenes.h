#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"

namespace engine {

/// The objects that were loaded from one file, and what has been made among them since.
class Scene final : public Entity {
public:
    explicit Scene(std::string name, bool holdsTemplates = false)
        : name(std::move(name)), holdsTemplates(holdsTemplates) {}

    /// Its content path, as in "scenes/boot".
    const std::string& Name() const { return name; }
    std::vector<Ref<SceneObject>> Roots() const;
    /// Makes `object` one of its roots.
    void Adopt(SceneObject& object);

private:
    friend class SceneObject;
    friend class Lifecycle;

    std::string name;
    bool holdsTemplates;
    std::vector<std::unique_ptr<SceneObject>> roots;
};

/// A load or unload that has been asked for. It is carried out at the start of the next frame.
class SceneOperation {
public:
    SceneOperation() = default;
    explicit SceneOperation(std::shared_ptr<const bool> done) : done(std::move(done)) {}

    /// After a load, every object has been created and enabled. One that failed is logged and counts as done.
    bool IsDone() const { return !done || *done; }
    float Progress() const { return IsDone() ? 1.f : 0.f; }

private:
    std::shared_ptr<const bool> done;
};

namespace Scenes {

/// Replaces every scene; persistent objects survive. Throws `ContentError` at once when there is no such file.
SceneOperation Load(std::string name);
SceneOperation LoadAdditive(std::string name);
SceneOperation Unload(std::string name);

/// Empty when it is not loaded.
Ref<Scene> Find(std::string_view name);
/// Where new root objects go. While a scene is being loaded they go into that one.
Scene& Active();
void SetActive(Scene& scene);
/// Makes `object` a root that, with its children, survives every load.
void MakePersistent(SceneObject& object);

/// The roots of every loaded scene in the order of loading, then the persistent ones.
std::vector<Ref<SceneObject>> Roots();
/// By the path that `SceneObject::Path` gives, active or not.
Ref<SceneObject> FindObject(std::string_view path);
int ObjectCount();

/// For the frame loop and loaders.
void CarryOutRequests();
Scene& Receiving();
void UnloadEverything();

}  // namespace Scenes

/// Walks every scene, in hierarchy order: for a question asked each frame, `InWorld` costs next to nothing.
template <class T>
std::vector<Ref<T>> FindAll(Inactive inactive = Inactive::Skip) {
    std::vector<Ref<T>> found;
    for (const Ref<SceneObject>& root : Scenes::Roots()) {
        if (!root->IsActive() && inactive == Inactive::Skip) continue;
        for (const Ref<T>& component : root->GetComponentsInChildren<T>(inactive)) found.push_back(component);
    }
    return found;
}

/// Whether a walk of every scene, as `FindAll` makes it, meets `a` before `b`: for a caller of `InWorld` that settles
/// a tie as a search would have. It climbs to the roots of both, so keep it for ties.
bool FoundBefore(const Component& a, const Component& b);

template <class T>
Ref<T> FindFirst(Inactive inactive = Inactive::Skip) {
    for (const Ref<SceneObject>& root : Scenes::Roots()) {
        if (!root->IsActive() && inactive == Inactive::Skip) continue;
        if (const Ref<T> found = root->GetComponentInChildren<T>(inactive)) return found;
    }
    return {};
}

}  // namespace engine
