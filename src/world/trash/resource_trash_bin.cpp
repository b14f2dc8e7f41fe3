/*
 * Takes binnable items out of a pawn's stack over several physics steps, flies them into the bin
 * and tells listeners what went in. In each step DumpFrom removes a share and hands every piece to
 * Swallow, and RaiseDumpEvents then counts the kinds it returned. A bot on a trash errand is
 * released once its stack holds no more trash.
 */
#include "world/trash/resource_trash_bin.h"

#include <algorithm>
#include <iterator>
#include <ranges>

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

// For the player, or a bot busy with something else, `run` ends up null and nothing happens.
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
    if (pawn.Inventory()->ContainsTrash()) SoundSystem::Instance()->DumpItems(Object().Position());
    onInteractEnter.Raise();
}

void ResourceTrashBin::OnInteractionStay(Pawn& pawn) {
    onInteractStay.Raise();
    const std::vector<ResourceType> dumped = DumpFrom(pawn);
    // Asked after the dump, so the errand ends in the very step that takes the last piece.
    if (!pawn.Inventory()->ContainsTrash()) EndTrashRun(pawn);
    if (!dumped.empty()) RaiseDumpEvents(pawn, dumped);
}

void ResourceTrashBin::OnInteractionExit(Pawn&) {
    onInteractExit.Raise();
}

std::vector<ResourceType> ResourceTrashBin::DumpFrom(Pawn& pawn) {
    PawnStackInventory& stack = *pawn.Inventory();
    std::vector<engine::Ref<ResourcePickup>> trash;
    // Gathered into a list of its own first, because RemoveItem changes the stack. Reversed, so
    // that the half kept below comes from the end: seven pieces go as 4, 2 and 1, and the rounding
    // up lets a single one go too.
    std::ranges::copy_if(stack.Items() | std::views::reverse, std::back_inserter(trash),
                         [](const auto& item) { return item->Data()->IsTrashable(); });
    // The top half of it in each step, so that a tall stack goes in a few waves.
    trash.resize((trash.size() + 1) / 2);
    std::vector<ResourceType> dumped;
    for (const engine::Ref<ResourcePickup>& item : trash) {
        if (!stack.RemoveItem(*item)) continue;
        dumped.push_back(item->Type());
        Swallow(*item);
    }
    return dumped;
}

void ResourceTrashBin::Swallow(ResourcePickup& item) {
    // Without a parent, local space is world space, so the bin's world position can serve as the
    // target of a local flight.
    item.Object().SetParent({});
    item.AnimateFlyPositionLocal(Object().Position(), engine::Zero, engine::Zero, HopHeight, HopSeconds,
                                 {item, [&item] { engine::Destroy(item.Object()); }}, engine::Ease::OutBack);
}

void ResourceTrashBin::RaiseDumpEvents(const Pawn& pawn, const std::vector<ResourceType>& dumped) const {
    onTrashDumped.Raise();
    for (const ResourceTypeEvent& event : trashTypeEvents) {
        const auto count = std::ranges::count(dumped, event.resourceType);
        // The test against 0 keeps an event with an amount of 0 from firing for a kind that was
        // not dumped.
        if (count > 0 && count >= event.amount && (pawn.IsPlayer() || !event.onlyPlayer)) event.action.Raise();
    }
}
