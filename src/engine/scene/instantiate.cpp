/*
 * Copies a scene object with its whole subtree, or the object that holds a given component, and
 * brings the copy to life. The shape comes first, as dormant objects and components recorded in
 * `remap`, and the fields follow once everything they may refer to exists. Hooks run only at the
 * end, in `Admit`, when fields and placement are set.
 */
#include <array>

#include "engine/data/type_info.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/scenes.h"

namespace engine {
namespace {

/// Makes all the objects and components first, so that fields can then point at any of them.
class Copier {
public:
    Copier(const SceneObject& original, const Placement& placement)
        : root(CopyShape(original, placement.parent ? placement.parent->GetScene() : Scenes::Receiving(),
                         placement.parent.Get())) {
        // The cast to void gives the address of the complete object, whichever base it is held by.
        for (const auto& [from, to] : components)
            from->GetType().Copy(dynamic_cast<const void*>(from), dynamic_cast<void*>(to), remap);
        if (placement.position) root.SetPosition(*placement.position);
        if (placement.rotation) root.SetRotation(*placement.rotation);
    }

    template <class T>
    T& Admit(const T& original) {
        T& copy = static_cast<T&>(*remap.Find(original.GetHandle()));
        Lifecycle::Admit(std::array{Ref<SceneObject>(root)});
        return copy;
    }

private:
    SceneObject& CopyShape(const SceneObject& original, Scene& scene, SceneObject* parent) {
        // Taken before the copy is made: the parent may be `original` itself, and the copy would
        // then turn up among the children to copy, without end.
        const auto children = original.Children();
        SceneObject& copy = SceneObject::CreateDormant(original.Name(), scene, parent, original.IsActiveSelf());
        copy.SetTag(original.Tag());
        copy.SetLayer(original.GetLayer());
        copy.SetLocalPose(original.LocalPosition(), original.LocalRotation(), original.LocalScale());
        remap.Add(original, copy);
        for (const auto& component : original.Components()) {
            Component& added = copy.AddDormant(component->GetType());
            remap.Add(*component, added);
            components.emplace_back(component.get(), &added);
        }
        for (const auto& child : children) CopyShape(*child, scene, &copy);
        return copy;
    }

    // `remap` and `components` must stay declared before `root`: members are initialised in this
    // order, and the initialiser of `root` runs `CopyShape`, which fills both.
    Remap remap;
    std::vector<std::pair<const Component*, Component*>> components;
    SceneObject& root;
};

void CheckCopy(const SceneObject& original, const Placement& placement) {
    if (!original.IsAlive()) DeadReference::Throw("SceneObject", true);
    if (placement.parent && placement.parent.Get() != &original && placement.parent->IsChildOf(original)) {
        throw std::invalid_argument(original.Path() + " cannot be copied into one of its own descendants");
    }
}

}  // namespace

Ref<SceneObject> Instantiate(const SceneObject& original, const Placement& placement) {
    CheckCopy(original, placement);
    return Copier(original, placement).Admit(original);
}

Component& InstantiateComponent(const Component& original, const Placement& placement) {
    CheckCopy(original.Object(), placement);
    return Copier(original.Object(), placement).Admit(original);
}

}  // namespace engine
