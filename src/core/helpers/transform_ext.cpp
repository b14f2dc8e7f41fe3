/*
 * Destroys the children of a scene object, and finds the scene object behind an entity reference.
 */
#include "core/helpers/transform_ext.h"

#include <ranges>

void TransformExt::DestroyChildren(engine::SceneObject& parent, bool immediate) {
    const auto children = parent.Children();
    for (const auto& child : std::views::reverse(children)) {
        // An empty entry has to be skipped, since both calls below dereference it.
        if (!child) continue;
        if (immediate) {
            engine::DestroyNow(*child);
        } else {
            engine::Destroy(*child);
        }
    }
}

engine::Ref<engine::SceneObject> ObjectExt::GetTransform(engine::Ref<engine::Entity> entity) {
    // A component is tried first; for anything else the result of the second cast stands, empty or
    // not.
    if (const auto component = entity.As<engine::Component>()) return component->Object();
    return entity.As<engine::SceneObject>();
}
