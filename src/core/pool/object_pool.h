#pragma once
#include <map>
#include <vector>

#include "core/values/optional.h"
#include "engine/scene/component.h"

namespace Core::Pool {

enum class PoolType { MoneyBillboard, FlyingMoneyUI };

/// What to make in advance for one kind.
struct Pool {
    static void Describe(engine::Type<Pool>& description);

    engine::Ref<engine::SceneObject> original;
    PoolType type = PoolType::MoneyBillboard;
    int amount = 0;
};

/// Keeps copies of things that come and go too often to be made each time. Its object is where they are parked.
class ObjectPool : public engine::Component {
public:
    static void Describe(engine::Type<ObjectPool>& type);

    /// The one created last.
    static engine::Ref<ObjectPool> I() { return instance; }

    /// The component `T` (or, for `SceneObject`, the object) of the first inactive copy; of one more when all are in
    /// use. The caller switches it on, and hands it back by switching it off. Not enabled when the copies have no `T`.
    /// Throws for a kind that has no pool, and before the pool has started.
    template <class T>
    Optional<engine::Ref<T>> GetPooledObject(PoolType poolType) {
        const auto hasPart = [](engine::SceneObject& copy) { return static_cast<bool>(PartOf<T>(copy)); };
        return Optional(PartOf<T>(FindIdleOrGrow(poolType, hasPart)));
    }

private:
    template <class T>
    static engine::Ref<T> PartOf(engine::SceneObject& copy) {
        if constexpr (std::same_as<T, engine::SceneObject>) {
            return copy;
        } else {
            return copy.GetComponent<T>();
        }
    }

    void OnCreate() override;
    void OnStart() override;

    engine::SceneObject& FindIdleOrGrow(PoolType poolType, bool (*fits)(engine::SceneObject& copy));
    engine::Ref<engine::SceneObject> MakeIdleCopy(const Pool& pool);

    static inline engine::Ref<ObjectPool> instance;

    std::vector<Pool> pools;

    std::map<PoolType, std::vector<engine::Ref<engine::SceneObject>>> pooledObjects;
};

}  // namespace Core::Pool
