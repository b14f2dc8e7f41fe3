#pragma once
#include <array>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/data/enum_names.h"
#include "engine/data/type_info.h"
#include "engine/scene/component.h"

namespace engine {

/// How a field's type is read, written and copied. Any type with a `Describe` has one; specialise it for a type with a
/// form of its own:
///
///     static void Read(const Json& json, T& value, Reader& reader);  // never given null; fails through `json.Fail`
///     static Json Write(const T& value);
///     static void Copy(const T& from, T& to, const Remap& remap);    // derive from `PlainCopy<T>` if it holds no
///     `Ref`
template <class T>
struct Codec {
    static void Read(const Json& json, T& value, Reader& reader) { TypeOf<T>().Read(json, &value, reader); }
    static Json Write(const T& value) { return TypeOf<T>().Write(&value); }
    static void Copy(const T& from, T& to, const Remap& remap) { TypeOf<T>().Copy(&from, &to, remap); }
};

template <class T>
struct PlainCopy {
    static void Copy(const T& from, T& to, const Remap&) { to = from; }
};

/// Null leaves `value` as it is.
template <class T>
void ReadValue(const Json& json, T& value, Reader& reader) {
    if (!json.IsNull()) Codec<T>::Read(json, value, reader);
}

/// For saves and remote documents: reads over what `record` holds. Throws `DataError`.
template <class T>
void FromJson(const Json& json, T& record) {
    Reader lenient;
    Codec<T>::Read(json, record, lenient);
}

template <class T>
Json ToJson(const T& record) {
    return Codec<T>::Write(record);
}

namespace detail {

std::int64_t ReadInteger(const Json& json, std::int64_t min, std::int64_t max);
std::int64_t ReadEnum(const Json& json, std::span<const std::string_view> names);
Json WriteEntity(Handle handle);
Json WriteAsset(const void* record);
void ReadWires(const Json& json, EventBase& event, const std::type_info* argument, Reader& reader);
void CopyWires(const EventBase& from, EventBase& to, const Remap& remap);
/// The type that the record names with "$type", or else `base` itself.
const TypeInfo& KindOf(const Json& record, const TypeInfo& base);
/// Each gives a pointer to the `base` part of a new record.
void* ReadPolymorphic(const Json& json, const TypeInfo& base, Reader& reader);
void* CopyPolymorphic(const void* whole, const std::type_info& type, const TypeInfo& base, const Remap& remap);
Json WritePolymorphic(const void* whole, const std::type_info& type);

template <class T, class... Among>
concept OneOf = (std::same_as<T, Among> || ...);

/// A record with fields of its own, which a document holds as an object.
template <class T>
concept Described = requires(Type<T>& type) { T::Describe(type); };

}  // namespace detail

/// Vectors are arrays, or one number for every axis. Rotations are Euler angles. Colours are "#RRGGBB[AA]", a palette
/// name (with an opacity: "sky/0.5") or [r, g, b, a]. Curves are a number, an ease's name or [[time, value, in, out],
/// …], where keys without tangents are joined by straight lines. Layer masks are a list of names or "all".
template <detail::OneOf<bool, float, double, std::string, Vec2, Vec3, Vec4, Quat, Color, Curve, Bounds, Layer,
                        LayerMask, Json>
              T>
struct Codec<T> : PlainCopy<T> {
    static void Read(const Json& json, T& value, Reader& reader);
    static Json Write(const T& value);
};

template <detail::OneOf<int, long, long long, unsigned, short, unsigned short, unsigned char> T>
struct Codec<T> : PlainCopy<T> {
    static void Read(const Json& json, T& value, Reader&) {
        value = static_cast<T>(detail::ReadInteger(json, std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
    }
    static Json Write(T value) { return value; }
};

/// Read from a name, a list of names (flags) or a number; written as a number.
template <class T>
    requires std::is_enum_v<T>
struct Codec<T> : PlainCopy<T> {
    static void Read(const Json& json, T& value, Reader&) {
        value = static_cast<T>(detail::ReadEnum(json, EnumNames<T>()));
    }
    static Json Write(T value) { return static_cast<std::int64_t>(value); }
};

/// In content, a single string stands for a list of one. When a damaged save is salvaged, an element that should be
/// a record and is not is left out on its own, as nothing tells which record it was.
template <class T>
struct Codec<std::vector<T>> {
    static void Read(const Json& json, std::vector<T>& list, Reader& reader) {
        const std::span<const Json> items = reader.IsStrict() && json.IsString() ? std::span(&json, 1) : json.Items();
        list.clear();
        list.reserve(items.size());
        for (const Json& item : items) {
            if constexpr (detail::Described<T>) {
                if (reader.resets && !item.IsObject() && !item.IsNull()) {
                    reader.resets->push_back("a record is left out (expected a record)");
                    continue;
                }
            }
            ReadValue(item, list.emplace_back(), reader);
        }
    }
    static Json Write(const std::vector<T>& list) {
        Json::Array items;
        for (const T& item : list) items.push_back(ToJson(item));
        return items;
    }
    static void Copy(const std::vector<T>& from, std::vector<T>& to, const Remap& remap) {
        to.clear();
        to.resize(from.size());
        for (std::size_t i = 0; i < from.size(); ++i) Codec<T>::Copy(from[i], to[i], remap);
    }
};

template <class T>
struct Codec<std::map<std::string, T>> {
    using Map = std::map<std::string, T>;

    static void Read(const Json& json, Map& map, Reader& reader) {
        map.clear();
        for (const auto& [key, value] : json.Members()) ReadValue(value, map[key], reader);
    }
    static Json Write(const Map& map) {
        Json::Object members;
        for (const auto& [key, value] : map) members.push_back({key, ToJson(value)});
        return members;
    }
    static void Copy(const Map& from, Map& to, const Remap& remap) {
        to.clear();
        for (const auto& [key, value] : from) Codec<T>::Copy(value, to[key], remap);
    }
};

template <class T>
struct Codec<std::optional<T>> {
    static void Read(const Json& json, std::optional<T>& value, Reader& reader) {
        Codec<T>::Read(json, value.emplace(), reader);
    }
    static Json Write(const std::optional<T>& value) { return value ? ToJson(*value) : Json(); }
    static void Copy(const std::optional<T>& from, std::optional<T>& to, const Remap& remap) {
        to.reset();
        if (from) Codec<T>::Copy(*from, to.emplace(), remap);
    }
};

/// A record that must not move. If `T` is polymorphic, "$type" names a registered kind of it.
template <class Pointer>
    requires detail::OneOf<Pointer, std::unique_ptr<typename Pointer::element_type>,
                           std::shared_ptr<typename Pointer::element_type>>
struct Codec<Pointer> {
    using T = Pointer::element_type;

    static void Read(const Json& json, Pointer& value, Reader& reader) {
        value.reset(static_cast<T*>(detail::ReadPolymorphic(json, TypeOf<T>(), reader)));
    }
    static Json Write(const Pointer& value) {
        if (!value) return {};
        const T& record = *value;
        if constexpr (std::is_polymorphic_v<T>) {
            if (typeid(record) != typeid(T))
                return detail::WritePolymorphic(dynamic_cast<const void*>(&record), typeid(record));
        }
        return ToJson(record);
    }
    static void Copy(const Pointer& from, Pointer& to, const Remap& remap) {
        if (!from) return to.reset();
        const T& record = *from;
        if constexpr (std::is_polymorphic_v<T>) {
            if (typeid(record) != typeid(T)) {
                return to.reset(static_cast<T*>(
                    detail::CopyPolymorphic(dynamic_cast<const void*>(&record), typeid(record), TypeOf<T>(), remap)));
            }
        }
        to.reset(static_cast<T*>(TypeOf<T>().New()));
        Codec<T>::Copy(record, *to, remap);
    }
};

/// A path to an object, or "@" and the path of a template (docs/content.md).
template <class T>
struct Codec<Ref<T>> {
    static void Read(const Json& json, Ref<T>& value, Reader& reader) {
        const auto fits = [](Entity& candidate) { return dynamic_cast<T*>(&candidate) != nullptr; };
        value = dynamic_cast<T*>(&reader.Links(json).FindEntity(json, NameOfType<T>(), fits));
    }
    static Json Write(const Ref<T>& value) { return detail::WriteEntity(value.GetHandle()); }
    static void Copy(const Ref<T>& from, Ref<T>& to, const Remap& remap) {
        Entity* copy = remap.Find(from.GetHandle());
        to = copy ? Ref<T>(dynamic_cast<T*>(copy)) : from;
    }
};

/// The path of an asset file, or the record itself.
template <class T>
struct Codec<Asset<T>> : PlainCopy<Asset<T>> {
    static void Read(const Json& json, Asset<T>& value, Reader& reader) {
        value = Asset<T>(std::static_pointer_cast<const T>(reader.Links(json).FindAsset(json, TypeOf<T>())));
    }
    static Json Write(const Asset<T>& value) { return detail::WriteAsset(value.Get()); }
};

/// Its wiring: [{"target": path or paths, "call": "Type.Action", "with": constant}, …].
template <class... Args>
struct Codec<Event<Args...>> {
    static void Read(const Json& json, Event<Args...>& event, Reader& reader) {
        const std::array<const std::type_info*, sizeof...(Args) + 1> arguments{&typeid(std::remove_cvref_t<Args>*)...};
        detail::ReadWires(json, event, arguments.front(), reader);
    }
    static Json Write(const Event<Args...>& event) { return event.Wires().size(); }
    static void Copy(const Event<Args...>& from, Event<Args...>& to, const Remap& remap) {
        detail::CopyWires(from, to, remap);
    }
};

}  // namespace engine
