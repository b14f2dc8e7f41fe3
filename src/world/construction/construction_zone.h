#pragma once
#include <vector>

#include "engine/scene/component.h"

class Construction;
class MaterialColorChanger;
class TimeInteractable;

/// What a construction opens up. Its events are wired to the two operations.
class ConstructionZone : public engine::Component {
public:
    static void Describe(engine::Type<ConstructionZone>& type);

    /// Unlocks what comes next.
    void OnComplete();
    /// Clears away what stood in the zone while it was locked.
    void OnCompleted();

private:
    std::vector<engine::Ref<Construction>> constructionUnlocks;
    std::vector<engine::Ref<TimeInteractable>> timeInteractableUnlocks;
    std::vector<engine::Ref<engine::SceneObject>> disableOnCompleted;
    engine::Ref<MaterialColorChanger> lockedZoneVisual;  ///< Optional.
    std::vector<engine::Ref<MaterialColorChanger>> lockedZoneVisuals;
};
