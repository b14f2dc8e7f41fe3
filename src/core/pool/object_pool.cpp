/*
 * Makes a list of inactive copies for each configured kind at start, then serves requests by
 * searching that list. A copy's own active flag is the only record of its use, so a copy that the
 * caller has not yet switched on can be handed out again. When nothing fits, the list grows by
 * one.
 */
#include "core/pool/object_pool.h"

#include <algorithm>
#include <stdexcept>

#include "engine/data/type.h"

namespace Core::Pool {

void Pool::Describe(engine::Type<Pool>& description) {
    description.Field("template", &Pool::original).Field("type", &Pool::type).Field("amount", &Pool::amount);
}

void ObjectPool::Describe(engine::Type<ObjectPool>& type) {
    type.Field("pools", &ObjectPool::pools);
}

void ObjectPool::OnCreate() {
    instance = this;
}

void ObjectPool::OnStart() {
    for (const Pool& pool : pools) {
        std::vector<engine::Ref<engine::SceneObject>> copies;
        for (int i = 0; i < pool.amount; ++i) copies.push_back(MakeIdleCopy(pool));
        // This replaces the whole list, so each kind should have one entry in pools.
        pooledObjects[pool.type] = std::move(copies);
    }
}

engine::SceneObject& ObjectPool::FindIdleOrGrow(PoolType poolType, bool (*fits)(engine::SceneObject& copy)) {
    const auto kind = pooledObjects.find(poolType);
    if (kind == pooledObjects.end()) {
        throw std::out_of_range("there is no pool of " + std::string(engine::NameOf(poolType)));
    }

    auto& copies = kind->second;
    for (const auto& copy : copies) {
        // The reference is tested first because a copy may have been destroyed since it was
        // pooled.
        if (copy && !copy->IsActive() && fits(*copy)) return *copy;
    }
    // The search finds an entry because the keys of pooledObjects come from pools. The new copy is
    // not tested with fits; GetPooledObject looks up the part afterwards.
    return *copies.emplace_back(MakeIdleCopy(*std::ranges::find(pools, poolType, &Pool::type)));
}

engine::Ref<engine::SceneObject> ObjectPool::MakeIdleCopy(const Pool& pool) {
    const auto copy = engine::Instantiate(*pool.original, {.parent = Object()});
    copy->SetActive(false);
    return copy;
}

}  // namespace Core::Pool
