#include "world/trash/resource_trash_bin.h"

#include <algorithm>

#include "core/sound/sound_system.h"
#include "engine/data/type.h"
#include "pawns/bots/bot.h"
#include "pawns/inventory/pawn_stack_inventory.h"
#include "pawns/pawn.h"
#include "pawns/workers/errands.h"
#include "world/items/resource_pickup.h"

namespace {

constexpr float HopHeight = 5;
constexpr float HopSeconds = 0.8f;

void EndTrashRun(const Pawn& pawn) {
    const auto* const bot = pawn.As<Bot>();
    if (const auto run = bot ? bot->CurrentBehaviour().As<WorkerGoToTrash>() : nullptr) run->OnReachedTrash();
}

}  // namespace

void ResourceTypeEvent::Describe(engine::Type<ResourceTypeEvent>& type) {
    type.Field("onlyPlayer", &ResourceTypeEvent::onlyPlayer)
        .Field("resourceType", &ResourceTypeEvent::resourceType)
        .Field("amount", &ResourceTypeEvent::amount)
        .Field("action", &ResourceTypeEvent::action);
}

void ResourceTrashBin::Describe(engine::Type<ResourceTrashBin>& type) {
    DescribeEvents(type);
    type.Field("onTrashDumped", &ResourceTrashBin::onTrashDumped)
        .Field("trashTypeEvents", &ResourceTrashBin::trashTypeEvents);
}

void ResourceTrashBin::OnInteractionEnter(Pawn& pawn) {
    if (!pawn.Inventory()->IsEmpty()) SoundSystem::Instance()->DumpItems(Object().Position());
    onInteractEnter.Raise();
}

void ResourceTrashBin::OnInteractionStay(Pawn& pawn) {
    onInteractStay.Raise();
    const std::vector<ResourceType> dumped = DumpFrom(pawn);
    if (pawn.Inventory()->IsEmpty()) EndTrashRun(pawn);
    if (!dumped.empty()) RaiseDumpEvents(pawn, dumped);
}

void ResourceTrashBin::OnInteractionExit(Pawn&) {
    onInteractExit.Raise();
}

std::vector<ResourceType> ResourceTrashBin::DumpFrom(Pawn& pawn) {
    PawnStackInventory& stack = *pawn.Inventory();
    std::vector<ResourceType> dumped;
    // The count shrinks as the index grows, so each step takes the top half: a tall stack goes in a few waves.
    for (std::size_t i = 0; i < stack.Items().size(); ++i) {
        ResourcePickup& top = *stack.Items().back();
        if (!top.Data()->IsTrashable()) {
            if (!pawn.IsPlayer()) stack.DropItem(top);
        } else if (stack.RemoveItem(top)) {
            dumped.push_back(top.Type());
            Swallow(top);
        }
    }
    return dumped;
}

void ResourceTrashBin::Swallow(ResourcePickup& item) {
    item.Object().SetParent({});
    item.AnimateFlyPositionLocal(Object().Position(), engine::Zero, engine::Zero, HopHeight, HopSeconds,
                                 {item, [&item] { engine::Destroy(item.Object()); }}, engine::Ease::OutBack);
}

void ResourceTrashBin::RaiseDumpEvents(const Pawn& pawn, const std::vector<ResourceType>& dumped) const {
    onTrashDumped.Raise();
    for (const ResourceTypeEvent& event : trashTypeEvents) {
        const auto count = std::ranges::count(dumped, event.resourceType);
        if (count > 0 && count >= event.amount && (pawn.IsPlayer() || !event.onlyPlayer)) event.action.Raise();
    }
}
