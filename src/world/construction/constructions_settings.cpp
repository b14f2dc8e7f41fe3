/*
 * Holds the pacing of payments and works out the size of one lump.
 */
#include "world/construction/constructions_settings.h"

#include <algorithm>

#include "engine/data/type.h"
#include "world/items/flight_settings.h"

void ConstructionsSettings::Describe(engine::Type<ConstructionsSettings>& type) {
    type.Field("constructionSpeed", &ConstructionsSettings::constructionSpeed)
        .Field("constructionCooldown", &ConstructionsSettings::constructionCooldown)
        .Field("resourceCurve", &ConstructionsSettings::resourceCurve)
        .Field("throwSettings", &ConstructionsSettings::throwSettings);
}

// The share is taken of what is still owed, so a share of 0.1 pays 10 of 100, but of 4 it gives
// 0.4, which rounds to 0 and is lifted to 1.
int ConstructionsSettings::LumpSize(float rampTime, int remaining) const {
    const float share = resourceCurve.Evaluate(constructionSpeed * rampTime);
    return std::max(1, engine::RoundToInt(share * static_cast<float>(remaining)));
}
