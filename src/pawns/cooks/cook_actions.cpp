/*
 * Each physics step, drives the craft point ahead whose nav point is the one the cook's pathfinder
 * is set to, then lets go of whatever was not driven.
 */
#include "pawns/cooks/cook_actions.h"

#include "engine/data/type.h"
#include "pawns/bots/bot.h"
#include "pawns/bots/bot_pathfinder.h"
#include "world/kiosk/craft_points.h"

void CookActions::Describe(engine::Type<CookActions>& type) {
    type.Base<PawnActions>()
        .Field("interactionRadius", &CookActions::interactionRadius)
        .Field("interactableLayerMask", &CookActions::interactableLayerMask);
}

void CookActions::Setup() {
    PawnActions::Setup();
    bot = GetComponent<Bot>();
}

void CookActions::OnPhysicsStep() {
    const BotPathfinder& route = *bot->Pathfinder();
    if (!route.TargetNavPoint()) return;
    const engine::Vec3 center = Object().Position() + Object().Forward() * interactionRadius;
    for (const Reached& reached :
         ahead.Scan(engine::Volume::Sphere(center, interactionRadius), interactableLayerMask)) {
        auto* const point = reached.Find<CookKioskResourceCraftInteractable>();
        // The target is tested again on each pass in case driving an earlier point cleared the
        // route; an empty target would otherwise equal a point without a nav point.
        if (point && route.TargetNavPoint() && point->NavPoint() == route.TargetNavPoint()) Drive(*point);
    }
    ExitUndriven();
}
