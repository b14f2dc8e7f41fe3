#pragma once
#include <vector>

#include "engine/scene/per_run.h"
#include "engine/scene/ref.h"
#include "state/level/zone_type.h"

/// The enabled components of one class, to be found by their `Zone()`. Each adds and removes itself.
template <class T>
class ZoneRegistry {
public:
    static void Add(T& member) { members->emplace_back(member); }
    static void Remove(T& member) { std::erase(*members, engine::Ref<T>(member)); }

    /// In the order in which they were enabled.
    static std::vector<engine::Ref<T>> In(ZoneType zone) {
        std::vector<engine::Ref<T>> found = *members;
        std::erase_if(found, [zone](const engine::Ref<T>& member) { return !member || member->Zone() != zone; });
        return found;
    }

private:
    static inline engine::PerRun<std::vector<engine::Ref<T>>> members;
};
