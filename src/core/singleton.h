#pragma once
#include <string>

#include "engine/scene/scenes.h"

namespace Core {

/// Base of a component `T` of which one instance is wanted. A second one destroys its own object.
template <class T>
class Singleton : public engine::Component {
public:
    /// The registered instance, else an active one from the scenes, else one on a new object.
    static engine::Ref<T> I() {
        if (!instance) instance = engine::FindFirst<T>();
        if (!instance) instance = engine::SceneObject::Create(UnqualifiedName()).template AddComponent<T>();
        return instance;
    }

protected:
    /// An override calls this first.
    void OnCreate() override {
        if (!instance) instance = static_cast<T*>(this);
        if (!IsInstance()) engine::Destroy(Object());
    }

    /// False for a duplicate that is on its way out.
    bool IsInstance() const { return instance.Get() == this; }

private:
    static std::string UnqualifiedName() {
        constexpr std::string_view name = engine::NameOfType<T>();
        return std::string(name.substr(name.rfind(':') + 1));
    }

    static inline engine::Ref<T> instance;
};

/// A singleton that survives scene loads.
template <class T>
class SingletonDontDestroy : public Singleton<T> {
protected:
    void OnCreate() override {
        Singleton<T>::OnCreate();
        if (this->IsInstance()) engine::Scenes::MakePersistent(this->Object());
    }
};

}  // namespace Core
