/*
 * Counts how much of each resource a stage has received against what it needs. Every counter keeps
 * two tallies: Add raises the current one up to the total, and Confirm lets the confirmed one
 * follow up to the current. RequiredResources builds the counters from a stage and answers for
 * them together.
 */
#include "world/resources/required_resource.h"

#include <algorithm>
#include <utility>

#include "engine/data/type.h"
#include "world/resources/resource_data.h"

void ResourceRequirement::Describe(engine::Type<ResourceRequirement>& type) {
    type.Field("resourceData", &ResourceRequirement::resourceData).Field("amount", &ResourceRequirement::amount);
}

void ResourceCollection::Describe(engine::Type<ResourceCollection>& type) {
    type.Field("resources", &ResourceCollection::resources);
}

void RequiredResource::Describe(engine::Type<RequiredResource>& type) {
    type.Field("resourceData", &RequiredResource::resourceData)
        .Field("totalAmount", &RequiredResource::totalAmount)
        .Field("currentAmount", &RequiredResource::currentAmount)
        .Field("confirmedAmount", &RequiredResource::confirmedAmount);
}

RequiredResource::RequiredResource(engine::Asset<ResourceData> resourceData, int total, int current)
    : resourceData(std::move(resourceData)), totalAmount(total), currentAmount(current), confirmedAmount(current) {}

ResourceType RequiredResource::Type() const {
    return resourceData->Type();
}

void RequiredResource::Add(int amount) {
    // Any surplus is dropped: with 8 of 10 present, adding 5 gives 10.
    currentAmount += std::min(amount, totalAmount - currentAmount);
}

void RequiredResource::Confirm(int amount) {
    // Goods have to be added before they can be confirmed: with 6 current and 5 confirmed,
    // confirming 4 gives 6.
    confirmedAmount += std::min(amount, currentAmount - confirmedAmount);
}

void RequiredResource::Set(int amount) {
    currentAmount = confirmedAmount = std::min(totalAmount, amount);
}

RequiredResources::RequiredResources(const ResourceCollection& stage) {
    // A resource listed twice gets two counters. Find returns the first, while the checks and
    // fractions below count both.
    for (const auto& [resourceData, amount] : stage.resources) counters.emplace_back(resourceData, amount);
}

RequiredResource* RequiredResources::Find(ResourceType type) {
    return const_cast<RequiredResource*>(std::as_const(*this).Find(type));
}

const RequiredResource* RequiredResources::Find(ResourceType type) const {
    const auto found = std::ranges::find(counters, type, &RequiredResource::Type);
    return found == counters.end() ? nullptr : &*found;
}

bool RequiredResources::AllCompleted() const {
    // True for a stage that needs nothing, which agrees with the fraction of 1 in FractionOf.
    return std::ranges::all_of(counters, &RequiredResource::Completed);
}

bool RequiredResources::AllConfirmed() const {
    return std::ranges::all_of(counters, &RequiredResource::Confirmed);
}

float RequiredResources::ConfirmedFraction() const {
    return FractionOf(&RequiredResource::ConfirmedAmount);
}

float RequiredResources::CurrentFraction() const {
    return FractionOf(&RequiredResource::CurrentAmount);
}

float RequiredResources::FractionOf(int (RequiredResource::*amount)() const) const {
    double done = 0;
    double total = 0;
    for (const RequiredResource& counter : counters) {
        // Amounts are summed before dividing, so big needs weigh more: 2 of 2 and 3 of 8 make 5 of
        // 10, or 0.5.
        done += (counter.*amount)();
        total += counter.TotalAmount();
    }
    return total > 0 ? static_cast<float>(done / total) : 1;
}
