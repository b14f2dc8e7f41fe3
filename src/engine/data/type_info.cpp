/*
 * Carries out the descriptions that `Type<T>` builds, on records known only by address. Each
 * `TypeInfo` holds lists of fields, states, actions and steps as callables; `Inherit` adds those
 * of a base, wrapped in a cast where they expect the base's address. Reading, writing and copying
 * then walk the field list, with the `beforeWrite` steps ahead of a write or copy and the
 * `afterRead` steps behind a read or copy. `TypeRegistry` finds a description by its name or by
 * the C++ type.
 */
#include "engine/data/type_info.h"

#include <algorithm>

#include <fmt/core.h>

namespace engine {

Linker& Reader::Links(const Json& value) const {
    if (!linker) value.Fail("only content can refer to objects and assets");
    return *linker;
}

Entity* Remap::Find(Handle original) const {
    // Null means that the original was not among the copied entities.
    const auto copy = copies.find(Entity::Find(original));
    return copy == copies.end() ? nullptr : copy->second;
}

void TypeInfo::SetName(std::string_view qualifiedName) {
    // The search stops before the template arguments, which may have scopes of their own:
    // "engine::List<engine::Item>" becomes "List<engine::Item>".
    const auto scope = qualifiedName.substr(0, qualifiedName.find('<')).rfind("::");
    name = scope == std::string_view::npos ? qualifiedName : qualifiedName.substr(scope + 2);
}

// `newBase` must be complete and outlive this description, since the wrappers below refer to its
// list elements.
void TypeInfo::Inherit(const TypeInfo& newBase, Cast cast) {
    // Only the first base becomes the link that `IsA` and `Upcast` follow; a further one just adds
    // its entries.
    if (!base) {
        base = &newBase;
        toBase = cast;
    }
    const auto asBase = [cast](const void* record) { return cast(const_cast<void*>(record)); };

    std::vector<FieldInfo> inherited;
    for (const FieldInfo& field : newBase.fields) {
        inherited.push_back({field.name, [cast, &field](void* record) { return field.locate(cast(record)); }, field.ops,
                             field.asEvent});
    }
    // Put in front, so that a base's fields are read and written before the type's own. The steps
    // below are appended instead, and run first only if the base was named before the type's own
    // steps.
    fields.insert(fields.begin(), inherited.begin(), inherited.end());
    // Needs no cast: an action takes the `Entity` and converts it by itself.
    actions.insert(actions.begin(), newBase.actions.begin(), newBase.actions.end());
    for (const StateInfo& state : newBase.states) {
        states.push_back({state.name, [asBase, &state](const void* record) { return state.show(asBase(record)); }});
    }
    for (const Step& step : newBase.beforeWrite)
        beforeWrite.emplace_back([cast, &step](void* record) { step(cast(record)); });
    for (const Step& step : newBase.afterRead)
        afterRead.emplace_back([cast, &step](void* record) { step(cast(record)); });
    for (const Check& check : newBase.checks) {
        checks.emplace_back([asBase, &check](const void* record, auto& problems) { check(asBase(record), problems); });
    }
}

bool TypeInfo::IsA(std::string_view typeName) const {
    return name == typeName || (base && base->IsA(typeName));
}

// Casts one base at a time, because a base may lie at another address within the record. Null when
// `wanted` is not on the chain.
void* TypeInfo::Upcast(void* record, const TypeInfo& wanted) const {
    if (this == &wanted) return record;
    return base ? base->Upcast(toBase(record), wanted) : nullptr;
}

void TypeInfo::Read(const Json& json, void* record, Reader& reader) const {
    // Walks the JSON and not the fields, so a field that is missing or null keeps the value it
    // has.
    for (const auto& [key, value] : json.Members()) {
        const auto field = std::ranges::find(fields, key, &FieldInfo::name);
        if (field == fields.end()) {
            // Keys with a leading '$', such as "$anchors", belong to the loader and pass even a
            // strict reader.
            if (reader.IsStrict() && !key.starts_with('$'))
                value.Fail(fmt::format("{} has no field \"{}\"", name, key));
            continue;
        }
        if (value.IsNull()) continue;
        try {
            field->ops->read(value, field->locate(record), reader);
        } catch (const DataError& error) {
            // Content has a line number to show the place.
            if (value.origin.file) throw;
            // With nested reads, each level puts its key in front, giving a path such as
            // "position: x: expected a number, found a text".
            DataError named(fmt::format("{}: {}", key, error.what()));
            if (!reader.resets || !create) throw named;
            reader.resets->push_back(fmt::format("{} keeps its default ({})", key, error.what()));
            // The failed read may have changed part of the field, so the default is put back
            // explicitly.
            ResetField(*field, record);
        }
    }
    for (const Step& step : afterRead) {
        try {
            step(record);
        } catch (const std::exception& error) {
            // Rethrown through the record's JSON, so that content errors name the place even if a
            // step threw another kind of exception.
            json.Fail(error.what());
        }
    }
}

Json TypeInfo::Write(const void* record) const {
    void* writable = const_cast<void*>(record);
    // These steps may change the record despite the const, so it must not be an object that was
    // itself declared const.
    for (const Step& step : beforeWrite) step(writable);
    Json::Object members;
    for (const FieldInfo& field : fields)
        members.push_back({std::string(field.name), field.ops->write(field.locate(writable))});
    return members;
}

Json TypeInfo::Show(const void* record) const {
    // Includes the `beforeWrite` steps. A state with the name of a field replaces it in the
    // result.
    Json shown = Write(record);
    for (const StateInfo& state : states) shown.Set(state.name, state.show(record));
    return shown;
}

void TypeInfo::Copy(const void* from, void* to, const Remap& remap) const {
    void* source = const_cast<void*>(from);
    for (const Step& step : beforeWrite) step(source);
    // Both records are of this type and no base is virtual, so a field lies as far into one as into the other: one
    // walk of `locate`, through every base it was inherited from, serves both.
    for (const FieldInfo& field : fields) {
        // With the source at 1000 and the field at 1024, the offset is 24, and a target at 5000
        // gets its value at 5024.
        const void* value = field.locate(source);
        field.ops->copy(value, static_cast<char*>(to) + (static_cast<const char*>(value) - static_cast<char*>(source)),
                        remap);
    }
    for (const Step& step : afterRead) step(to);
}

std::vector<std::string> TypeInfo::Problems(const void* record) const {
    std::vector<std::string> problems;
    for (const Check& check : checks) check(record, problems);
    return problems;
}

const ActionInfo* TypeInfo::FindAction(std::string_view actionName) const {
    // From the back, so that a derived type's action hides its base's.
    const auto action = std::ranges::find(actions.rbegin(), actions.rend(), actionName, &ActionInfo::name);
    // The pointer leads into `actions`, so it lasts as long as that list is unchanged.
    return action == actions.rend() ? nullptr : &*action;
}

EventBase* TypeInfo::FindEvent(void* record, std::string_view eventName) const {
    // A field of that name that is not an event counts as not found.
    const auto field =
        std::ranges::find_if(fields, [&](const FieldInfo& one) { return one.name == eventName && one.asEvent; });
    return field == fields.end() ? nullptr : field->asEvent(field->locate(record));
}

std::string_view TypeInfo::FieldNameAt(const void* record, const void* member) const {
    void* writable = const_cast<void*>(record);
    const auto field =
        std::ranges::find_if(fields, [&](const FieldInfo& each) { return each.locate(writable) == member; });
    if (field == fields.end()) throw std::logic_error(fmt::format("{} lists no field at that place", name));
    return field->name;
}

// Takes the default from a newly constructed record, so the type's member initializers count.
// `create` must be set, which `Read` checks first.
void TypeInfo::ResetField(const FieldInfo& field, void* record) const {
    void* fresh = New();
    field.ops->copy(field.locate(fresh), field.locate(record), Remap());
    Delete(fresh);
}

// `create` is set only for types with a default constructor. The caller owns the record and frees
// it with `Delete`.
void* TypeInfo::New() const {
    if (!create) throw DataError(fmt::format("{} is abstract", name));
    return create();
}

TypeRegistry& TypeRegistry::Shared() {
    static TypeRegistry registry;
    return registry;
}

void TypeRegistry::Add(const TypeInfo& info, const std::type_info& type) {
    // Adding the same description again is harmless; a different one under a known name is refused
    // before the second map is touched.
    if (byName.try_emplace(info.Name(), &info).first->second != &info) {
        throw std::logic_error(fmt::format("two types are named {}", info.Name()));
    }
    byCompilerName.emplace(type.name(), &info);
}

const TypeInfo* TypeRegistry::Find(std::string_view name) const {
    const auto type = byName.find(name);
    return type == byName.end() ? nullptr : type->second;
}

// Unlike `Find`, which leaves an unknown name to the caller, this treats a missing type as a
// programming error.
const TypeInfo& TypeRegistry::Get(const std::type_info& type) const {
    const auto info = byCompilerName.find(type.name());
    if (info == byCompilerName.end())
        throw std::logic_error(fmt::format("{} is missing from its folder's types.cpp", type.name()));
    return *info->second;
}

std::vector<const TypeInfo*> TypeRegistry::All() const {
    std::vector<const TypeInfo*> all;
    for (const auto& [name, type] : byName) all.push_back(type);
    // Sorted, so that the result does not depend on the map's order.
    std::ranges::sort(all, {}, &TypeInfo::Name);
    return all;
}

}  // namespace engine
