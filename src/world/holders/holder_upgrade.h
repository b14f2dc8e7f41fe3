#pragma once
#include <optional>
#include <vector>

#include "core/values/override_float.h"
#include "engine/scene/component.h"

class ResourceHolder;

enum class InsertAtType : int { Front, End };

/// More room in a holder, with the new rows to put the items in.
class ResourceHolderCapacityUpgrade {
public:
    static void Describe(engine::Type<ResourceHolderCapacityUpgrade>& type);

    const OverrideFloat& Capacity() const { return capacity; }
    InsertAtType RowTransformInsertAt() const { return rowTransformInsertAt; }
    const std::vector<engine::Ref<engine::SceneObject>>& RowTransforms() const { return rowTransforms; }

private:
    OverrideFloat capacity;
    InsertAtType rowTransformInsertAt = InsertAtType::Front;
    std::vector<engine::Ref<engine::SceneObject>> rowTransforms;
};

/// One upgrade of a holder. It has an identity, because a holder takes each upgrade once however alike two are.
class UpgradeInfo : public engine::Entity {
public:
    static void Describe(engine::Type<UpgradeInfo>& type);

    const std::optional<ResourceHolderCapacityUpgrade>& Capacity() const { return capacity; }

private:
    std::optional<ResourceHolderCapacityUpgrade> capacity;
};

/// Upgrades a holder when its wiring says so. The remote configuration can switch all of these off.
class ResourceHolderUpgrade : public engine::Component {
public:
    static void Describe(engine::Type<ResourceHolderUpgrade>& type);

    /// Only the first call does anything. Pass false when replaying a purchase at load, to keep it out of analytics.
    void Upgrade(bool sendEvent);

private:
    void OnCreate() override;

    engine::Ref<ResourceHolder> resourceHolder;
    UpgradeInfo upgrade;
    engine::Event<> onUpgraded;
};
