/*
 * Describes the stage's two references, so that the placeholder adverts' template can supply the
 * card and banner.
 */
#include "services/adverts/advert_stage.h"

#include "engine/data/type.h"
#include "engine/widgets/image.h"
#include "services/adverts/advert_card.h"

namespace services {

void AdvertStage::Describe(engine::Type<AdvertStage>& type) {
    type.Field("card", &AdvertStage::card).Field("banner", &AdvertStage::banner);
}

}  // namespace services
