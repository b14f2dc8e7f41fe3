/*
 * Lets a worker touch things only at the nav point it is heading for. In a physics step it scans a
 * sphere ahead, keeps the hits whose collider hangs directly under the target, and drives them by
 * kind. Contacts that were not driven in the step are then closed. The target comes from the bot's
 * pathfinder and is read again for each hit, because driving one contact can clear it.
 */
#include "pawns/workers/worker_actions.h"

#include <algorithm>

#include "cars/jobs/car_sequence_interactable.h"
#include "engine/data/type.h"
#include "pawns/bots/bot.h"
#include "pawns/bots/bot_pathfinder.h"
#include "pawns/navigation/nav_point.h"
#include "world/holders/resource_storage_interactable.h"
#include "world/items/resource_pickup.h"
#include "world/production/crafting_station.h"
#include "world/timed/generic_time_interactable.h"
#include "world/trash/resource_trash_bin.h"

void BotWorkerActions::Describe(engine::Type<BotWorkerActions>& type) {
    type.Base<PawnActions>()
        .Field("interactionRadius", &BotWorkerActions::interactionRadius)
        .Field("interactableLayer", &BotWorkerActions::interactableLayer);
}

void BotWorkerActions::Setup() {
    PawnActions::Setup();
    bot = GetComponent<Bot>();
}

void BotWorkerActions::OnPhysicsStep() {
    if (!bot->Pathfinder()->TargetNavPoint()) return;

    // The centre lies one radius ahead, so with radius 2 the sphere runs from the worker's own
    // position to 4 units in front.
    const engine::Vec3 center = Object().Position() + Object().Forward() * interactionRadius;
    const auto inReach = ahead.Scan(engine::Volume::Sphere(center, interactionRadius), interactableLayer);
    for (const Reached& reached : inReach) {
        if (!IsAtTarget(reached)) continue;
        DriveEach<ResourcePickup, ResourceStorageInteractable, CarSequenceInteractable, ResourceCraftingStation>(
            reached);
    }
    // Searched after the loop, so if a contact above has ended the task, nothing matches here.
    // Only the first bin or timed interactable found is driven.
    const auto exclusive = std::ranges::find_if(inReach, [this](const Reached& reached) {
        return IsAtTarget(reached) && (reached.Find<ResourceTrashBin>() || reached.Find<GenericTimeInteractable>());
    });
    if (exclusive != inReach.end()) DriveFirst<ResourceTrashBin, GenericTimeInteractable>({exclusive, 1});
    ExitUndriven();
}

bool BotWorkerActions::IsAtTarget(const Reached& reached) const {
    // Asked anew each time, since any contact may end the task.
    const auto target = bot->Pathfinder()->TargetNavPoint();
    // Only the immediate parent counts: a collider nested one level deeper under the nav point
    // does not match.
    return target && reached.collider && reached.collider->Object().Parent().Get() == &target->Object();
}
