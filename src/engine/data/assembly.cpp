/*
 * Turns JSON into a tree of dormant objects in two passes. Add makes the objects and components
 * depth first and queues each component with a pointer to its JSON. ReadFields then fills the
 * queued components, and must come after the last Add, since the paths in their fields are
 * resolved against the objects made so far. Those lookups come back through FindEntity and start
 * from the anchors, the roots or the object whose component is being read.
 */
#include "engine/data/assembly.h"

#include <charconv>

#include <fmt/core.h>

#include "engine/data/content_library.h"
#include "engine/data/expansion.h"
#include "engine/data/type.h"

namespace engine {
namespace {

constexpr auto ObjectKeys = std::to_array<std::string_view>({"name", "position", "rotation", "scale", "active", "tag",
                                                             "layer", "components", "children", Expansion::AnchorsKey});

/// "Wheel#2" is the second of that name.
struct Numbered {
    // Without a "#" the whole text is the name. The number stays 1 then, and also when no digits
    // follow the "#".
    explicit Numbered(std::string_view text) : name(text.substr(0, text.find('#'))) {
        if (name.size() < text.size())
            std::from_chars(text.data() + name.size() + 1, text.data() + text.size(), number);
    }

    /// Counts the matches that it is shown, and is true for the one that is meant.
    bool IsMeant(bool matches) { return matches && --number == 0; }

    std::string_view name;
    // IsMeant counts this down, so an instance serves one search only. For "Wheel#2" the first
    // match leaves 1 and the second reaches 0; later matches go below zero and are not taken.
    int number = 1;
};

/// Cuts the first step off `steps`.
std::string_view NextStep(std::string_view& steps) {
    const std::string_view step = steps.substr(0, steps.find('/'));
    // The last step has no slash after it, so the cut is held to the length of the text: "a/b"
    // yields "a", then "b", then is empty.
    steps.remove_prefix(std::min(step.size() + 1, steps.size()));
    return step;
}

void CollectNamed(SceneObject& object, std::string_view name, std::vector<SceneObject*>& found) {
    if (object.Name() == name) found.push_back(&object);
    for (int i = 0; i < object.ChildCount(); ++i) CollectNamed(object.Child(i), name, found);
}

}  // namespace

SceneObject& Assembly::Add(const Json& json, Scene& scene, SceneObject* parent) {
    for (const auto& [key, value] : json.Members()) {
        // All keys are checked before anything is created, so a misspelt one leaves no object
        // behind.
        if (std::ranges::count(ObjectKeys, key) == 0) value.Fail(fmt::format("an object has no field \"{}\"", key));
    }
    Reader reader{this};
    std::string name = "Object";
    bool active = true;
    std::vector<int> ownAnchors;
    ReadValue(json["name"], name, reader);
    ReadValue(json["active"], active, reader);
    ReadValue(json[Expansion::AnchorsKey], ownAnchors, reader);

    SceneObject& object = SceneObject::CreateDormant(std::move(name), scene, parent, active);
    if (!parent) roots.emplace_back(object);
    // An object can answer to several anchors. If a number comes up again, the later object takes
    // it over.
    for (const int anchor : ownAnchors) anchors[anchor] = &object;
    ReadPose(json, object);
    if (!json["tag"].IsNull()) object.SetTag(json["tag"].AsString());
    // Starts from the layer that the object already has, so that leaving out "layer" changes
    // nothing.
    Layer layer = object.GetLayer();
    ReadValue(json["layer"], layer, reader);
    object.SetLayer(layer);

    if (!json["components"].IsNull()) AddComponents(json["components"], object);
    if (!json["children"].IsNull()) {
        for (const Json& child : json["children"].Items()) Add(child, scene, &object);
    }
    return object;
}

void Assembly::ReadPose(const Json& json, SceneObject& object) {
    Reader reader{this};
    Vec3 position, scale = One;
    Quat rotation = NoRotation;
    ReadValue(json["position"], position, reader);
    ReadValue(json["rotation"], rotation, reader);
    ReadValue(json["scale"], scale, reader);
    object.SetLocalPose(position, rotation, scale);
}

void Assembly::AddComponents(const Json& components, SceneObject& object) {
    for (const auto& [key, fields] : components.Members()) {
        // A null means no component, and is skipped before its key is looked up.
        if (fields.IsNull()) continue;
        // The number only keeps the keys of one object apart: "Light#2" looks up the type "Light".
        const TypeInfo* type = TypeRegistry::Shared().Find(Numbered(key).name);
        if (!type || !type->IsComponent() || type->IsAbstract())
            fields.Fail(fmt::format("there is no component type \"{}\"", key));
        parts.push_back({&object.AddDormant(*type), &fields});
    }
}

void Assembly::ReadFields() {
    Reader reader{this};
    for (const auto& [component, fields] : parts) {
        // Paths whose anchor is unknown start at this object, so it has to be set before the
        // fields are read.
        holder = &component->Object();
        // The cast to void gives the start of the whole component, even where its Component base
        // lies at another address.
        component->GetType().Read(*fields, dynamic_cast<void*>(component), reader);
    }
    holder = nullptr;
}

Entity& Assembly::FindEntity(const Json& path, std::string_view wanted, Fits fits) {
    const std::string_view text = path.AsString();
    const auto colon = text.find(':');
    SceneObject& object = FindObject(path, text.substr(0, colon));

    // Without a colon the object itself is tried first, then its components in order, and the
    // first that fits wins. "Door:Collider#2" asks for the second component of Door that is a
    // Collider.
    if (colon == std::string_view::npos) {
        if (fits(object)) return object;
        for (const auto& component : object.Components()) {
            if (fits(*component)) return *component;
        }
    } else {
        Numbered type(text.substr(colon + 1));
        for (const auto& component : object.Components()) {
            // IsMeant comes first because it has to count each component of the type. If the one
            // that is meant does not fit, no later one takes its place.
            if (type.IsMeant(component->GetType().IsA(type.name)) && fits(*component)) return *component;
        }
    }
    path.Fail(fmt::format("\"{}\" leads to {}, which has no such {}", text, object.Path(), wanted));
}

SceneObject& Assembly::FindObject(const Json& path, std::string_view steps) const {
    if (steps.starts_with('@')) {
        Json file = steps.substr(1);
        // The new value takes the path's origin, so it still belongs to the place where the path
        // was written.
        file.origin = path.origin;
        return ContentLibrary::Shared().Template(file);
    }

    const auto anchor = anchors.find(path.origin.anchor);
    SceneObject* object = anchor == anchors.end() ? holder : anchor->second;
    if (steps.starts_with('/')) {
        // The text before the leading slash is an empty step, which is dropped here so that the
        // walk begins among the roots.
        object = nullptr;
        NextStep(steps);
    } else if (steps.starts_with('#')) {
        // Only the first step is searched for by name. In "#Arm/Hand", Hand must then be a direct
        // child of the Arm that was found.
        object = &FindNearest(path, object, NextStep(steps).substr(1));
    }

    while (!steps.empty()) {
        const std::string_view step = NextStep(steps);
        if (step == ".") continue;
        if (step == ".." && object) {
            // From a root this gives null, the top level, so "../Lamp" finds another root. At the
            // top level itself ".." is looked up as a name.
            object = object->Parent().Get();
            continue;
        }
        Numbered wanted(step);
        const auto children = ChildrenOf(object);
        const auto child = std::ranges::find_if(
            children, [&](const auto& candidate) { return wanted.IsMeant(candidate->Name() == wanted.name); });
        if (child == children.end()) {
            path.Fail(fmt::format("\"{}\" leads nowhere: {} has no \"{}\"", path.AsString(),
                                  object ? object->Path() : "the top level", step));
        }
        object = child->Get();
    }
    // Reached with null by a path that stops at the top level, such as "/", or by an empty one
    // when there is no object to start from.
    if (!object) path.Fail(fmt::format("\"{}\" names no object", path.AsString()));
    return *object;
}

// Widens the search one parent at a time and stops at the first scope with a match, so a near
// object hides a far one of the same name. Two matches within that scope are an error, not a
// choice by order. The roots are searched last, which also serves a null `from`.
SceneObject& Assembly::FindNearest(const Json& path, SceneObject* from, std::string_view name) const {
    std::vector<SceneObject*> found;
    for (SceneObject* scope = from; scope && found.empty(); scope = scope->Parent().Get())
        CollectNamed(*scope, name, found);
    if (found.empty()) {
        for (const auto& root : roots) CollectNamed(*root, name, found);
    }
    if (found.empty()) path.Fail(fmt::format("there is no object named \"{}\"", name));
    if (found.size() > 1) path.Fail(fmt::format("\"#{}\" could be {} or {}", name, found[0]->Path(), found[1]->Path()));
    return *found.front();
}

std::vector<Ref<SceneObject>> Assembly::ChildrenOf(const SceneObject* object) const {
    return object ? object->Children() : roots;
}

std::shared_ptr<const void> Assembly::FindAsset(const Json& pathOrRecord, const TypeInfo& type) {
    return ContentLibrary::Shared().Asset(pathOrRecord, type);
}

const Json* Assembly::FindColor(std::string_view name) {
    return ContentLibrary::Shared().FindColor(name);
}
bool Assembly::HasLayer(std::string_view name) {
    return ContentLibrary::Shared().HasLayer(name);
}

}  // namespace engine
