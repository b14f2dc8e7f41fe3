#pragma once
#include "engine/scene/component.h"

namespace TransformExt {

/// The last child goes first; at the end of the frame unless `immediate`.
void DestroyChildren(engine::SceneObject& parent, bool immediate = false);

}  // namespace TransformExt

namespace ObjectExt {

/// The object itself, or a component's object. Empty for anything else.
engine::Ref<engine::SceneObject> GetTransform(engine::Ref<engine::Entity> entity);

}  // namespace ObjectExt

namespace SceneObjectExt {

/// For parts that content may leave out: does nothing when there is no such object.
inline void TrySetActive(engine::Ref<engine::SceneObject> object, bool active) {
    if (object) object->SetActive(active);
}

}  // namespace SceneObjectExt
