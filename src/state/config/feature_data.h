#pragma once
#include <vector>

#include "engine/scene/component.h"
#include "engine/widgets/sprite.h"

struct ColorCollectionData {
    static void Describe(engine::Type<ColorCollectionData>& type);

    /// Black when there are none.
    engine::Color GetRandom() const;

    std::vector<engine::Color> colors;
};

namespace Data {

/// How the camera flies to what the compass has found. Times are seconds.
struct CompassData {
    static void Describe(engine::Type<CompassData>& type);

    float baseDistance = 50;
    float minimalPossibleTravelTime = 0.75f;
    float cameraMoveToTime = 1;
    float cameraMoveBackTime = 1;
    float cameraWaitTime = 0.5f;
};

struct StarterPackData {
    static void Describe(engine::Type<StarterPackData>& type);

    std::vector<engine::Ref<engine::SceneObject>> previewObjects;  ///< Templates.
    std::vector<engine::Sprite> carIcons;
};

}  // namespace Data
