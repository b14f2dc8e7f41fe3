/*
 * Applies a construction's effects to the scene. `OnComplete` unlocks further purchases, while
 * `OnCompleted` unlocks nothing and only clears scenery, so the two can be wired to different
 * moments.
 */
#include "world/construction/construction_zone.h"

#include "core/animation/material_color_changer.h"
#include "engine/data/type.h"
#include "pawns/navigation/pathfind_grid.h"
#include "world/construction/construction.h"
#include "world/timed/time_interactable.h"

namespace {

// The object stays active while its colour changes and is switched off only in the callback handed
// to `Change`.
void FadeAway(MaterialColorChanger& visual) {
    visual.Change(false, {visual, [&visual] { visual.Object().SetActive(false); }});
}

}  // namespace

void ConstructionZone::Describe(engine::Type<ConstructionZone>& type) {
    type.Field("constructionUnlocks", &ConstructionZone::constructionUnlocks)
        .Field("timeInteractableUnlocks", &ConstructionZone::timeInteractableUnlocks)
        .Field("disableOnCompleted", &ConstructionZone::disableOnCompleted)
        .Field("lockedZoneVisual", &ConstructionZone::lockedZoneVisual)
        .Field("lockedZoneVisuals", &ConstructionZone::lockedZoneVisuals)
        .Action("OnComplete", &ConstructionZone::OnComplete)
        .Action("OnCompleted", &ConstructionZone::OnCompleted);
}

void ConstructionZone::OnComplete() {
    for (const auto& construction : constructionUnlocks) construction->Unlock();
    for (const auto& interactable : timeInteractableUnlocks) interactable->Unlock();
}

void ConstructionZone::OnCompleted() {
    for (const auto& object : disableOnCompleted) object->SetActive(false);
    // Comes after the objects are switched off, so that a grid baked in answer can leave them out.
    // The locked visuals have not begun to fade at this point.
    PathfindGrid::OnBakeGrid().Raise();
    if (lockedZoneVisual) FadeAway(*lockedZoneVisual);
    for (const auto& visual : lockedZoneVisuals) FadeAway(*visual);
}
