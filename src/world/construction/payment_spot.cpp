/*
 * Carries a payment from the player's step onto the marker to the landing of the last lump.
 * `Interact` waits out the standing delay, `TryConstruct` sets the pace and sizes the lumps, and
 * `Construct` charges the wallet, updates the counter and throws a pickup. Paying and arriving are
 * separate: the money is gone and recorded at the throw, while `ConfirmLump` runs at the landing
 * and lets the subclass check the stage. `Restore` has to set the stage and counters before any of
 * this can take money.
 */
#include "world/construction/payment_spot.h"

#include <algorithm>

#include "core/helpers/curves.h"
#include "engine/data/type.h"
#include "engine/physics/collider.h"
#include "pawns/graphics/pawn_graphics.h"
#include "pawns/graphics/pawn_skin.h"
#include "pawns/pawn.h"
#include "state/config/asset_manager.h"
#include "state/config/game_config.h"
#include "state/level/level_zone.h"
#include "state/save/game_data_manager.h"
#include "world/construction/constructions_settings.h"
#include "world/construction/interactable_marker.h"
#include "world/items/flight_settings.h"
#include "world/items/resource_pickup.h"

namespace {

/// A longer pause in paying starts the ramp again.
constexpr double RampGraceSeconds = 1;
// How far from the player's centre a lump appears, in a random direction.
constexpr float LumpScatter = 0.5f;
/// A lump is thrown this many times as much upward as toward where it is going.
constexpr float LumpLoft = 5;

const ConstructionsSettings& Settings() {
    return *Core::AssetManager::I()->Config().constructions;
}

}  // namespace

void PaymentSpot::Describe(engine::Type<PaymentSpot>& type) {
    DescribeEvents(type.Base<LevelElement>());
    type.Field("elementIndex", &PaymentSpot::elementIndex)
        .Field("unlockedInitially", &PaymentSpot::unlockedInitially)
        .Field("stageInitial", &PaymentSpot::stageInitial)
        .Field("startInteractDelay", &PaymentSpot::startInteractDelay)
        .Field("gibPoint", &PaymentSpot::gibPoint)
        .Field("interactable", &PaymentSpot::interactable)
        .Field("billboard", &PaymentSpot::billboard)
        .Field("onUnlocked", &PaymentSpot::onUnlocked)
        .Field("onUnlockInit", &PaymentSpot::onUnlockInit)
        .Field("onComplete", &PaymentSpot::onComplete)
        .Field("onCompleted", &PaymentSpot::onCompleted)
        .State("Unlocked", &PaymentSpot::unlocked)
        .State("Completed", &PaymentSpot::completed)
        .State("CurrentStage", &PaymentSpot::currentStage)
        .State("CurrentResources",
               [](const PaymentSpot& spot) {
                   return std::vector(spot.CurrentResources().begin(), spot.CurrentResources().end());
               })
        .Action("SetInteractionAvailable", &PaymentSpot::SetInteractionAvailable);
}

void PaymentSpot::Restore(const LevelSave::ConstructionSaveData& record) {
    // This clamp comes first because the next one needs a lower bound that is not above the stage
    // count. With 3 stages and `stageInitial` 1, a recorded stage of 0 becomes 1 and a recorded 7
    // becomes 3, which leaves no stage to pay.
    stageInitial = std::clamp(stageInitial, 0, StageCount());
    currentStage = std::clamp(record.stage, stageInitial, StageCount());
    unlocked = record.unlocked || unlockedInitially;
    completed = record.completed || CompletedInitially();
    if (const auto levelZone = Object().GetComponentInParent<LevelZone>()) zone = levelZone->Zone();

    // The copy outlasts whatever the stage's wiring does to the record.
    const auto paid = record.resources;
    SetupCurrentRequirements();
    // Amounts go in only after the counters for the restored stage exist. A type that this stage
    // does not ask for is dropped, and a negative amount counts as 0.
    for (const auto& [type, amount] : paid) {
        if (RequiredResource* counter = currentResources->Find(type)) counter->Set(std::max(0, amount));
    }
}

void PaymentSpot::SetupCurrentRequirements() {
    // Assigns into the shared object and keeps the pointer, so whoever shares it sees the new
    // stage. A counter obtained from `Find` should not be kept across this call.
    if (HasStageLeft()) *currentResources = RequiredResources(StageRequirements(currentStage));
}

void PaymentSpot::UpdateInteractable() {
    if (unlocked && !completed) {
        // Showing precedes `Rearm`, since `Show` switches on the collider that the step-on rule is
        // then given.
        interactable->Show(true);
        Rearm();
    } else {
        interactable->Disable();
    }
}

void PaymentSpot::SetInteractionAvailable(bool available) {
    interactionAvailable = available;
    if (available) Rearm();
}

void PaymentSpot::Rearm() {
    stepOn.Arm(*interactable->Collider());
}

void PaymentSpot::Offer() {
    stepOn.Offer(*interactable->Collider());
}

void PaymentSpot::OnFrame() {
    if (interactable && interactable->IsShown()) interactable->SayWhyItWaits(WhyItWaits());
}

InteractableMarker::Wait PaymentSpot::WhyItWaits() const {
    using Wait = InteractableMarker::Wait;
    // Only to the player on it: a row of tags that all said so would hide what can be bought.
    if (!StepOnRule::PlayerStandsOn(*interactable->Collider())) return Wait::None;
    if (!unlocked || !interactionAvailable) return Wait::Locked;
    if (stepOn.Holds()) return Wait::StepOffAndOn;
    bool owes = false;
    // One kind that can be paid is enough to say nothing: with coins and wood both owed and no
    // coins in the wallet, a single piece of wood still gives `None`. With nothing owed the answer
    // is `None` as well.
    for (const RequiredResource& counter : *currentResources) {
        if (counter.RemainingAmountCurrent() < 1) continue;
        owes = true;
        if (GameDataManager::I()->Profile().GetResourceSaveByType(counter.Type(), false).amount > 0) return Wait::None;
    }
    return owes ? Wait::NotEnoughMoney : Wait::None;
}

void PaymentSpot::OnInteractionEnter(Pawn& pawn) {
    // Noted before the early return, so the rule learns of the step even if the spot is closed or
    // not yet initialized.
    stepOn.Enter();
    if (!Initialized() || !InteractionAvailable()) return;

    // A stage whose price has already arrived gets the chance to finish before more money is
    // taken. If no stage is left but completion was not recorded, stepping on completes the
    // purchase, without the enter event or a payment.
    if (HasStageLeft()) {
        CheckStage();
    } else if (!completed) {
        return Complete();
    }
    onInteractEnter.Raise();
    Interact(pawn);
    interactable->Activate();
}

void PaymentSpot::OnInteractionStay(Pawn& pawn) {
    if (!InteractionAvailable()) return;
    onInteractStay.Raise();
    Interact(pawn);
}

void PaymentSpot::OnInteractionExit(Pawn&) {
    stepOn.Exit(*interactable->Collider());
    interactDelayTimer = 0;
    interactable->Deactivate();
    onInteractExit.Raise();
    // Lumps pass false to `StoreProgress`, so leaving the marker is where this class asks for the
    // file to be written. Before initialization the stage and counters may still be defaults,
    // which must not replace saved progress.
    if (Initialized()) StoreProgress(true);
}

void PaymentSpot::Interact(Pawn& player) {
    if (!unlocked || completed) return;
    // The timer must exceed the delay, so even with a delay of 0 the first call only adds time and
    // a later one pays.
    if (interactDelayTimer <= startInteractDelay) {
        interactDelayTimer += engine::Time::Delta();
    } else {
        TryConstruct(player);
    }
}

void PaymentSpot::TryConstruct(Pawn& player) {
    const double now = engine::Time::Now();
    // The ramp grows before the cooldown check, so it also counts calls that pay nothing. After a
    // call at 10.0 the limit is 11.0: a call at 10.9 continues the ramp, and one at 11.1 starts it
    // from 0.
    interactionDuration = now > interactionResetTime ? 0 : interactionDuration + engine::Time::PhysicsStep();
    interactionResetTime = now + RampGraceSeconds;
    if (now < constructionAvailableTime) return;
    constructionAvailableTime = now + Settings().constructionCooldown;

    // A copy, since wiring that a payment sets off may end the stage.
    for (const RequiredResource& counter : RequiredResources(*currentResources)) {
        const int remaining = counter.RemainingAmountCurrent();
        if (remaining < 1) continue;
        const int wallet = GameDataManager::I()->Profile().GetResourceSaveByType(counter.Type(), true).amount;
        if (wallet < 1) continue;
        // The lump size knows nothing of the wallet, so it is capped here: a lump of 8 with 3 in
        // the wallet and 20 owed pays 3.
        Construct(player, *counter.Data(),
                  std::min({Settings().LumpSize(interactionDuration, remaining), wallet, remaining}));
    }
}

void PaymentSpot::Construct(Pawn& player, const ResourceData& kind, int amount) {
    // Looked up anew, because the caller walks a copy and the wiring of an earlier lump may have
    // changed the live counters or completed the purchase.
    RequiredResource* counter = currentResources->Find(kind.Type());
    if (completed || !counter || counter->Completed()) return;

    // The record changes with the wallet, so that whichever save comes next holds both sides of the payment.
    const bool first = counter->CurrentAmount() == 0;
    counter->Add(amount);
    StoreProgress(false);
    GameDataManager::I()->Profile().RemoveResource(kind.Type(), amount, true, true, true);

    if (first) OnFirstLump();
    OnLumpPaid();
    ThrowLump(player, kind, amount);
}

void PaymentSpot::ThrowLump(Pawn& player, const ResourceData& kind, int amount) {
    engine::Random& random = engine::Random::Shared();
    const engine::Vec3 start = player.Graphics()->CurrentSkin()->CenterPoint()->Position();
    const engine::Ref<ResourcePickup> lump = kind.CreateItem(start + random.OnUnitSphere() * LumpScatter);
    lump->Object().SetRotation(random.Rotation());
    lump->ToggleCollision(false);

    const ThrowAnimationSettings& flight = Settings().throwSettings->Settings();
    // The throw ends in `homeIn`, whose flight to `gibPoint` ends in `arrive`. Both run after this
    // function has returned, so the type and amount are captured by value.
    const auto arrive = [this, lump, type = kind.Type(), amount] {
        engine::Destroy(lump->Object());
        ConfirmLump(type, amount);
    };
    const auto homeIn = [this, lump, arrive, seconds = flight.moveDuration] {
        lump->Animate(gibPoint, seconds, Curves::EaseIn(), false, false, {this, arrive});
    };
    const engine::Vec3 toward = engine::Normalized(gibPoint->Position() - start);
    // The loft dominates: for a target straight ahead at the same height, the direction is 1
    // forward to 5 up, about 79 degrees above the ground.
    lump->Throw(engine::Normalized(toward + LumpLoft * engine::Up), flight, {this, homeIn});
}

void PaymentSpot::ConfirmLump(ResourceType type, int amount) {
    if (RequiredResource* counter = currentResources->Find(type)) counter->Confirm(amount);
    OnLumpArrived();
    // Comes last because it may finish the stage and start new counters, while `OnLumpArrived`
    // should still find those that this lump was paid into.
    CheckStage();
}
