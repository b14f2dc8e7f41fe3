/*
 * Describes the purchase records field by field under string names, and hands out the starter and
 * ticket packs as lists. The two no-ads offers are described with the rest but belong to neither
 * list.
 */
#include "ui/offers/in_app_purchases.h"

#include "engine/data/type.h"

void InAppPurchase::Describe(engine::Type<InAppPurchase>& type) {
    type.Field("id", &InAppPurchase::id).Field("priceLabel", &InAppPurchase::priceLabel);
}

void InAppPurchaseResources::Describe(engine::Type<InAppPurchaseResources>& type) {
    type.Base<InAppPurchase>().Field("resources", &InAppPurchaseResources::resources);
}

void InAppPurchasesData::Describe(engine::Type<InAppPurchasesData>& type) {
    using Self = InAppPurchasesData;
    // The strings stand apart from the members, so renaming a member in C++ leaves its described
    // name as it was.
    type.Field("noAdsOffer", &Self::noAdsOffer)
        .Field("noAdsOfferDiscount", &Self::noAdsOfferDiscount)
        .Field("starterPackOffer", &Self::starterPackOffer)
        .Field("starterPackOffer2", &Self::starterPackOffer2)
        .Field("starterPackOffer3", &Self::starterPackOffer3)
        .Field("starterPackOffer4", &Self::starterPackOffer4)
        .Field("starterPackOffer5", &Self::starterPackOffer5)
        .Field("xsPackOfTickets", &Self::xsPackOfTickets)
        .Field("sPackOfTickets", &Self::sPackOfTickets)
        .Field("mPackOfTickets", &Self::mPackOfTickets)
        .Field("lPackOfTickets", &Self::lPackOfTickets)
        .Field("xlPackOfTickets", &Self::xlPackOfTickets)
        .Field("xxlPackOfTickets", &Self::xxlPackOfTickets);
}

std::vector<InAppPurchaseResources> InAppPurchasesData::StarterPacks() const {
    // Copies, in a new vector for each call: a pointer to a pack lasts no longer than the vector
    // that the caller holds.
    return {starterPackOffer, starterPackOffer2, starterPackOffer3, starterPackOffer4, starterPackOffer5};
}

std::vector<InAppPurchaseResources> InAppPurchasesData::TicketPacks() const {
    return {xsPackOfTickets, sPackOfTickets, mPackOfTickets, lPackOfTickets, xlPackOfTickets, xxlPackOfTickets};
}
