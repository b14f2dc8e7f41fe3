#pragma once
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/data/json.h"
#include "engine/scene/event.h"
#include "engine/scene/hooks.h"

namespace engine {

class Component;
class SceneObject;
class TypeInfo;

/// Finds what content names: objects, templates, assets, colours. The content loader is the only one.
class Linker {
public:
    using Fits = bool (*)(Entity& candidate);

    /// The object at the path, or its first component, that `fits`. `wanted` names the type for an error.
    virtual Entity& FindEntity(const Json& path, std::string_view wanted, Fits fits) = 0;
    /// Points at the asset's `type` part.
    virtual std::shared_ptr<const void> FindAsset(const Json& pathOrRecord, const TypeInfo& type) = 0;
    virtual const Json* FindColor(std::string_view name) = 0;
    virtual bool HasLayer(std::string_view name) = 0;

protected:
    ~Linker() = default;
};

/// How a document is read. Content has a linker and is strict: an unknown key is an error. Saves and remote documents
/// have none: unknown keys are ignored. In both, an absent or null value keeps the default and one that does not fit
/// throws.
struct Reader {
    Linker* linker = nullptr;
    /// For a save that cannot be read whole: a field that does not fit keeps its default, and a list may leave out
    /// an element that cannot be read, in place of failing the read. Each is noted here, in words.
    std::vector<std::string>* resets = nullptr;

    bool IsStrict() const { return linker != nullptr; }
    /// Throws for `value` when this is not content.
    Linker& Links(const Json& value) const;
};

/// From the objects and components of an original to those of its copy.
class Remap {
public:
    void Add(const Entity& original, Entity& copy) { copies.emplace(&original, &copy); }
    /// Null for what lies outside the original.
    Entity* Find(Handle original) const;

private:
    std::unordered_map<const Entity*, Entity*> copies;
};

/// `Codec<T>` with its type erased.
struct ValueOps {
    void (*read)(const Json& json, void* value, Reader& reader);
    Json (*write)(const void* value);
    void (*copy)(const void* from, void* to, const Remap& remap);
};

struct FieldInfo {
    std::string_view name;
    std::function<void*(void* record)> locate;
    const ValueOps* ops;
    /// Set for an event, to reach it whatever its arguments.
    EventBase* (*asEvent)(void* value) = nullptr;
};

struct StateInfo {
    std::string_view name;
    std::function<Json(const void* record)> show;
};

struct ActionInfo {
    std::string_view name;
    const std::type_info* parameter;  ///< Null when it takes none.
    /// Without a constant, the call passes on the event's argument.
    std::function<std::shared_ptr<const WiredCall>(const Json* constant, Reader& reader)> bind;
};

/// What `Describe` has said about a type, its bases included. `record` always points at an object of this type.
class TypeInfo {
public:
    /// Without its namespace.
    std::string_view Name() const { return name; }
    /// Whether this is the type of that name or is described as deriving from it.
    bool IsA(std::string_view typeName) const;
    /// Null when `base` is neither this type nor one of its described bases.
    void* Upcast(void* record, const TypeInfo& base) const;

    /// Keys that begin with "$" are the loader's, and are passed over.
    void Read(const Json& json, void* record, Reader& reader) const;
    Json Write(const void* record) const;
    /// The fields and then the states.
    Json Show(const void* record) const;
    void Copy(const void* from, void* to, const Remap& remap) const;
    /// What the type's checks have against `record`.
    std::vector<std::string> Problems(const void* record) const;
    const ActionInfo* FindAction(std::string_view actionName) const;
    /// The event field of that name in `record`, or null.
    EventBase* FindEvent(void* record, std::string_view eventName) const;
    /// The name of the field that lies at `member` of `record`. Throws when none does.
    std::string_view FieldNameAt(const void* record, const void* member) const;

    bool IsComponent() const { return isComponent; }
    bool IsAbstract() const { return !create; }
    bool IsAddedByCode() const { return addedByCode; }
    HookSet OverriddenHooks() const { return hooks; }
    /// A record with its defaults, which the caller must hand to `Delete` or own through a base with a virtual
    /// destructor.
    void* New() const;
    void Delete(void* record) const { destroy(record); }

private:
    template <class T>
    friend class Type;

    using Cast = void* (*)(void*);
    using Step = std::function<void(void* record)>;
    using Check = std::function<void(const void* record, std::vector<std::string>& problems)>;

    void SetName(std::string_view qualifiedName);
    void ResetField(const FieldInfo& field, void* record) const;
    void Inherit(const TypeInfo& newBase, Cast cast);

    std::string_view name;
    const TypeInfo* base = nullptr;
    Cast toBase = nullptr;
    std::vector<FieldInfo> fields;
    std::vector<StateInfo> states;
    std::vector<ActionInfo> actions;
    std::vector<Step> beforeWrite;
    std::vector<Step> afterRead;
    std::vector<Check> checks;
    void* (*create)() = nullptr;
    void (*destroy)(void*) = nullptr;
    HookSet hooks;
    bool isComponent = false;
    bool addedByCode = false;
};

template <class T>
const TypeInfo& TypeOf();

/// The types that content can name: components, assets that have files of their own, and the kinds of a polymorphic
/// record. Each folder lists its own in its types.cpp.
class TypeRegistry {
public:
    static TypeRegistry& Shared();

    /// Adding a type twice is harmless.
    template <class T>
    void Add() {
        Add(TypeOf<T>(), typeid(T));
    }

    const TypeInfo* Find(std::string_view name) const;
    /// Throws when the type has not been added.
    const TypeInfo& Get(const std::type_info& type) const;
    /// In order of name.
    std::vector<const TypeInfo*> All() const;

private:
    void Add(const TypeInfo& info, const std::type_info& type);

    std::unordered_map<std::string_view, const TypeInfo*> byName;
    std::unordered_map<std::string_view, const TypeInfo*> byCompilerName;
};

}  // namespace engine
