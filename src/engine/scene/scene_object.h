#pragma once
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/math/rotation.h"
#include "engine/scene/layer.h"
#include "engine/scene/ref.h"

namespace engine {

class Component;
class Scene;
class TypeInfo;
template <class T>
class Type;

enum class Inactive { Skip, Include };
/// Which pose an object keeps when it gets a new parent.
enum class Keep { WorldPose, LocalPose };

/// A node of the hierarchy: a name, a pose, children and components. Include component.h to use it.
class SceneObject final : public Entity {
public:
    static void Describe(Type<SceneObject>& type);

    /// An empty active object under `parent`, or at the root of the scene that is being loaded or else is active.
    static SceneObject& Create(std::string name, Ref<SceneObject> parent = {});
    ~SceneObject() override;

    const std::string& Name() const { return name; }
    void SetName(std::string newName) { name = std::move(newName); }
    const std::string& Tag() const { return tag; }
    void SetTag(std::string newTag) { tag = std::move(newTag); }
    Layer GetLayer() const { return layer; }
    void SetLayer(Layer newLayer);
    /// Unique and without blanks: "Level/Bay#2/Lift".
    std::string Path() const;
    Scene& GetScene() const { return *scene; }
    /// Templates can be read and instantiated, but are never active and never found by a search.
    bool IsTemplate() const;

    /// Whether it and all its ancestors are switched on.
    bool IsActive() const { return active; }
    bool IsActiveSelf() const { return activeSelf; }
    /// The hooks of everything that this switches run inside the call.
    void SetActive(bool on);

    // Hierarchy

    Ref<SceneObject> Parent() const { return parent; }
    /// No parent makes it a root of its scene. It becomes the last of its siblings.
    void SetParent(Ref<SceneObject> newParent, Keep keep = Keep::WorldPose);
    /// A snapshot, so the loop over it may reparent and destroy.
    std::vector<Ref<SceneObject>> Children() const;
    int ChildCount() const { return static_cast<int>(children.size()); }
    /// Throws when there is no such child.
    SceneObject& Child(int index) const { return *children.at(static_cast<std::size_t>(index)); }
    int SiblingIndex() const;
    /// A descendant by its path from here ("Arm/Hand"), active or not.
    Ref<SceneObject> Find(std::string_view path) const;
    /// The first descendant of that name at any depth, active or not.
    Ref<SceneObject> FindDescendant(std::string_view descendantName) const;
    /// True for `ancestor` itself too.
    bool IsChildOf(const SceneObject& ancestor) const;

    // Pose

    Vec3 LocalPosition() const { return localPosition; }
    Quat LocalRotation() const { return localRotation; }
    Vec3 LocalScale() const { return localScale; }
    Vec3 LocalEulerAngles() const { return engine::EulerAngles(localRotation); }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalScale(Vec3 scale);
    void SetLocalEulerAngles(Vec3 degrees) { SetLocalRotation(Euler(degrees)); }
    void SetLocalPose(Vec3 position, Quat rotation, Vec3 scale);

    Vec3 Position() const { return WorldMatrix()[3]; }
    Quat Rotation() const;
    Vec3 EulerAngles() const { return engine::EulerAngles(Rotation()); }
    /// Exact unless a turned child sits under an unevenly scaled parent.
    Vec3 WorldScale() const;
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void SetPose(Vec3 position, Quat rotation);
    /// Turns about its own axes.
    void Rotate(Vec3 degrees) { SetLocalRotation(localRotation * Euler(degrees)); }
    void LookAt(Vec3 point, Vec3 up = engine::Up);

    Vec3 Forward() const { return Rotation() * engine::Forward; }
    Vec3 Right() const { return Rotation() * engine::Right; }
    Vec3 Up() const { return Rotation() * engine::Up; }
    /// Local to world and back. Points are moved, turned and scaled; directions only turned.
    Vec3 TransformPoint(Vec3 point) const { return WorldMatrix() * Vec4(point, 1); }
    Vec3 InverseTransformPoint(Vec3 point) const;
    Vec3 TransformDirection(Vec3 direction) const { return Rotation() * direction; }
    Vec3 InverseTransformDirection(Vec3 direction) const { return Inverse(Rotation()) * direction; }

    const Mat4& WorldMatrix() const {
        if (poseStale) RefreshPose();
        return worldMatrix;
    }
    /// Where to draw it: the world matrix, moved by the draw offset of the nearest object, itself or above, that has
    /// one.
    Mat4 DrawMatrix() const;
    Vec3 DrawPosition() const { return DrawMatrix()[3]; }
    /// A world-space correction that only drawing sees: physics shows a body between two steps with it.
    void SetDrawOffset(const std::optional<Mat4>& offset);

    // Components. `T` is a class, a base class or an interface; results come in hierarchy order.

    /// `OnCreate` and `OnEnable` run inside the call. `T` must be registered.
    template <class T>
    T& AddComponent() {
        return static_cast<T&>(AddComponent(typeid(T)));
    }
    std::span<const std::unique_ptr<Component>> Components() const { return components; }
    template <class T>
    Ref<T> GetComponent() const;
    template <class T>
    std::vector<Ref<T>> GetComponents() const;

    /// Both look at this object first, even when it is switched off, and then skip what is switched off below it.
    template <class T>
    Ref<T> GetComponentInChildren(Inactive inactive = Inactive::Skip) const {
        Ref<T> found = GetComponent<T>();
        for (auto child = children.begin(); !found && child != children.end(); ++child) {
            if ((*child)->IsSearched(inactive)) found = (*child)->GetComponentInChildren<T>(inactive);
        }
        return found;
    }
    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(Inactive inactive = Inactive::Skip) const {
        std::vector<Ref<T>> found;
        Collect(found, inactive);
        return found;
    }
    /// Looks at this object, then at its ancestors, active or not.
    template <class T>
    Ref<T> GetComponentInParent() const {
        const Ref<T> found = GetComponent<T>();
        return found || !parent ? found : parent->GetComponentInParent<T>();
    }

    /// For loaders: an object and a component for which no hook runs until `Lifecycle::Admit`.
    static SceneObject& CreateDormant(std::string name, Scene& scene, SceneObject* parent, bool activeSelf);
    Component& AddDormant(const TypeInfo& type);

private:
    friend class Lifecycle;
    friend class Scene;

    SceneObject() = default;

    Component& AddComponent(const std::type_info& type);
    bool IsSearched(Inactive inactive) const { return activeSelf || inactive == Inactive::Include; }
    /// Appends its own.
    template <class T>
    void Gather(std::vector<Ref<T>>& found) const;
    template <class T>
    void Collect(std::vector<Ref<T>>& found, Inactive inactive) const {
        Gather(found);
        for (const auto& child : children) {
            if (child->IsSearched(inactive)) child->Collect(found, inactive);
        }
    }

    std::vector<std::unique_ptr<SceneObject>>& Siblings() const;
    std::unique_ptr<SceneObject> Detach();
    void MoveTo(Scene& newScene, SceneObject* newParent);
    void Rehome(Scene& newScene);
    void NotifyHierarchyChanged();
    /// Its pose and all below it are stale, and whatever watches them hears of it.
    void InvalidatePose();
    void RefreshPose() const;
    void NotifyDrawOffsetChanged();
    /// It and its ancestors may have watchers of that kind below them.
    static void Watch(SceneObject* object, bool SceneObject::* watched);

    Vec3 localPosition;
    Quat localRotation = NoRotation;
    Vec3 localScale = One;
    mutable Mat4 worldMatrix{1};
    mutable Quat worldRotation = NoRotation;
    mutable bool poseStale = true;  ///< When set, it is set on every descendant too.
    bool hasMoveWatchers = false;   ///< Of every move.
    bool hasStaleWatchers = false;  ///< Of the first move since the pose was read.
    bool hasDrawOffsetWatchers = false;
    /// Whether it or anything below it may have watchers of every move, or of draw offsets. Set for good: they only
    /// save walks.
    bool movesWatched = false;
    bool drawOffsetWatched = false;

    bool activeSelf = true;
    bool active = false;
    bool dormant = true;
    bool dying = false;
    Layer layer;

    Scene* scene = nullptr;
    SceneObject* parent = nullptr;
    std::vector<std::unique_ptr<SceneObject>> children;
    std::vector<std::unique_ptr<Component>> components;
    std::unique_ptr<Mat4> drawOffset;
    std::string name;
    std::string tag;
};

/// Takes effect, children included, at the end of the frame in which `delay` seconds of game time have passed.
void Destroy(SceneObject& object, float delay = 0);
/// The hooks run and references die inside the call. The memory stays until the end of the frame.
void DestroyNow(SceneObject& object);

/// Where a copy is put. What is not given stays as the original's local pose.
struct Placement {
    Ref<SceneObject> parent = {};
    std::optional<Vec3> position = {};  ///< In the world.
    std::optional<Quat> rotation = {};  ///< In the world.
};

/// Copies a template, or an object of a scene, with its children and described fields. References and wiring that point
/// inside the original point inside the copy. `OnCreate` and `OnEnable` run inside the call, after it has been placed.
Ref<SceneObject> Instantiate(const SceneObject& original, const Placement& placement = {});
Component& InstantiateComponent(const Component& original, const Placement& placement);

/// Copies the component's whole object, and gives the copy's component.
template <std::derived_from<Component> T>
Ref<T> Instantiate(const T& original, const Placement& placement = {}) {
    return &static_cast<T&>(InstantiateComponent(original, placement));
}

}  // namespace engine
