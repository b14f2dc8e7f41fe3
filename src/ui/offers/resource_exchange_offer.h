#pragma once
#include <vector>

#include "world/resources/required_resource.h"
#include "world/resources/resource_amount.h"

/// A trade in the tickets pop-up, or the free daily offer.
class ResourceExchangeOffer {
public:
    static void Describe(engine::Type<ResourceExchangeOffer>& type);

    bool IsFreeOffer() const { return isFreeOffer; }
    const ResourceAmount& ResourceToGain() const { return resourceToGain; }
    /// A free offer has none.
    const ResourceAmount& ResourceToSpend() const { return resourceToSpend; }

private:
    bool isFreeOffer = false;
    ResourceAmount resourceToGain;
    ResourceAmount resourceToSpend;
};

class ResourceExchangeOfferData {
public:
    static void Describe(engine::Type<ResourceExchangeOfferData>& type);

    /// In the order in which they are shown.
    const std::vector<ResourceExchangeOffer>& Offers() const { return resourceExchangeOffers; }

private:
    std::vector<ResourceExchangeOffer> resourceExchangeOffers;
};

/// A trade of several kinds at once. No screen offers one.
class TradeData {
public:
    static void Describe(engine::Type<TradeData>& type);

    const std::vector<ResourceCollection>& Requirements() const { return requirements; }
    const ResourceCollection& Reward() const { return reward; }

private:
    std::vector<ResourceCollection> requirements;
    ResourceCollection reward;
};
