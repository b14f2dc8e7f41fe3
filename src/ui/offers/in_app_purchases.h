#pragma once
#include <string>
#include <vector>

#include "world/resources/resource_amount.h"

/// An offer. There is no store behind it: taking it grants it.
class InAppPurchase {
public:
    static void Describe(engine::Type<InAppPurchase>& type);

    /// Unique in the catalogue.
    const std::string& ID() const { return id; }
    /// What its button says.
    const std::string& PriceLabel() const { return priceLabel; }

private:
    std::string id;
    std::string priceLabel = "Free";
};

class InAppPurchaseResources : public InAppPurchase {
public:
    static void Describe(engine::Type<InAppPurchaseResources>& type);

    const std::vector<ResourceAmount>& Resources() const { return resources; }

private:
    std::vector<ResourceAmount> resources;
};

/// The catalogue of offers, reached through `AssetManager`.
struct InAppPurchasesData {
    static void Describe(engine::Type<InAppPurchasesData>& type);

    /// In the order of the levels that offer them.
    std::vector<InAppPurchaseResources> StarterPacks() const;
    /// From the smallest to the largest.
    std::vector<InAppPurchaseResources> TicketPacks() const;

    InAppPurchase noAdsOffer;
    InAppPurchase noAdsOfferDiscount;

    InAppPurchaseResources starterPackOffer;
    InAppPurchaseResources starterPackOffer2;
    InAppPurchaseResources starterPackOffer3;
    InAppPurchaseResources starterPackOffer4;
    InAppPurchaseResources starterPackOffer5;

    InAppPurchaseResources xsPackOfTickets;
    InAppPurchaseResources sPackOfTickets;
    InAppPurchaseResources mPackOfTickets;
    InAppPurchaseResources lPackOfTickets;
    InAppPurchaseResources xlPackOfTickets;
    InAppPurchaseResources xxlPackOfTickets;
};
