/*
 * Builds a product stage by stage, with the work split between two objects that call each other.
 * The progress object holds the stage number and the counters and decides when a stage is over,
 * while the bench takes parts from pawns and answers with events, sound and display. A part is
 * added to its counter when it leaves the pawn and confirmed when it lands, and only confirmed
 * parts complete a stage. After the last stage the spawner puts out the product, and picking that
 * up replaces the progress with a new one.
 */
#include "world/production/crafting_station.h"

#include "core/helpers/curves.h"
#include "core/sound/sound_system.h"
#include "engine/data/type.h"
#include "pawns/inventory/pawn_stack_inventory.h"
#include "pawns/navigation/nav_point.h"
#include "pawns/pawn.h"
#include "world/items/flight_settings.h"
#include "world/items/resource_pickup.h"
#include "world/resources/resource_requirement_ui.h"
#include "world/spawning/resource_spawner.h"

namespace {

// In seconds, so a bench takes at most ten parts a second.
constexpr float TakeInterval = 0.1f;
constexpr float PauseBetweenStages = 0.2f;
constexpr ThrowAnimationSettings Toss{
    .throwDuration = 0.3f, .throwForce = 40, .throwTorque = 3, .throwDamping = 1.2f, .moveDuration = 0.3f};

}  // namespace

void CraftingStage::Describe(engine::Type<CraftingStage>& type) {
    type.Field("requirements", &CraftingStage::requirements)
        .Field("onStart", &CraftingStage::onStart)
        .Field("onCompleted", &CraftingStage::onCompleted);
}

// The counters are overwritten in place, so whoever shares the pointer sees the new stage. They
// must be filled before the bench is told, as it hands them to its display. The check at the end
// lets a stage without requirements complete without waiting for a part.
void CraftingProgress::SetupCurrentStage() {
    if (stage >= std::ssize(craftingStation.CraftingStages())) return;
    *currentStageProgress = RequiredResources(craftingStation.GetCurrentStage().requirements);
    craftingStation.OnStageStarted();
    CheckCurrentStage();
}

void CraftingProgress::CheckCurrentStage() {
    if (currentStageProgress->AllConfirmed()) CompleteCurrentStage();
    craftingStation.OnCheckStage();
}

// The handle stays set during the pause between stages, so another check in that time cannot start
// a second move and skip a stage.
void CraftingProgress::CompleteCurrentStage() {
    if (!stageCompletion && !completed) stageCompletion = craftingStation.Start(MoveOn());
}

engine::Routine CraftingProgress::MoveOn() {
    // Comes before the stage number goes up, because the bench looks up the current stage to raise
    // its event.
    craftingStation.OnStageCompleted();
    co_await engine::Seconds(PauseBetweenStages);
    // The next stage may ask for nothing, and must be able to complete at once.
    stageCompletion = {};
    // With three stages, the number going from 1 to 2 sets up the last stage, and from 2 to 3
    // completes the craft.
    ++stage < std::ssize(craftingStation.CraftingStages()) ? SetupCurrentStage() : CompleteCraft();
}

void CraftingProgress::CompleteCraft() {
    if (!std::exchange(completed, true)) craftingStation.OnCraftCompleted();
}

void ResourceCraftingStation::Describe(engine::Type<ResourceCraftingStation>& type) {
    type.Field("requirementUI", &ResourceCraftingStation::requirementUI)
        .Field("spawner", &ResourceCraftingStation::spawner)
        .Field("targetResourceData", &ResourceCraftingStation::targetResourceData)
        .Field("navPoint", &ResourceCraftingStation::navPoint)
        .Field("craftingStages", &ResourceCraftingStation::craftingStages)
        .Field("onStarted", &ResourceCraftingStation::onStarted)
        .Field("onCompleted", &ResourceCraftingStation::onCompleted)
        .State("InteractionAvailable", &ResourceCraftingStation::interactionAvailable);
    DescribeEvents(type);
}

void ResourceCraftingStation::OnCreate() {
    spawner->SetResourceData(targetResourceData);
    spawner->onPicked.Add(this, [this] {
        // A product that is dropped and picked up again must not wipe the craft that has begun since.
        if (progress->Completed()) StartNewCraft();
    });
    StartNewCraft();
}

// The new progress must be stored before its first stage is set up, because the bench's callbacks
// reach it through this member. Replacing the old one also stops a move to the next stage that was
// still waiting.
void ResourceCraftingStation::StartNewCraft() {
    progress = std::make_unique<CraftingProgress>(*this);
    progress->SetupCurrentStage();
    onStarted.Raise();
}

void ResourceCraftingStation::OnInteractionStay(Pawn& pawn) {
    // The interval belongs to the bench, so several pawns standing at it share the same rate.
    if (!interactionAvailable || progress->Completed() || engine::Time::Now() < nextTakeTime) return;
    nextTakeTime = engine::Time::Now() + TakeInterval;
    if (const auto item = GetResourceFromPawn(pawn)) MoveResource(*item);
}

// Goes through the counters in order and takes the first part that is still wanted and that the
// pawn carries. The result is empty if there is none.
engine::Ref<ResourcePickup> ResourceCraftingStation::GetResourceFromPawn(Pawn& pawn) {
    for (const RequiredResource& counter : *progress->CurrentStageProgress()) {
        if (counter.Completed()) continue;
        if (const auto item = pawn.Inventory()->TakeItemByType(counter.Type())) return item;
    }
    return {};
}

void ResourceCraftingStation::MoveResource(ResourcePickup& item) {
    // The lookup needs no test, since the type was taken from one of these counters in the same
    // call.
    progress->CurrentStageProgress()->Find(item.Type())->Add(item.ResourceValue());
    SoundSystem::Instance()->AddCrafterPart(Object().Position());
    item.Object().SetParent({});
    // The part flies up first, then to the bench, and is confirmed only when the second movement
    // ends.
    item.Throw(engine::Up, Toss, {this, [this, &item] {
                                      item.Animate(Object(), Toss.moveDuration, Curves::EaseIn(), false, false,
                                                   {this, [this, &item] { OnResourceArrived(item); }});
                                  }});
}

void ResourceCraftingStation::OnResourceArrived(ResourcePickup& item) {
    // A part that the current stage does not ask for is not counted, but its object is still
    // destroyed below.
    if (RequiredResource* counter = progress->CurrentStageProgress()->Find(item.Type())) {
        counter->Confirm(item.ResourceValue());
        progress->CheckCurrentStage();
    }
    engine::Destroy(item.Object());
}

void ResourceCraftingStation::OnStageStarted() {
    GetCurrentStage().onStart.Raise();
    requirementUI->Initialize(progress->CurrentStageProgress(),
                              fmt::format("{}/{}", progress->Stage() + 1, craftingStages.size()), false);
    interactionAvailable = true;
}

void ResourceCraftingStation::OnCheckStage() {
    requirementUI->UpdateVisibility(true, true);
    requirementUI->UpdateRequirements(false);
}

void ResourceCraftingStation::OnStageCompleted() {
    GetCurrentStage().onCompleted.Raise();
    // Keeps pawns from handing over parts during the pause, until the next stage starts.
    interactionAvailable = false;
    OnCheckStage();
}

void ResourceCraftingStation::OnCraftCompleted() {
    interactionAvailable = false;
    SoundSystem::Instance()->CrafterComplete(Object().Position());
    spawner->TrySpawn(1);
    onCompleted.Raise();
}
