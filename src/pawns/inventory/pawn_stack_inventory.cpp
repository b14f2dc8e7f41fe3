/*
 * Carries a pawn's items as a list ordered from the bottom up, and moves them between the world,
 * storages and the pawn. Items join through Stack and leave through RemoveItem, which keep the
 * list, the poses, the carrying action and the player's HUD in step. Consumed items take another
 * path: they wait in a list of their own while they fly to the pawn, and are credited to the
 * profile on arrival or at a save, whichever comes first. One cooldown is shared by pickups,
 * deposits and consuming.
 */
#include "pawns/inventory/pawn_stack_inventory.h"

#include <algorithm>

#include "core/haptics/vibration.h"
#include "core/helpers/curves.h"
#include "core/sound/sound_system.h"
#include "engine/data/type.h"
#include "pawns/actions/pawn_actions.h"
#include "pawns/buffs/pawn_buff.h"
#include "pawns/graphics/pawn_graphics.h"
#include "pawns/graphics/pawn_skin.h"
#include "pawns/inventory/stack_inventory_settings.h"
#include "pawns/pawn.h"
#include "pawns/pawn_audio.h"
#include "state/config/asset_manager.h"
#include "state/save/game_data_manager.h"
#include "ui/screens/game_ui.h"
#include "ui/screens/gameplay_screen.h"
#include "world/holders/resource_storage.h"
#include "world/items/resource_pickup.h"

using Core::Storage::GameDataManager;

namespace {

/// Seconds for which a deposited item cannot be taken straight back.
constexpr float DepositLock = 1;
/// What a consumed item has shrunk to when it reaches the pawn.
constexpr float ConsumedScale = 0.25f;

/// Each kind spaces itself by its own step, whatever lies below it.
engine::Vec3 SlotPosition(const ResourceData& kind, std::size_t slot) {
    const engine::Vec3 step = kind.LocalCarryPosition();
    // With a step of 0.2 and an initial offset of 0.1, slot 0 is at 0.1, slot 1 at 0.2 and slot 3
    // at 0.6. The offset is for the bottom item alone and does not raise the others.
    return {step.x, slot == 0 ? kind.InitYOffset() : step.y * static_cast<float>(slot), step.z};
}

engine::Routine Pass(float seconds) {
    co_await engine::Seconds(seconds);
}

}  // namespace

void PawnStackInventory::Describe(engine::Type<PawnStackInventory>& type) {
    type.Field("settings", &PawnStackInventory::settings)
        .Field("onItemAdded", &PawnStackInventory::onItemAdded)
        .Field("onItemRemoved", &PawnStackInventory::onItemRemoved)
        .State("items", &PawnStackInventory::items)
        .State("capacity", &PawnStackInventory::targetInventoryWeightCapacity);
}

void PawnStackInventory::Setup() {
    PawnComponent::Setup();
    const bool isPlayer = GetPawn()->IsPlayer();
    // The player's settings come from the config and must be in place before the capacity is read
    // from them.
    if (isPlayer) settings = Core::AssetManager::I()->Config().GetPlayerStackInventorySettings();
    targetInventoryWeightCapacity = settings->carryWeight;
    if (!isPlayer) return;
    RefreshHud();
    // A save can fall while consumed items are still in the air, and their value has to be in the
    // profile by then.
    GameDataManager::I()->OnSaveMoment.Add(this, &PawnStackInventory::CreditItemsInFlight);
}

bool PawnStackInventory::CanPickupItem(const engine::Asset<ResourceData>& itemData) const {
    return !cooldown && HasRoomFor(itemData);
}

bool PawnStackInventory::HasRoomFor(const engine::Asset<ResourceData>& itemData) const {
    // An item that weighs exactly what is left still fits.
    return CanPickupItemIgnoringWeight(itemData) && itemData->Weight() <= GetAvailableCarryWeight();
}

bool PawnStackInventory::CanPickupItemIgnoringWeight(const engine::Asset<ResourceData>& itemData) const {
    // Missing data is refused here, which lets HasRoomFor read the weight straight after.
    return itemData && std::ranges::count(settings->unpickableResourceTypes, itemData->Type()) == 0;
}

// The flag only keeps this pickup from starting a cooldown. One that is already running still
// refuses the item.
bool PawnStackInventory::AddItem(ResourcePickup& item, bool forceDisableCooldown) {
    if (!CanPickupItem(item.Data())) {
        // Only the want of room is worth telling: a cooldown passes, and an unpickable kind is never meant for it.
        if (GetPawn()->IsPlayer() && !cooldown && CanPickupItemIgnoringWeight(item.Data())) {
            GameUI::I()->GameplayScreen()->ShowCarryRefusal();
        }
        return false;
    }
    Stack(item, !forceDisableCooldown);
    return true;
}

// Unlike AddItem, this takes an item even during a cooldown; only the kind and the weight can
// refuse it.
bool PawnStackInventory::ReceiveItem(ResourcePickup& item) {
    if (!HasRoomFor(item.Data())) {
        if (GetPawn()->IsPlayer() && CanPickupItemIgnoringWeight(item.Data())) {
            GameUI::I()->GameplayScreen()->ShowCarryRefusal();
        }
        return false;
    }
    Stack(item, true);
    return true;
}

void PawnStackInventory::Stack(ResourcePickup& item, bool startCooldown) {
    const engine::Ref<PawnGraphics> graphics = GetPawn()->Graphics();
    graphics->CurrentSkin()->Audio()->ItemPickUp();
    item.ToggleCollision(false);
    items.emplace_back(item);
    // The holder becomes the parent before the flight starts, because the target below is in the
    // holder's local space.
    item.Object().SetParent(graphics->ResourceHolder());

    const ResourceData& kind = *item.Data();
    // The item is already in the list, so its own slot is the size less one.
    item.AnimateFlyPositionLocal(SlotPosition(kind, items.size() - 1), kind.LocalCarryRotation(),
                                 kind.LocalCarryScale(), settings->pickupSettings.jumpPower,
                                 settings->pickupSettings.duration, {item, [&item] { item.ToggleTrail(false); }},
                                 engine::Ease::OutBack);

    // Even when it is carrying already: a stack that was emptied in this same step is about to go idle.
    GetPawn()->Actions()->ExecuteAction(PawnAction::Carrying);
    NotifyPlayer();
    if (startCooldown) SetCooldown(settings->pickupCooldown);

    item.onPicked.Raise();
    // Listeners hear of one pick only. If the item is dropped and picked up again, they must have
    // subscribed anew.
    item.onPicked.RemoveAll();
    onItemAdded.Raise();
}

bool PawnStackInventory::RemoveItem(ResourcePickup& item) {
    // Looks for this very object, not for one of the same kind. An item that is not in the stack
    // changes nothing.
    const auto place = std::ranges::find(items, &item, &engine::Ref<ResourcePickup>::Get);
    if (place == items.end()) return false;
    // Worked out before the erase, which invalidates the iterator.
    const auto slot = static_cast<std::size_t>(place - items.begin());
    items.erase(place);

    NotifyPlayer();
    item.ToggleTrail(true);
    onItemRemoved.Raise();

    const engine::Ref<PawnActions> actions = GetPawn()->Actions();
    // Only carrying is ended here; any other action that the pawn is busy with goes on.
    if (items.empty() && actions->CurrentAction() == PawnAction::Carrying) actions->FinishCurrentAction();
    // The items above move down by one. Taking slot 1 out of four lays out slots 1 and 2 again,
    // and taking the top one moves nothing.
    LayOutFrom(slot);
    return true;
}

engine::Ref<ResourcePickup> PawnStackInventory::TakeItemByType(ResourceType type) {
    // Searches from the top, so that as few items as possible have to move down.
    const auto topmost = std::find_if(items.rbegin(), items.rend(), [type](auto item) { return item->Type() == type; });
    if (topmost == items.rend()) return {};
    // Copied out of the list, since RemoveItem erases the entry that the iterator points to.
    const engine::Ref<ResourcePickup> item = *topmost;
    RemoveItem(*item);
    // An unfinished hop would go on to its place in the stack, measured from wherever the taker puts it.
    item->KillTweens();
    return item;
}

void PawnStackInventory::DropItem(ResourcePickup& item) {
    // An item that this stack does not hold keeps its flight, collision and parent.
    if (!RemoveItem(item)) return;
    // An unfinished hop would go on to its place in the stack, now measured from the middle of the world.
    item.KillTweens();
    item.ToggleCollision(true);
    item.Object().SetParent({});
}

// A consumable flies in two legs, chained by their callbacks: a throw upwards, then FlyIntoPawn,
// which ends in FinishConsuming. Any other kind is only detached, and is neither credited nor
// destroyed here. The cooldown starts in both cases.
void PawnStackInventory::ConsumeItem(ResourcePickup& item) {
    item.KillTweens();
    item.ToggleCollision(false);
    item.Object().SetParent({});
    if (item.Data()->PickupType() == ResourcePickupType::Consumable) {
        // An item that is already waiting is not listed twice.
        if (std::ranges::count(uncredited, engine::Ref<ResourcePickup>(item)) == 0) uncredited.emplace_back(item);
        GetPawn()->Graphics()->CurrentSkin()->Audio()->ItemPickUp(item.Type());
        item.ToggleTrail(true);
        item.Throw(engine::Up, settings->consumeSettings->Settings(), {this, [this, &item] { FlyIntoPawn(item); }});
    }
    SetCooldown(settings->consumeCooldown);
}

void PawnStackInventory::StorageInteract(ResourceStorage& storage, StoragePermissions interactType) {
    if (cooldown) return;
    if (interactType == StoragePermissions::Deposit) Deposit(storage, false);
    if (interactType == StoragePermissions::Withdraw) Withdraw(storage);
}

void PawnStackInventory::PutBack(ResourceStorage& storage) {
    if (!cooldown) Deposit(storage, true);
}

bool PawnStackInventory::ContainsTrash() const {
    return std::ranges::any_of(items, [](const auto& item) { return item->Data()->IsTrashable(); });
}

int PawnStackInventory::GetResourceAmountByType(ResourceType type) const {
    return static_cast<int>(std::ranges::count_if(items, [type](auto item) { return item->Type() == type; }));
}

float PawnStackInventory::GetInventoryWeight() const {
    float weight = 0;
    for (const engine::Ref<ResourcePickup>& item : items) weight += item->Data()->Weight();
    return weight;
}

InventoryInfo PawnStackInventory::GetInventoryInfo() const {
    InventoryInfo info{GetInventoryWeight(), targetInventoryWeightCapacity, {}};
    for (const engine::Ref<ResourcePickup>& item : items) {
        // From the bottom, the kinds A, B, A become A with 2 and B with 1.
        const auto known = std::ranges::find(info.itemOccurrences, item->Data(), &InventoryInfo::Occurrence::kind);
        if (known == info.itemOccurrences.end()) {
            info.itemOccurrences.push_back({item->Data(), 1});
        } else {
            ++known->count;
        }
    }
    return info;
}

// Hiding the stack also ends the carrying action, so that the arms do not hold up nothing. Showing
// it takes up carrying again, but only if there are items.
void PawnStackInventory::ToggleItemVisibility(bool toggle) {
    GetPawn()->Graphics()->ResourceHolder()->SetActive(toggle);

    PawnActions& actions = *GetPawn()->Actions();
    const bool carrying = actions.CurrentAction() == PawnAction::Carrying;
    if (!toggle && carrying) actions.FinishCurrentAction();
    if (!toggle || items.empty()) return;
    // Whatever else the pawn is doing is ended first, so that carrying can take its place.
    if (!carrying) actions.FinishCurrentAction();
    actions.ExecuteAction(PawnAction::Carrying);
}

void PawnStackInventory::RefreshInventoryBuffs(std::span<const PawnInventoryBuff* const> buffs) {
    // Starts again from the base value, so that repeated refreshes do not pile up. The buffs then
    // apply in order, each to the result of the one before. Nothing is dropped if the capacity
    // falls below the weight carried.
    targetInventoryWeightCapacity = settings->carryWeight;
    for (const PawnInventoryBuff* buff : buffs) {
        targetInventoryWeightCapacity = buff->InventorySettings().weight.GetOverride(targetInventoryWeightCapacity);
    }
}

// Hands over at most one item a call: the first from the top that the storage accepts. When
// putting back, an item that came from this storage goes through TakeBack, and others are offered
// through Add unless the storage is a machine.
void PawnStackInventory::Deposit(ResourceStorage& storage, bool putBack) {
    // Asked before the item goes in, since the storage may name another place afterwards.
    const engine::Vec3 slot = storage.GetNextLocalPosition();
    // The storage's listeners may reach into this stack.
    const std::vector<engine::Ref<ResourcePickup>> fromTheTop(items.rbegin(), items.rend());
    for (const engine::Ref<ResourcePickup>& item : fromTheTop) {
        const bool itsOwn = putBack && item->TakenFrom().Get() == &storage;
        // A machine that is given back its own must get nothing else.
        if (putBack && !itsOwn && storage.IsMachine()) continue;
        if (!(itsOwn ? storage.TakeBack(item) : storage.Add(item))) continue;
        SoundSystem::Instance()->DepositItem(Object().Position());
        item->LockCooldown(DepositLock);
        item->AnimateFlyPositionLocal(slot, storage.LocalItemRotation(), engine::One,
                                      settings->depositSettings.jumpPower, settings->depositSettings.duration, {},
                                      engine::Ease::OutBack);
        // The flight just started survives this, because RemoveItem lays out only the items that
        // remain.
        RemoveItem(*item);
        // Reached only after a deposit. When everything is refused no cooldown starts, and the
        // next call can try again.
        return SetCooldown(settings->depositCooldown);
    }
}

// Takes the storage's last item. A stackable one needs room and no cooldown; any other kind goes
// to the player alone, is consumed at once and is not weighed.
void PawnStackInventory::Withdraw(ResourceStorage& storage) {
    const engine::Ref<ResourcePickup> item = storage.GetLastItem();
    if (!item) return;
    if (item->Data()->PickupType() == ResourcePickupType::Stack) {
        // Room is checked before the storage gives the item up, so that it is not taken out with
        // nowhere to go.
        if (CanPickupItem(item->Data()) && storage.Take(item)) AddItem(*item);
    } else if (GetPawn()->IsPlayer() && storage.Take(item)) {
        ConsumeItem(*item);
    }
}

void PawnStackInventory::LayOutFrom(std::size_t firstSlot) {
    for (std::size_t slot = firstSlot; slot < items.size(); ++slot) {
        ResourcePickup& item = *items[slot];
        // One that is still hopping would land in its old slot, above a gap.
        item.KillTweens();
        // The hop that was to switch the trail off on landing has just been killed.
        item.ToggleTrail(false);
        const ResourceData& kind = *item.Data();
        item.Object().SetLocalPose(SlotPosition(kind, slot), engine::Euler(kind.LocalCarryRotation()),
                                   kind.LocalCarryScale());
    }
}

void PawnStackInventory::NotifyPlayer() const {
    if (!GetPawn()->IsPlayer()) return;
    Drimsel::Vibration::Vibrate(Drimsel::HapticTypes::LightImpact);
    RefreshHud();
}

void PawnStackInventory::RefreshHud() const {
    GameUI::I()->GameplayScreen()->RefreshCarryInventoryUI(GetInventoryInfo());
}

void PawnStackInventory::SetCooldown(float seconds) {
    // A running cooldown is neither extended nor replaced: with 0.2 seconds left, a request for 1
    // second changes nothing.
    if (!cooldown) cooldown = Start(Pass(seconds));
}

void PawnStackInventory::FlyIntoPawn(ResourcePickup& item) {
    // The second leg: the item shrinks to a quarter of full size on its way to the centre of the
    // skin worn at that moment.
    item.Animate(GetPawn()->Graphics()->CurrentSkin()->CenterPoint(), engine::NoRotation, engine::One * ConsumedScale,
                 settings->consumeSettings->Settings().moveDuration, Curves::EaseIn(), {},
                 {this, [this, &item] { FinishConsuming(item); }});
}

void PawnStackInventory::FinishConsuming(ResourcePickup& item) {
    // Comes before the destruction, as it reads the item's type and value. It does nothing if a
    // save has credited the item already.
    Credit(item);
    if (GetPawn()->IsPlayer()) Drimsel::Vibration::Vibrate(Drimsel::HapticTypes::LightImpact);
    item.onPicked.Raise();
    engine::Destroy(item.Object());
}

void PawnStackInventory::Credit(ResourcePickup& item) {
    // The erase doubles as the test that keeps payment to once. An item worth 5 that is in the air
    // at a save adds 5 then; on arrival nothing is left to erase, and nothing is added.
    if (std::erase(uncredited, engine::Ref<ResourcePickup>(item)) == 0) return;
    GameDataManager::I()->Profile().AddResource(item.Type(), item.ResourceValue());
}

void PawnStackInventory::CreditItemsInFlight() {
    // Walks over a copy, because Credit erases from the list itself.
    for (const engine::Ref<ResourcePickup>& item : std::vector(uncredited)) {
        // A reference whose item no longer exists is passed over.
        if (item) Credit(*item);
    }
}
