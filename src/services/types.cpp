/*
 * Registers the advert card and stage, the components that the placeholder adverts' template
 * needs.
 */
#include "services/types.h"

#include "engine/data/type.h"
#include "services/adverts/advert_card.h"
#include "services/adverts/advert_stage.h"

void RegisterServiceTypes(engine::TypeRegistry& types) {
    types.Add<services::AdvertCard>();
    types.Add<services::AdvertStage>();
}
