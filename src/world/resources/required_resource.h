#pragma once
#include <vector>

#include "engine/scene/component.h"
#include "world/resources/resource_type.h"

class ResourceData;

/// One line of a price or an order.
struct ResourceRequirement {
    static void Describe(engine::Type<ResourceRequirement>& type);
    friend bool operator==(const ResourceRequirement&, const ResourceRequirement&) = default;

    engine::Asset<ResourceData> resourceData;
    int amount = 1;
};

/// What one stage of a construction, a recipe or an order asks for. It lists each kind at most once.
struct ResourceCollection {
    static void Describe(engine::Type<ResourceCollection>& type);

    std::vector<ResourceRequirement> resources;
};

/// Counts toward a requirement in two steps: `Add` when an item sets off, `Confirm` when it lands. So nothing more is
/// taken than is needed, and nothing finishes while items are in the air.
class RequiredResource {
public:
    static void Describe(engine::Type<RequiredResource>& type);

    RequiredResource() = default;
    /// `current` counts as arrived.
    RequiredResource(engine::Asset<ResourceData> resourceData, int total, int current = 0);

    const engine::Asset<ResourceData>& Data() const { return resourceData; }
    ResourceType Type() const;
    int TotalAmount() const { return totalAmount; }
    /// Promised: arrived or on its way.
    int CurrentAmount() const { return currentAmount; }
    int ConfirmedAmount() const { return confirmedAmount; }

    void Add(int amount);
    /// Never confirms more than has been promised.
    void Confirm(int amount);
    /// Makes `amount` both promised and arrived.
    void Set(int amount);

    bool Completed() const { return currentAmount >= totalAmount; }
    bool Confirmed() const { return confirmedAmount >= totalAmount; }
    int RemainingAmountCurrent() const { return totalAmount - currentAmount; }
    int RemainingAmountConfirmed() const { return totalAmount - confirmedAmount; }

private:
    engine::Asset<ResourceData> resourceData;
    int totalAmount = 0;
    int currentAmount = 0;
    int confirmedAmount = 0;
};

/// The counters of one stage, by kind, in the order in which the stage lists them.
/// It converts to a `std::span<const RequiredResource>`.
class RequiredResources {
public:
    RequiredResources() = default;
    /// Nothing paid yet.
    explicit RequiredResources(const ResourceCollection& stage);

    /// Null when the stage does not ask for that kind.
    RequiredResource* Find(ResourceType type);
    const RequiredResource* Find(ResourceType type) const;

    /// Both hold for a stage that asks for nothing.
    bool AllCompleted() const;
    bool AllConfirmed() const;
    /// How much of everything has arrived, in [0, 1].
    float ConfirmedFraction() const;
    /// How much of everything has been sent, in [0, 1].
    float CurrentFraction() const;

    auto begin() { return counters.begin(); }
    auto end() { return counters.end(); }
    auto begin() const { return counters.begin(); }
    auto end() const { return counters.end(); }
    std::size_t size() const { return counters.size(); }
    bool empty() const { return counters.empty(); }

private:
    /// The share of all that is asked for, by one of a counter's amounts.
    float FractionOf(int (RequiredResource::*amount)() const) const;

    std::vector<RequiredResource> counters;
};
