/*
 * Changes the wheels of a car: worn tyres come off first, then new ones go on. Pawns at a wheel
 * are passed to `Serve`, which starts the removal while an old tyre is there and otherwise mounts
 * a new one if the pawn carries it. No wheel takes a new tyre until the whole car is rid of its
 * old ones and the pit stop's current stage asks for that type. `CarTireChangeSequence` answers
 * these questions for the wheels and reports to the pit stop each tyre that comes off, is put on
 * and is tightened.
 */
#include "cars/jobs/tire_change.h"

#include "cars/pitstop/car_pit_stop.h"
#include "core/animation/blinker.h"
#include "core/helpers/animation_hashes.h"
#include "core/sound/sound_system.h"
#include "engine/data/type.h"
#include "pawns/bots/bot.h"
#include "pawns/inventory/pawn_stack_inventory.h"
#include "pawns/player/player.h"
#include "world/items/resource_pickup.h"
#include "world/props/transparency_interactable.h"

using engine::Ref;
using engine::Routine;

namespace {

constexpr float RemovalSeconds = 0.3f;
constexpr float MountJumpPower = 2;
// The flight overlaps the steps below: the wheel's animation starts at 0.5 seconds, the tyre lands
// at 0.6, and the wheel is complete at 1.3.
constexpr float MountFlightSeconds = 0.6f;
constexpr float SecondsUntilPushedOn = 0.5f;
constexpr float SecondsUntilTightened = 0.8f;

}  // namespace

void ChangableCarTire::Describe(engine::Type<ChangableCarTire>& type) {
    type.Base<CarSequenceInteractable>()
        .Field("animator", &ChangableCarTire::animator)
        .Field("blinker", &ChangableCarTire::blinker)
        .Field("ring", &ChangableCarTire::ring)
        .Field("newTireType", &ChangableCarTire::newTireType)
        .Field("oldTireType", &ChangableCarTire::oldTireType)
        .Field("resetProgressCooldown", &ChangableCarTire::resetProgressCooldown)
        .Field("tireHolder", &ChangableCarTire::tireHolder)
        .Field("oldTirePickup", &ChangableCarTire::oldTirePickup)
        .Field("tireLocalEuler", &ChangableCarTire::tireLocalEuler)
        .Field("tireLocalScale", &ChangableCarTire::tireLocalScale)
        .Field("onOldTireRemoveStart", &ChangableCarTire::onOldTireRemoveStart)
        .Field("onOldTireRemoveComplete", &ChangableCarTire::onOldTireRemoveComplete)
        .Field("onNewTirePlaceStart", &ChangableCarTire::onNewTirePlaceStart)
        .Field("onNewTirePlaceComplete", &ChangableCarTire::onNewTirePlaceComplete)
        .State("Confirmed", &ChangableCarTire::confirmed)
        .State("oldTireRemoveProgress", &ChangableCarTire::oldTireRemoveProgress);
}

void ChangableCarTire::OnCreate() {
    if (!oldTirePickup) return;
    oldTirePickup->ToggleCollision(false);
    oldTirePickup->ToggleTrail(false);
}

void ChangableCarTire::OnFrame() {
    // Whether it is wanted changes with the other wheels and with the stage, so it is looked at afresh.
    if (ring) ring->SetActive(NeedsWork());
}

// True for a worn wheel, and for a bare one only when its new tyre can go on right now. A bare
// wheel shows no ring while another still has its old tyre, nor once its own new tyre is on the
// way.
bool ChangableCarTire::NeedsWork() const {
    return IsOpen() && (oldTirePickup || (!confirmed && ReadyForNewTire()));
}

// Depends on the other wheels and on the stage, so the answer can change while a pawn stands
// still; do not store it. The owner must be a `CarTireChangeSequence`.
bool ChangableCarTire::ReadyForNewTire() const {
    const auto job = Sequence().As<CarTireChangeSequence>();
    return !job->GetTireWithOldPickup() && job->NewTireStageReady(newTireType);
}

void ChangableCarTire::InteractActivated() {
    if (blinker) blinker->StartBlink();
    if (oldTirePickup) return;
    // A wheel that is bare from the start is brought to the same state as one whose tyre came off.
    // No pawn did it, so handlers of this event must accept none.
    onOldTireRemoveComplete.Raise({});
    animator->SetTrigger(AnimationHashes::OUT);
}

void ChangableCarTire::InteractCompleted() {
    if (blinker) blinker->StopBlink();
}

void ChangableCarTire::InteractEnter(Pawn& pawn) {
    pawnsAtWheel.emplace_back(pawn);
    // The latest arrival becomes the current pawn. The others stay in the list, so that one of
    // them can take over when it leaves.
    pawnInteract = pawn;
    if (Serve(pawn)) onInteractEnter.Raise();
}

void ChangableCarTire::InteractStay(Pawn& pawn) {
    // The last old tyre of the car may come off, or the stage for new ones begin, while the pawn stands here.
    if (!removeOldTireSequence && !confirmed) Serve(pawn);
    onInteractStay.Raise();
}

// Returns whether the pawn has something to do here, which decides if `onInteractEnter` is raised.
// It is called again and again while a pawn stays, so it must not start a routine twice:
// `removeOldTireSequence` and `confirmed` guard against that.
bool ChangableCarTire::Serve(Pawn& pawn) {
    if (oldTirePickup) {
        // Otherwise the countdown could clear the progress in the middle of the resumed removal.
        resetProgressSequence.Stop();
        if (!removeOldTireSequence) removeOldTireSequence = Start(StartRemoveOldTireSequence());
        return true;
    }
    if (!CanMount(pawn)) return false;
    if (!confirmed) {
        pawnInteract = pawn;
        // The handle is not kept, so leaving the wheel does not break off the mounting, unlike the
        // removal.
        Start(StartNewTireSequence(pawn));
    }
    return true;
}

bool ChangableCarTire::CanMount(const Pawn& pawn) const {
    return pawn.Inventory()->ContainsItemType(newTireType) && ReadyForNewTire();
}

void ChangableCarTire::InteractExit(Pawn& pawn) {
    // Drops pawns that no longer exist along with the one that leaves, so that neither can be
    // picked as the current pawn.
    std::erase_if(pawnsAtWheel, [&](const Ref<Pawn>& other) { return !other || other.Get() == &pawn; });
    // If A and then B came and B leaves, A is current again and a removal under way goes on.
    pawnInteract = pawnsAtWheel.empty() ? nullptr : pawnsAtWheel.back();

    // The ring belongs to the player who started the removal. If that player leaves while another
    // pawn stays, the removal goes on without a ring.
    if (ringOwner.Get() == &pawn) HideRing();
    // Whoever is still at the wheel carries on.
    if (removeOldTireSequence && !pawnInteract) BreakOffRemoval();
    if (auto* const bot = dynamic_cast<Bot*>(&pawn)) bot->StopMovement(false);
    onInteractExit.Raise();
}

// With the cooldown enabled the progress is kept for a while: a removal broken off after 0.15 of
// its 0.3 seconds stands at 0.5, and a pawn that returns in time needs only the other half.
void ChangableCarTire::BreakOffRemoval() {
    removeOldTireSequence.Stop();
    animator->SetTrigger(AnimationHashes::RESET);
    if (resetProgressCooldown.Enabled()) {
        resetProgressSequence = Start(ResetProgressSequence());
    } else {
        oldTireRemoveProgress = 0;
    }
}

void ChangableCarTire::HideRing() {
    // Emptied as it is read, so a second call does nothing.
    if (const auto player = std::exchange(ringOwner, {})) player->UpdateLoadUI(false, 0);
}

Routine ChangableCarTire::StartRemoveOldTireSequence() {
    // Remembered apart from `pawnInteract`, which may pass to another pawn before the tyre is off.
    ringOwner = pawnInteract.As<Player>();
    onOldTireRemoveStart.Raise(pawnInteract);
    animator->SetTrigger(AnimationHashes::OUT);
    SoundSystem::Instance()->StartInteraction(Object().Position());

    while (oldTireRemoveProgress < 1) {
        oldTireRemoveProgress += engine::Time::Delta() / RemovalSeconds;
        if (ringOwner) ringOwner->UpdateLoadUI(true, oldTireRemoveProgress);
        co_await engine::NextFrame{};
    }
    HideRing();
    HandOver(*oldTirePickup);
    onOldTireRemoveComplete.Raise(pawnInteract);
    // Cleared only now, because the handing over above still needs it. From here on `Serve` treats
    // the wheel as bare.
    oldTirePickup = nullptr;
}

Routine ChangableCarTire::ResetProgressSequence() {
    SoundSystem::Instance()->CancelInteraction();
    co_await engine::RealSeconds(resetProgressCooldown.Value());
    oldTireRemoveProgress = 0;
}

// The fitter is passed in, since `pawnInteract` can change during the waits. `CanMount` must have
// held just before: the tyre taken from the stack is used without a check.
Routine ChangableCarTire::StartNewTireSequence(Ref<Pawn> fitter) {
    const Ref<ResourcePickup> tire = fitter->Inventory()->TakeItemByType(newTireType);
    onNewTirePlaceStart.Raise(fitter);

    SoundSystem::Instance()->PlaceNewTire(fitter->SoundType());
    // The parent must be set before the flight, whose target is the holder's own origin in local
    // coordinates.
    tire->Object().SetParent(tireHolder);
    tire->AnimateFlyPositionLocal(engine::Zero, tireLocalEuler, tireLocalScale, MountJumpPower, MountFlightSeconds, {},
                                  engine::Ease::OutBack);
    tire->ToggleTrail(false);
    Sequence()->InteractableStart(*this);
    // Set long before `Complete`, so that no second tyre is taken for this wheel during the 1.3
    // seconds of mounting.
    confirmed = true;

    co_await engine::Seconds(SecondsUntilPushedOn);
    animator->SetTrigger(AnimationHashes::IN);
    co_await engine::Seconds(SecondsUntilTightened);
    // Gets whoever is at the wheel by now, which may be another pawn than the fitter, or none.
    onNewTirePlaceComplete.Raise(pawnInteract);
    Complete();
}

void CarTireChangeSequence::Describe(engine::Type<CarTireChangeSequence>& type) {
    type.Base<CarPitStopSequence>()
        .Field("carTransparency", &CarTireChangeSequence::carTransparency)
        .Field("tires", &CarTireChangeSequence::tires);
}

Ref<ChangableCarTire> CarTireChangeSequence::GetTireWithOldPickup() const {
    const auto found = std::ranges::find_if(tires, [](const auto& tire) { return tire->CanTakeOldTire(); });
    return found == tires.end() ? nullptr : *found;
}

std::optional<engine::Vec3> CarTireChangeSequence::NextPlace(engine::Vec3) const {
    const Ref<ChangableCarTire> worn = GetTireWithOldPickup();
    // Worn wheels come first, as no new tyre can be mounted while one is left. Both searches
    // ignore where the player is.
    return PlaceOf((worn ? worn : GetIncompletedTire()).Get());
}

int CarTireChangeSequence::GetIncompletedTireCount() const {
    return static_cast<int>(std::ranges::count_if(tires, [](const auto& tire) { return !tire->Completed(); }));
}

bool CarTireChangeSequence::NewTireStageReady(ResourceType tireType) const {
    return carPitStop->CurrentStageContainsResourceType(tireType);
}

// An old tyre is added and confirmed in one go, while a new one is added when its mounting starts
// and confirmed only when it is tight.
void CarTireChangeSequence::OnOldTireCompleted(ResourceType oldTireType) {
    carPitStop->AddResource(oldTireType, 1);
    carPitStop->ConfirmResource(oldTireType, 1);
}

void CarTireChangeSequence::OnActivated() {
    for (const Ref<ChangableCarTire>& tire : tires) {
        // In this order, so that a wheel that is bare from the start does not count as a tyre taken off.
        tire->Activate(*this);
        // The handler outlives the loop, so it holds its own copy of the reference to the wheel.
        tire->onOldTireRemoveComplete.Add(this, [this, tire](Ref<Pawn>) { OnOldTireCompleted(tire->OldTireType()); });
    }
    if (carTransparency) carTransparency->Toggle(true);
}

void CarTireChangeSequence::OnCompleted() {
    active = false;
    if (carTransparency) carTransparency->Toggle(false);
}

void CarTireChangeSequence::OnInteractableStart(CarSequenceInteractable& part) {
    // Casting to a reference throws if the part is not a `ChangableCarTire`, so this sequence must
    // own nothing else.
    carPitStop->AddResource(dynamic_cast<ChangableCarTire&>(part).NewTireType(), 1);
}

// Confirms the one tyre and, unlike the check for old tyres, does not look at the other wheels.
void CarTireChangeSequence::OnInteractableComplete(CarSequenceInteractable& part) {
    carPitStop->ConfirmResource(dynamic_cast<ChangableCarTire&>(part).NewTireType(), 1);
}
