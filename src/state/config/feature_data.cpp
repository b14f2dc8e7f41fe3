/*
 * Registers the fields of three small design records and picks a random colour from one of them.
 */
#include "state/config/feature_data.h"

#include "core/helpers/collection_ext.h"
#include "engine/data/type.h"

void ColorCollectionData::Describe(engine::Type<ColorCollectionData>& type) {
    type.Field("colors", &ColorCollectionData::colors);
}

engine::Color ColorCollectionData::GetRandom() const {
    // The fallback makes an empty list harmless to callers, who get a usable colour without
    // testing for one.
    return CollectionExt::GetRandomOrValue(colors, engine::Black);
}

namespace Data {

void CompassData::Describe(engine::Type<CompassData>& type) {
    // The defaults in the struct give a flight of 1 s out, 0.5 s of waiting and 1 s back.
    type.Field("baseDistance", &CompassData::baseDistance)
        .Field("minimalPossibleTravelTime", &CompassData::minimalPossibleTravelTime)
        .Field("cameraMoveToTime", &CompassData::cameraMoveToTime)
        .Field("cameraMoveBackTime", &CompassData::cameraMoveBackTime)
        .Field("cameraWaitTime", &CompassData::cameraWaitTime);
}

void StarterPackData::Describe(engine::Type<StarterPackData>& type) {
    type.Field("previewObjects", &StarterPackData::previewObjects).Field("carIcons", &StarterPackData::carIcons);
}

}  // namespace Data
