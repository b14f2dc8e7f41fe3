#pragma once
#include <memory>
#include <vector>

#include "pawns/actions/interactable.h"
#include "world/resources/required_resource.h"

namespace NavMesh {
class NavPoint;
}

class ResourceCraftingStation;
class ResourcePickup;
class ResourceRequirementUI;
class ResourceSpawner;

/// One step of a bench's recipe.
struct CraftingStage {
    static void Describe(engine::Type<CraftingStage>& type);

    ResourceCollection requirements;
    engine::Event<> onStart;
    engine::Event<> onCompleted;
};

/// How far the product on a bench has come.
class CraftingProgress : public engine::Entity {
public:
    explicit CraftingProgress(ResourceCraftingStation& station) : craftingStation(station) {}
    ~CraftingProgress() override { stageCompletion.Stop(); }

    int Stage() const { return stage; }
    bool Completed() const { return completed; }
    /// The same counters for the whole craft, so that a display can hold on to them.
    const std::shared_ptr<RequiredResources>& CurrentStageProgress() const { return currentStageProgress; }

    void SetupCurrentStage();
    /// Completes the stage if everything has arrived.
    void CheckCurrentStage();
    void CompleteCurrentStage();
    void CompleteCraft();

private:
    engine::Routine MoveOn();

    ResourceCraftingStation& craftingStation;
    int stage = 0;
    bool completed = false;
    std::shared_ptr<RequiredResources> currentStageProgress = std::make_shared<RequiredResources>();
    engine::RoutineHandle stageCompletion;
};

/// A bench that builds one product in stages, from the parts that pawns bring. Taking the product starts the next.
/// Nothing of it is saved.
class ResourceCraftingStation : public engine::Component, public IInteractable {
public:
    static void Describe(engine::Type<ResourceCraftingStation>& type);

    engine::Ref<NavMesh::NavPoint> NavPoint() const { return navPoint; }
    engine::Ref<ResourceSpawner> Spawner() const { return spawner; }
    const engine::Asset<ResourceData>& TargetResourceData() const { return targetResourceData; }
    const std::vector<CraftingStage>& CraftingStages() const { return craftingStages; }
    /// Empty until the bench has been switched on.
    engine::Ref<CraftingProgress> Progress() const { return progress.get(); }
    /// Whether the current stage takes parts.
    bool InteractionAvailable() const { return interactionAvailable; }
    /// Throws once the craft is completed.
    CraftingStage& GetCurrentStage() { return craftingStages.at(static_cast<std::size_t>(Progress()->Stage())); }

    void StartNewCraft();

    void OnInteractionEnter(Pawn&) override {}
    void OnInteractionStay(Pawn& pawn) override;
    void OnInteractionExit(Pawn&) override {}

    engine::Event<> onStarted;
    engine::Event<> onCompleted;

private:
    friend class CraftingProgress;

    void OnCreate() override;

    engine::Ref<ResourcePickup> GetResourceFromPawn(Pawn& pawn);
    void MoveResource(ResourcePickup& item);
    void OnResourceArrived(ResourcePickup& item);

    void OnStageStarted();
    void OnCheckStage();
    void OnStageCompleted();
    void OnCraftCompleted();

    engine::Ref<ResourceRequirementUI> requirementUI;
    engine::Ref<ResourceSpawner> spawner;
    engine::Asset<ResourceData> targetResourceData;
    engine::Ref<NavMesh::NavPoint> navPoint;
    std::vector<CraftingStage> craftingStages;

    bool interactionAvailable = false;
    std::unique_ptr<CraftingProgress> progress;
    double nextTakeTime = 0;  ///< Game time.
};
