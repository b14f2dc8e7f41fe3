/*
 * Keeps the tree of scene objects: who owns whom, where each one stands and which components it
 * carries. An object is owned by the list that Siblings gives, which is its parent's children or
 * its scene's roots. Setters of the pose end in SetLocalPose, which marks the subtree stale; the
 * world matrix is computed when it is next read. Lifecycle is told of the changes and handles
 * hooks and destruction. What is made dormant waits for Lifecycle to admit or refresh it.
 */
#include "engine/scene/scene_object.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/data/type.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/scenes.h"

namespace engine {
namespace {

/// An axis that has been scaled to nothing cannot be undone, and gives 0.
Vec3 Unscale(Vec3 value, Vec3 scale) {
    // Most objects are not scaled, and a division by 1 changes nothing.
    if (scale == One) return value;
    for (int axis = 0; axis < 3; ++axis) value[axis] = scale[axis] == 0 ? 0 : value[axis] / scale[axis];
    return value;
}

// A slash separates the steps of a path, so one inside a name is replaced as well: "Bay 2/Left"
// gives "Bay_2_Left".
std::string WithoutBlanks(std::string name) {
    std::ranges::replace_if(name, [](char letter) { return letter == ' ' || letter == '/'; }, '_');
    return name;
}

}  // namespace

void SceneObject::Describe(Type<SceneObject>& type) {
    type.Action("SetActive", &SceneObject::SetActive);
}

SceneObject::~SceneObject() {
    // Within a base's destructor a component is only that base, so what it is asked then must not be kept for its
    // class.
    for (const auto& component : components) component->kind = 0;
}

SceneObject& SceneObject::Create(std::string name, Ref<SceneObject> parent) {
    SceneObject& object =
        CreateDormant(std::move(name), parent ? parent->GetScene() : Scenes::Receiving(), parent.Get(), true);
    Lifecycle::Admit(std::array{Ref<SceneObject>(object)});
    return object;
}

SceneObject& SceneObject::CreateDormant(std::string name, Scene& scene, SceneObject* parent, bool activeSelf) {
    std::unique_ptr<SceneObject> object(new SceneObject);
    object->name = std::move(name);
    object->scene = &scene;
    object->parent = parent;
    object->activeSelf = activeSelf;
    if (parent) object->layer = parent->layer;
    // The parent and the scene must be set by now, since they decide which list this is. The list
    // takes ownership, and the returned reference stays good when the list grows, as only the
    // pointers move.
    auto& siblings = object->Siblings();
    return *siblings.emplace_back(std::move(object));
}

Component& SceneObject::AddDormant(const TypeInfo& type) {
    std::unique_ptr<Component> component(static_cast<Component*>(type.Upcast(type.New(), TypeOf<Component>())));
    component->object = this;
    component->type = &type;
    component->hooks = type.OverriddenHooks();
    const Component& made = *component;
    component->kind = Component::KindOf(typeid(made));
    hasMoveWatchers |= component->hooks.poseChanged;
    hasStaleWatchers |= component->hooks.poseStale;
    hasDrawOffsetWatchers |= component->hooks.drawOffsetChanged;
    // Watchers of every move and of draw offsets mark the ancestors too, or a walk from above
    // could turn back before it got here. Stale watchers need no mark: an object that goes stale
    // passes it on to its children whatever the marks say.
    if (hasMoveWatchers) Watch(this, &SceneObject::movesWatched);
    if (hasDrawOffsetWatchers) Watch(this, &SceneObject::drawOffsetWatched);
    return *components.emplace_back(std::move(component));
}

Component& SceneObject::AddComponent(const std::type_info& type) {
    if (!IsAlive()) DeadReference::Throw("SceneObject", true);
    Component& component = AddDormant(TypeRegistry::Shared().Get(type));
    // The component is in the list by now, so its hooks can find it on the object.
    Lifecycle::Refresh(component);
    return component;
}

void SceneObject::SetLayer(Layer newLayer) {
    // Only a real change is reported, and only for this object: its children keep their layers.
    if (std::exchange(layer, newLayer) != newLayer) Lifecycle::NotifyHierarchyChanged(*this);
}

std::string SceneObject::Path() const {
    const std::string step = WithoutBlanks(name);
    // Earlier siblings with the same cleaned name are counted, so of three named "Bay" the first
    // stays "Bay" and the third becomes "Bay#3". "Bay 1" and "Bay_1" are namesakes too. Roots are
    // compared across the loaded scenes and the persistent one. A dead object or a template gets
    // no number.
    int namesakes = 0;
    if (IsAlive() && !IsTemplate()) {
        for (const auto& sibling : parent ? parent->Children() : Scenes::Roots()) {
            if (sibling.Get() == this) break;
            namesakes += WithoutBlanks(sibling->name) == step;
        }
    }
    const std::string unique = namesakes == 0 ? step : fmt::format("{}#{}", step, namesakes + 1);
    return parent ? parent->Path() + "/" + unique : unique;
}

bool SceneObject::IsTemplate() const {
    return scene->holdsTemplates;
}

void SceneObject::SetActive(bool on) {
    if (std::exchange(activeSelf, on) != on) Lifecycle::Refresh(*this);
}

void SceneObject::SetParent(Ref<SceneObject> newParent, Keep keep) {
    if (!IsAlive() || newParent.Get() == parent) return;
    // IsChildOf is true of the object itself as well, so this also refuses an object as its own
    // parent. In a ring, the walks up the parents would not end.
    if (newParent && newParent->IsChildOf(*this))
        throw std::invalid_argument(fmt::format("{} cannot be put inside itself", Path()));
    if (newParent && newParent->IsTemplate() != IsTemplate()) {
        throw std::invalid_argument(fmt::format("{} cannot move between a template and a scene", Path()));
    }

    // The world pose has to be read before the move, while the old parent still defines it.
    const Vec3 position = Position();
    const Quat rotation = Rotation();
    const Vec3 scale = WorldScale();
    MoveTo(newParent ? newParent->GetScene() : *scene, newParent.Get());
    if (keep == Keep::WorldPose) {
        // The new parent's scale is divided out: an object of world scale 2 under a parent of
        // world scale 4 gets a local scale of 0.5.
        SetLocalScale(parent ? Unscale(scale, parent->WorldScale()) : scale);
        SetPose(position, rotation);
    }
    // MoveTo has not touched the active state, so this reaches the objects that were active under
    // the old parent. Refresh comes after it, for the switches of the new ancestors.
    NotifyHierarchyChanged();
    Lifecycle::Refresh(*this);
}

// The answer follows the current parent and scene, so it can be another list as soon as one of
// them changes.
std::vector<std::unique_ptr<SceneObject>>& SceneObject::Siblings() const {
    return parent ? parent->children : scene->roots;
}

// The caller holds the only ownership from here on and must put it into a list again, or the
// object is deleted. The scene is left as it was.
std::unique_ptr<SceneObject> SceneObject::Detach() {
    auto& siblings = Siblings();
    const auto place = siblings.begin() + SiblingIndex();
    auto self = std::move(*place);
    siblings.erase(place);
    parent = nullptr;
    return self;
}

void SceneObject::MoveTo(Scene& newScene, SceneObject* newParent) {
    // Detach finds the old list through the old parent and scene, so both are replaced only
    // afterwards. From then on Siblings gives the new list.
    auto self = Detach();
    parent = newParent;
    Rehome(newScene);
    Siblings().push_back(std::move(self));
    // The new ancestors may have no marks yet, and walks that rely on them would miss the watchers
    // in this subtree.
    for (bool SceneObject::* watched : {&SceneObject::movesWatched, &SceneObject::drawOffsetWatched}) {
        if (this->*watched) Watch(parent, watched);
    }
    InvalidatePose();
}

void SceneObject::Watch(SceneObject* object, bool SceneObject::* watched) {
    // A marked object has marked ancestors, so the climb can stop at the first mark. MoveTo keeps
    // this true under a new parent.
    for (; object && !(object->*watched); object = object->parent) object->*watched = true;
}

void SceneObject::Rehome(Scene& newScene) {
    // A subtree shares one scene, so when this object is already there, its descendants are too.
    if (std::exchange(scene, &newScene) == &newScene) return;
    for (const auto& child : children) child->Rehome(newScene);
}

void SceneObject::NotifyHierarchyChanged() {
    // Nothing below an inactive object is active, so the walk can end here.
    if (!active) return;
    Lifecycle::NotifyHierarchyChanged(*this);
    for (const auto& child : children) child->NotifyHierarchyChanged();
}

std::vector<Ref<SceneObject>> SceneObject::Children() const {
    std::vector<Ref<SceneObject>> snapshot;
    snapshot.reserve(children.size());
    for (const auto& child : children) snapshot.emplace_back(*child);
    return snapshot;
}

int SceneObject::SiblingIndex() const {
    const auto& siblings = Siblings();
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<SceneObject>::get) - siblings.begin());
}

Ref<SceneObject> SceneObject::Find(std::string_view path) const {
    const auto slash = path.find('/');
    for (const auto& child : children) {
        // Names are compared as they are, without the replaced blanks and the numbers of Path. For
        // "Arm/Hand" the first child named "Arm" is asked for "Hand", and its answer is final,
        // even when it is empty.
        if (child->name == path.substr(0, slash))
            return slash == std::string_view::npos ? child.get() : child->Find(path.substr(slash + 1));
    }
    return {};
}

Ref<SceneObject> SceneObject::FindDescendant(std::string_view descendantName) const {
    // The search goes depth first: a match deep below the first child is found before the second
    // child itself.
    for (const auto& child : children) {
        if (child->name == descendantName) return child.get();
        if (const auto found = child->FindDescendant(descendantName)) return found;
    }
    return {};
}

bool SceneObject::IsChildOf(const SceneObject& ancestor) const {
    return this == &ancestor || (parent && parent->IsChildOf(ancestor));
}

void SceneObject::SetLocalPosition(Vec3 position) {
    SetLocalPose(position, localRotation, localScale);
}
void SceneObject::SetLocalRotation(Quat rotation) {
    // Products of rotations drift from unit length through rounding, as when Rotate is called
    // again and again. SetLocalPose stores what it is given, so the rotation is normalized here.
    SetLocalPose(localPosition, glm::normalize(rotation), localScale);
}
void SceneObject::SetLocalScale(Vec3 scale) {
    SetLocalPose(localPosition, localRotation, scale);
}

void SceneObject::SetLocalPose(Vec3 position, Quat rotation, Vec3 scale) {
    if (position == localPosition && rotation == localRotation && scale == localScale) return;
    localPosition = position;
    localRotation = rotation;
    localScale = scale;
    InvalidatePose();
}

Quat SceneObject::Rotation() const {
    if (poseStale) RefreshPose();
    return worldRotation;
}

Vec3 SceneObject::WorldScale() const {
    return parent ? parent->WorldScale() * localScale : localScale;
}

void SceneObject::SetPosition(Vec3 position) {
    SetLocalPosition(parent ? parent->InverseTransformPoint(position) : position);
}
void SceneObject::SetRotation(Quat rotation) {
    // The world rotation is the parent's times the local one, so the parent's is taken off on the
    // left.
    SetLocalRotation(parent ? Inverse(parent->Rotation()) * rotation : rotation);
}

void SceneObject::SetPose(Vec3 position, Quat rotation) {
    // One move, not two.
    SetLocalPose(parent ? parent->InverseTransformPoint(position) : position,
                 glm::normalize(parent ? Inverse(parent->Rotation()) * rotation : rotation), localScale);
}

void SceneObject::LookAt(Vec3 point, Vec3 up) {
    if (!Approximately(point, Position())) SetRotation(LookRotation(point - Position(), up));
}

Vec3 SceneObject::InverseTransformPoint(Vec3 point) const {
    if (parent) point = parent->InverseTransformPoint(point);
    // The recursion has undone the ancestors, outermost first; here the move, the turn and the
    // scale are undone in that order. With a position of (1, 0, 0), a scale of 2 and no turn, (5,
    // 0, 0) becomes (4, 0, 0) and then (2, 0, 0).
    return Unscale(Inverse(localRotation) * (point - localPosition), localScale);
}

Mat4 SceneObject::DrawMatrix() const {
    for (const SceneObject* object = this; object; object = object->parent) {
        // The nearest offset replaces those further up; they are not combined.
        if (object->drawOffset) return *object->drawOffset * WorldMatrix();
    }
    return WorldMatrix();
}

void SceneObject::SetDrawOffset(const std::optional<Mat4>& offset) {
    if (!offset) {
        if (!drawOffset) return;
        drawOffset.reset();
    } else if (drawOffset) {
        // An equal offset ends here, so setting the same one again wakes no watcher.
        if (*drawOffset == *offset) return;
        *drawOffset = *offset;
    } else {
        drawOffset = std::make_unique<Mat4>(*offset);
    }
    if (drawOffsetWatched) NotifyDrawOffsetChanged();
}

void SceneObject::NotifyDrawOffsetChanged() {
    if (hasDrawOffsetWatchers) Lifecycle::NotifyDrawOffsetChanged(*this);
    for (const auto& child : children) {
        if (child->drawOffsetWatched) child->NotifyDrawOffsetChanged();
    }
}

void SceneObject::InvalidatePose() {
    // What is stale already has all below it stale, and whatever below it watches for staleness has heard so. Those
    // that watch every move still hear of each.
    const bool wentStale = !std::exchange(poseStale, true);
    // Of two moves without a read between them, the first walks the subtree and the second ends
    // here, unless a watcher of every move may be below.
    if (!wentStale && !movesWatched) return;
    if (hasMoveWatchers || (hasStaleWatchers && wentStale)) Lifecycle::NotifyPoseChanged(*this, wentStale);
    for (const auto& child : children) child->InvalidatePose();
}

void SceneObject::RefreshPose() const {
    const Mat4 local = Compose(localPosition, localRotation, localScale);
    // WorldMatrix refreshes a stale parent first, so the next line can read the parent's
    // worldRotation directly. It also means that a fresh object has only fresh ancestors, which is
    // what lets InvalidatePose stop at a stale one.
    worldMatrix = parent ? parent->WorldMatrix() * local : local;
    worldRotation = parent ? parent->worldRotation * localRotation : localRotation;
    poseStale = false;
}

void Destroy(SceneObject& object, float delay) {
    Lifecycle::DestroyLater(object, delay);
}
void DestroyNow(SceneObject& object) {
    Lifecycle::DestroyNow(std::array{Ref<SceneObject>(object)});
}

}  // namespace engine
