/*
 * Provides an ordered map and the codec that stores it as a list of keys and a list of values. An
 * entry is held together only by its position in both lists, so reading checks their lengths
 * before it pairs them, and writing fills both in one pass.
 */
#pragma once
#include <map>
#include <string>
#include <vector>

#include "engine/data/codec.h"

namespace Extensions {

/// A map that is stored as two parallel lists: `{"keys": […], "values": […]}`.
template <class Key, class Value>
class SerializableDictionary : public std::map<Key, Value> {
public:
    using std::map<Key, Value>::map;
    explicit SerializableDictionary(std::map<Key, Value> pairs) : std::map<Key, Value>(std::move(pairs)) {}
};

}  // namespace Extensions

template <class Key, class Value>
struct engine::Codec<Extensions::SerializableDictionary<Key, Value>> {
    using Dictionary = Extensions::SerializableDictionary<Key, Value>;

    // The lists are gathered first and paired afterwards, as either may come first in the JSON.
    static void Read(const Json& json, Dictionary& dictionary, Reader& reader) {
        std::vector<Key> keys;
        std::vector<Value> values;
        for (const auto& [name, member] : json.Members()) {
            if (name == "keys") {
                ReadValue(member, keys, reader);
            } else if (name == "values") {
                ReadValue(member, values, reader);
            } else if (reader.IsStrict()) {
                member.Fail("a dictionary has only \"keys\" and \"values\", not \"" + name + "\"");
            }
        }

        // A read replaces the old entries and does not merge with them.
        dictionary.clear();
        // A list that is left out counts as empty, so two keys without `values` are reported as 2
        // keys and 0 values.
        if (keys.size() != values.size()) {
            json.Fail("there are " + std::to_string(keys.size()) + " keys and " + std::to_string(values.size()) +
                      " values after deserialization. Make sure that both key and value types are serializable.");
        }
        for (std::size_t i = 0; i < keys.size(); ++i) {
            // `emplace` does not overwrite, so its flag is what reveals a repeated key.
            if (!dictionary.emplace(keys[i], std::move(values[i])).second) {
                json.Fail("the key " + ToJson(keys[i]).Dump() + " occurs twice");
            }
        }
    }
    static Json Write(const Dictionary& dictionary) {
        Json::Array keys;
        Json::Array values;
        // The map iterates in key order, so keys read as b, a are written as a, b.
        for (const auto& [key, value] : dictionary) {
            keys.push_back(ToJson(key));
            values.push_back(ToJson(value));
        }
        return Json::Object{{"keys", std::move(keys)}, {"values", std::move(values)}};
    }
    static void Copy(const Dictionary& from, Dictionary& to, const Remap& remap) {
        to.clear();
        // `to[key]` creates a default value for the codec to fill, so `Value` must be
        // default-constructible. The remap reaches the values but not the keys.
        for (const auto& [key, value] : from) Codec<Value>::Copy(value, to[key], remap);
    }
};
