/*
 * Makes items at a kiosk, one at a time, for a player or for a cook. The shared base advances
 * interactProgress through Work and spawns the item in MakeItem; each derived point runs these in
 * a Craft routine held in interactSequence. The player's point owns the count of items in stock,
 * which the cook's point also feeds through CountItemMade. That count is set from the save, goes
 * up with each item made and down with each one picked, which is also when money is spawned.
 */
#include "world/kiosk/craft_points.h"

#include <algorithm>

#include "core/haptics/vibration.h"
#include "core/sound/sound_system.h"
#include "engine/data/type.h"
#include "pawns/actions/pawn_actions.h"
#include "pawns/cooks/cook.h"
#include "pawns/navigation/nav_point.h"
#include "pawns/player/player.h"
#include "sdk/quorlent.h"
#include "ui/indicators/off_screen_target.h"
#include "world/guarded_wiring.h"
#include "world/holders/saveable_holders.h"
#include "world/kiosk/cook_progress.h"
#include "world/kiosk/kiosk_ui.h"
#include "world/resources/money_value.h"
#include "world/spawning/resource_spawner.h"

void KioskCraftPoint::Describe(engine::Type<KioskCraftPoint>& type) {
    DescribeEvents(type.Base<LevelElement>());
    type.Field("resourceSpawner", &KioskCraftPoint::resourceSpawner)
        .State("interactProgress", &KioskCraftPoint::interactProgress);
}

void KioskCraftPoint::Initialize(Levels::Level& level, engine::Callback<> onInitialized) {
    LevelElement::Initialize(level, std::move(onInitialized));
    interactDuration = Quorlent::RemoteConfig().hotdogCraftDuration;
}

void KioskCraftPoint::ResetInteractable() {
    // Stopping the routine leaves its progress behind, so it is cleared as well. Otherwise the
    // next craft would begin partly done.
    interactSequence.Stop();
    interactProgress = 0;
}

// Returns true for each step taken, including the one that reaches 1, and false on the call after
// it. With a duration of 2 and frames of 0.5, four calls return true and the fifth ends the
// caller's loop. A duration of 0 or less needs one step.
bool KioskCraftPoint::Work() {
    if (interactProgress >= 1) return false;
    interactProgress = interactDuration > 0 ? interactProgress + engine::Time::Delta() / interactDuration : 1;
    return true;
}

void KioskCraftPoint::MakeItem() {
    // Without this, Work would return false at once and the next item would take no time.
    interactProgress = 0;
    resourceSpawner->Spawn(1);
}

void KioskResourceCraftInteractable::Describe(engine::Type<KioskResourceCraftInteractable>& type) {
    using Self = KioskResourceCraftInteractable;
    type.Base<KioskCraftPoint>()
        .Field("kioskUI", &Self::kioskUI)
        .Field("saveableResourceStorage", &Self::saveableResourceStorage)
        .Field("requiredResource", &Self::requiredResource)
        .Field("moneySpawner", &Self::moneySpawner)
        .Field("offScreenTarget", &Self::offScreenTarget)
        .Field("onFilledResourceStorageCompletelyForTheFirstTime",
               &Self::onFilledResourceStorageCompletelyForTheFirstTime)
        .Action("OnConstructionComplete", &Self::OnConstructionComplete)
        .Action("OnConstructionCompleted", &Self::OnConstructionCompleted);
}

void KioskResourceCraftInteractable::OnCreate() {
    // Connected on creation and not on enabling, so that the count is kept while the kiosk is
    // disabled.
    saveableResourceStorage->OnSaveLoaded.Add(this, &KioskResourceCraftInteractable::InitializeRequiredResources);
    resourceSpawner->onPicked.Add(this, &KioskResourceCraftInteractable::OnResourceWithdrawedFromStorage);
}

void KioskResourceCraftInteractable::OnEnable() {
    kioskUI->Initialize(requiredResource, true);
}

void KioskResourceCraftInteractable::OnDisable() {
    if (kioskUI) kioskUI->Release();
}

void KioskResourceCraftInteractable::InitializeRequiredResources(int count) {
    requiredResource.Set(count);
    // A disabled kiosk just stores the count; OnEnable shows it later.
    if (IsActiveAndEnabled()) kioskUI->Initialize(requiredResource, true);
}

void KioskResourceCraftInteractable::OnInteractionExit(Pawn& pawn) {
    // The routine is about to be stopped and will not reach its own call that hides the bar.
    if (auto* const player = pawn.As<Player>()) player->UpdateLoadUI(false, 0);
    ResetInteractable();
}

void KioskResourceCraftInteractable::Interact(Pawn& pawn) {
    auto* const player = pawn.As<Player>();
    // The running routine blocks a second one, so repeated calls while the player stands here do
    // not speed up the work.
    if (player && !interactSequence && !saveableResourceStorage->IsFull()) interactSequence = Start(Craft(player));
}

engine::Routine KioskResourceCraftInteractable::Craft(engine::Ref<Player> player) {
    while (Work()) {
        player->UpdateLoadUI(true, interactProgress);
        // Waiting after each step lets the full bar show for a frame before it is hidden.
        co_await engine::NextFrame{};
    }
    player->UpdateLoadUI(false, 0);
    CompleteInteraction();
}

void KioskResourceCraftInteractable::CompleteInteraction() {
    MakeItem();
    SoundSystem::Instance()->MakeHotDog(Object().Position());
    OnResourceAddedToStorage();
}

// Shared by both points, so that items made by a cook and by the player add to the same count.
void KioskResourceCraftInteractable::CountItemMade() {
    requiredResource.Add(1);
    requiredResource.Confirm(1);
}

// The player's path. A cook's item goes through CountItemMade and UpdateKioskOffScreenTarget
// alone, without the vibration or the report.
void KioskResourceCraftInteractable::OnResourceAddedToStorage() {
    CountItemMade();
    RefreshDisplay();
    Drimsel::Vibration::Vibrate(Drimsel::HapticTypes::LightImpact);
    UpdateKioskOffScreenTarget();
    if (requiredResource.Completed() && !filledResourceStorageCompletelyOnce) ReportFilled();
}

void KioskResourceCraftInteractable::OnResourceWithdrawedFromStorage() {
    // Held at 0 so that a pick which the count does not know of cannot make it negative.
    requiredResource.Set(std::max(requiredResource.CurrentAmount() - 1, 0));
    RefreshDisplay();
    // The money is for an item that leaves the kiosk, so making one earns nothing yet.
    moneySpawner->Spawn(MoneyValueInLevel(*resourceSpawner->Data()));
}

void KioskResourceCraftInteractable::RefreshDisplay() {
    kioskUI->UpdateRequirements();
    kioskUI->UpdateVisibility(true, true);
}

void KioskResourceCraftInteractable::UpdateKioskOffScreenTarget() {
    // The kiosk is pointed out only while its count is 0, and the first item made switches that
    // off.
    ToggleOffScreenTarget(requiredResource.CurrentAmount() == 0);
}

void KioskResourceCraftInteractable::ToggleOffScreenTarget(bool on) {
    if (offScreenTarget) offScreenTarget->SetEnabled(on);
}

void KioskResourceCraftInteractable::OnConstructionCompleted() {
    ReportFilled();
}

void KioskResourceCraftInteractable::ReportFilled() {
    // Set before the event, so that a listener that leads back to OnResourceAddedToStorage cannot
    // raise it again. A report on construction sets it too, and filling the storage later then
    // stays silent.
    filledResourceStorageCompletelyOnce = true;
    GuardWiring(*this, "onFilledResourceStorageCompletelyForTheFirstTime",
                [this] { onFilledResourceStorageCompletelyForTheFirstTime.Raise(); });
}

void CookKioskResourceCraftInteractable::Describe(engine::Type<CookKioskResourceCraftInteractable>& type) {
    using Self = CookKioskResourceCraftInteractable;
    type.Base<KioskCraftPoint>()
        .Field("resourceHolder", &Self::resourceHolder)
        .Field("navPoint", &Self::navPoint)
        .Field("kioskResourceCraftInteractable", &Self::kioskResourceCraftInteractable);
}

void CookKioskResourceCraftInteractable::Interact(Pawn& pawn) {
    auto* const cook = pawn.As<Cook>();
    // Fullness is judged by the holder here, while the player's point asks its saveable storage.
    if (cook && !interactSequence && !resourceHolder->IsFull()) interactSequence = Start(Craft(cook));
}

engine::Routine CookKioskResourceCraftInteractable::Craft(engine::Ref<Cook> cook) {
    // Given once for each item, before the first step, and not withdrawn between items as long as
    // the holder has room.
    cook->Actions()->ExecuteAction(PawnAction::Cooking);
    while (Work()) {
        co_await engine::NextFrame{};
        if (!cook) co_return;  // Its station has sent it home.
    }
    CompleteInteraction(*cook);
}

void CookKioskResourceCraftInteractable::CompleteInteraction(Cook& cook) {
    MakeItem();
    OnResourceAddedToStorage();
    // Checked after the new item is made, since that one may have taken the last place.
    if (resourceHolder->IsFull()) cook.Actions()->ExecuteAction(PawnAction::Idle);

    CookPreparedResourceProgress& shift = *cook.PreparedResourceProgress();
    // The increase also saves, so the last item is on record before the shift ends. With a quota
    // of 10, the tenth item ends it.
    shift.IncreaseNumberOfPreparedResources(1);
    if (shift.ProgressComplete()) cook.EndWorkShift();
}

void CookKioskResourceCraftInteractable::OnResourceAddedToStorage() {
    kioskResourceCraftInteractable->CountItemMade();
    kioskResourceCraftInteractable->UpdateKioskOffScreenTarget();
}
