#pragma once
#include <string>

#include "engine/scene/scenes.h"

namespace QuorlentSpace {

/// Puts a new `T` on an object of its own that survives every scene load.
template <class T>
T& CreateHost(std::string name) {
    engine::SceneObject& object = engine::SceneObject::Create(std::move(name));
    engine::Scenes::MakePersistent(object);
    return object.AddComponent<T>();
}

}  // namespace QuorlentSpace
