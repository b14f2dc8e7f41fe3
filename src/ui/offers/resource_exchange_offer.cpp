/*
 * Ties the private fields of the offer and trade data to the names under which the engine's type
 * descriptions list them.
 */
#include "ui/offers/resource_exchange_offer.h"

#include "engine/data/type.h"

void ResourceExchangeOffer::Describe(engine::Type<ResourceExchangeOffer>& type) {
    using Self = ResourceExchangeOffer;
    // The flag alone marks an offer as free; the price field is described for every offer.
    type.Field("isFreeOffer", &Self::isFreeOffer)
        .Field("resourceToGain", &Self::resourceToGain)
        .Field("resourceToSpend", &Self::resourceToSpend);
}

void ResourceExchangeOfferData::Describe(engine::Type<ResourceExchangeOfferData>& type) {
    type.Field("resourceExchangeOffers", &ResourceExchangeOfferData::resourceExchangeOffers);
}

void TradeData::Describe(engine::Type<TradeData>& type) {
    type.Field("requirements", &TradeData::requirements).Field("reward", &TradeData::reward);
}
