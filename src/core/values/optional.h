#pragma once
#include <utility>

#include "engine/data/codec.h"

/// A setting with an on/off switch, or the answer of a look-up that can come back empty. Unlike `std::optional` it
/// keeps its value while it is switched off. Content writes `{"enabled": …, "value": …}`, or just the value to switch
/// it on.
template <class T>
class Optional {
public:
    Optional() = default;
    /// An empty reference is never enabled.
    explicit Optional(T initialValue, bool enabled = true)
        : value(std::move(initialValue)), enabled(enabled && !IsNull(value)) {}

    bool Enabled() const { return enabled; }
    /// Whatever the switch says.
    const T& Value() const { return value; }
    T ValueOr(T fallback) const { return enabled ? value : std::move(fallback); }

private:
    friend struct engine::Codec<Optional>;

    static bool IsNull(const T& candidate) {
        if constexpr (requires { candidate.operator->(); }) {
            return !candidate;
        } else {
            return false;
        }
    }

    // The flag comes last: Clang 19 can corrupt a constant float that follows a bool in a struct passed by value.
    T value{};
    bool enabled = false;
};

template <class T>
struct engine::Codec<Optional<T>> {
    static void Read(const Json& json, Optional<T>& optional, Reader& reader) {
        if (!json.Find("enabled")) {
            Codec<T>::Read(json, optional.value, reader);
            optional.enabled = true;
            return;
        }
        for (const auto& [key, member] : json.Members()) {
            if (key == "enabled") {
                ReadValue(member, optional.enabled, reader);
            } else if (key == "value") {
                ReadValue(member, optional.value, reader);
            } else if (reader.IsStrict()) {
                member.Fail("an optional setting has only \"enabled\" and \"value\", not \"" + key + "\"");
            }
        }
    }
    static Json Write(const Optional<T>& optional) {
        return Json::Object{{"enabled", optional.enabled}, {"value", ToJson(optional.value)}};
    }
    static void Copy(const Optional<T>& from, Optional<T>& to, const Remap& remap) {
        to.enabled = from.enabled;
        Codec<T>::Copy(from.value, to.value, remap);
    }
};
