#pragma once
#include "engine/scene/component.h"

namespace engine {
class Image;
}

namespace services {

class AdvertCard;

/// The canvas, above all of the game's, on which placeholder adverts appear.
struct AdvertStage : engine::Component {
    static void Describe(engine::Type<AdvertStage>& type);

    engine::Ref<AdvertCard> card;
    engine::Ref<engine::Image> banner;
};

}  // namespace services
