#pragma once
#include <concepts>
#include <memory>

#include "engine/scene/ref.h"

namespace engine {

/// Shared, read-only design data: any described record. Equal when it is the same record.
/// Using an empty one throws `DeadReference`. `T` may be incomplete.
template <class T>
class Asset {
public:
    Asset() = default;
    Asset(std::nullptr_t) {}
    explicit Asset(std::shared_ptr<const T> record) : record(std::move(record)) {}
    template <class U>
        requires std::convertible_to<const U*, const T*>
    Asset(const Asset<U>& other) : record(other.Shared()) {}

    /// One that comes from code and not from a file.
    static Asset Of(T value) { return Asset(std::make_shared<const T>(std::move(value))); }

    explicit operator bool() const { return record != nullptr; }
    const T* operator->() const { return &**this; }
    const T& operator*() const {
        if (!record) [[unlikely]]
            DeadReference::Throw(NameOfType<T>(), false);
        return *record;
    }
    const T* Get() const { return record.get(); }
    const std::shared_ptr<const T>& Shared() const { return record; }

    template <class U>
    Asset<U> As() const {
        return Asset<U>(std::dynamic_pointer_cast<const U>(record));
    }

    friend bool operator==(const Asset&, const Asset&) = default;

private:
    std::shared_ptr<const T> record;
};

}  // namespace engine
