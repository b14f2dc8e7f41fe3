#pragma once
#include <list>
#include <type_traits>
#include <unordered_map>
#include <utility>

/// Records in the order of their creation, at most one for each value of the member `Key`. They never move.
template <class Record, auto Key>
class KeyedList {
public:
    using KeyType = std::remove_cvref_t<decltype(std::declval<Record>().*Key)>;

    KeyedList() = default;
    KeyedList(KeyedList&&) = default;
    KeyedList& operator=(KeyedList&&) = default;

    /// Null when there is none.
    Record* Find(const KeyType& key) {
        const auto found = table.find(key);
        return found == table.end() ? nullptr : &*found->second;
    }

    /// When the key is taken, the earlier record stays and is returned.
    Record& Add(Record record) {
        if (Record* earlier = Find(record.*Key)) return *earlier;
        const auto added = records.insert(records.end(), std::move(record));
        table.emplace((*added).*Key, added);
        return *added;
    }

    /// Returns whether there was one.
    bool Remove(const KeyType& key) {
        const auto entry = table.extract(key);
        if (entry) records.erase(entry.mapped());
        return !entry.empty();
    }

    void Clear() { *this = {}; }

    auto begin() const { return records.begin(); }
    auto end() const { return records.end(); }
    std::size_t size() const { return records.size(); }
    bool empty() const { return records.empty(); }

private:
    std::list<Record> records;
    std::unordered_map<KeyType, typename std::list<Record>::iterator> table;
};
