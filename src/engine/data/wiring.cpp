/*
 * Turns the wires a document gives an event into calls bound to entities, and carries such wires
 * over to copied objects. Reading checks a wire's keys, finds the entity for each target path
 * through the reader's linker, picks the action that "call" names, and binds it to the "with"
 * constant or to the event's own argument. Copying starts from the finished wires and redirects
 * those whose target was copied too. Both build a whole list before handing it to the event, so an
 * error while reading leaves the event's earlier wires in place.
 */
#include <fmt/core.h>

#include "engine/data/type.h"

namespace engine::detail {
namespace {

// Has nothing in it to redirect, so `Remapped` returns null, which `CopyWires` takes to mean that
// the copy can share this same call.
class PlainCall final : public WiredCall {
public:
    explicit PlainCall(std::function<void(Entity&, const void*)> invoke) : invoke(std::move(invoke)) {}

    void Invoke(Entity& target, const void* argument) const override { invoke(target, argument); }
    std::shared_ptr<const WiredCall> Remapped(const Remap&) const override { return nullptr; }

private:
    std::function<void(Entity&, const void*)> invoke;
};

struct Callee {
    Entity* entity;
    const ActionInfo* action;
};

/// `target` is an object, or the component that the path has picked.
Callee FindCallee(Entity& target, const Json& call) {
    const std::string_view text = call.AsString();
    // The first dot splits the text: "Door.Open" looks for "Open" on what is a "Door", while plain
    // "Open" accepts any type.
    const auto dot = text.find('.');
    const bool namesType = dot != std::string_view::npos;
    const std::string_view action = namesType ? text.substr(dot + 1) : text;

    std::vector<Callee> callees;
    const auto consider = [&](Entity& entity, const TypeInfo& type) {
        // `IsA` accepts described bases as well, so the name of a base also matches components
        // that derive from it.
        if (namesType && !type.IsA(text.substr(0, dot))) return;
        if (const ActionInfo* found = type.FindAction(action)) callees.push_back({&entity, found});
    };
    // A picked component narrows the search to itself, but the object's own actions are considered
    // either way. Whatever is not a component must be a `SceneObject`, as the cast does not check.
    auto* picked = dynamic_cast<Component*>(&target);
    SceneObject& object = picked ? picked->Object() : static_cast<SceneObject&>(target);
    consider(object, TypeOf<SceneObject>());
    for (const auto& component : object.Components()) {
        if (!picked || picked == component.get()) consider(*component, component->GetType());
    }

    if (callees.empty()) call.Fail(fmt::format("nothing on {} has the action \"{}\"", object.Path(), text));
    // With the type named, two matching components are no error: the first in the object's order
    // is taken.
    if (callees.size() > 1 && !namesType)
        call.Fail(fmt::format("several components of {} have \"{}\": name the type", object.Path(), text));
    return callees.front();
}

EventBase::Wire ReadWire(const Json& wire, const Json& path, const std::type_info* argument, Reader& reader) {
    // Without a linker `Links` throws, so a wire that has a target can be read from content alone.
    const auto [entity, action] =
        FindCallee(reader.Links(path).FindEntity(path, "object", [](Entity&) { return true; }), wire["call"]);
    // A null "with" counts as absent, so the call then passes on the event's argument.
    const Json* constant = wire["with"].IsNull() ? nullptr : &wire["with"];
    if (constant && !action->parameter) constant->Fail(fmt::format("{} takes no value", action->name));
    // The types must be identical, as nothing is converted: an event with an int cannot feed an
    // action that takes a float. An argument the action has no use for is no error.
    if (!constant && action->parameter && (!argument || *argument != *action->parameter)) {
        wire.Fail(fmt::format("{} needs a value that this event does not have: give it \"with\"", action->name));
    }
    return {entity->GetHandle(), action->bind(constant, reader)};
}

// Views a lone value as a list of one, without copying it, so `json` must outlive the span. Null
// gives a list holding one null.
std::span<const Json> OneOrMany(const Json& json) {
    return json.IsArray() ? std::span(json.Items()) : std::span(&json, 1);
}

}  // namespace

std::shared_ptr<const WiredCall> MakeWiredCall(std::function<void(Entity&, const void*)> invoke) {
    return std::make_shared<PlainCall>(std::move(invoke));
}

void ReadWires(const Json& json, EventBase& event, const std::type_info* argument, Reader& reader) {
    std::vector<EventBase::Wire> wires;
    for (const Json& wire : OneOrMany(json)) {
        for (const auto& [key, value] : wire.Members()) {
            if (key != "target" && key != "call" && key != "with")
                value.Fail(fmt::format("a wire has no field \"{}\"", key));
        }
        if (!wire.Find("call")) wire.Fail("a wire needs a \"call\"");
        for (const Json& path : OneOrMany(wire["target"])) {
            // A null target makes no wire, yet the keys and the presence of "call" have been
            // checked by then.
            if (!path.IsNull()) wires.push_back(ReadWire(wire, path, argument, reader));
        }
    }
    event.SetWires(std::move(wires));
}

void CopyWires(const EventBase& from, EventBase& to, const Remap& remap) {
    std::vector<EventBase::Wire> wires = from.Wires();
    for (auto& [target, call] : wires) {
        // A target outside the original is not in `remap` and stays as it is, so original and copy
        // both call that same entity.
        if (const Entity* copy = remap.Find(target)) target = copy->GetHandle();
        if (auto remapped = call->Remapped(remap)) call = std::move(remapped);
    }
    to.SetWires(std::move(wires));
}

}  // namespace engine::detail
