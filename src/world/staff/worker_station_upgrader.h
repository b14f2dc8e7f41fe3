#pragma once
#include <vector>

#include "world/construction/payment_spot.h"

class ResourceRequirementUI;
class WorkerStation;
struct PawnBuffSettings;

struct WorkerUpgradeStage {
    static void Describe(engine::Type<WorkerUpgradeStage>& type);

    ResourceCollection requirements;
    engine::Asset<PawnBuffSettings> upgrade;
    engine::Event<> onStart;      ///< When it becomes the stage to pay for.
    engine::Event<> onCompleted;  ///< When it has been bought, and again at each load.
};

/// Sells the upgrades of one station's worker, one after another, with a look at the worker and a pause after each.
class WorkerStationUpgrader : public PaymentSpot {
public:
    static void Describe(engine::Type<WorkerStationUpgrader>& type);

    void Initialize(Levels::Level& level, engine::Callback<> onInitialized) override;

    SaveList SavedIn() const override { return SaveList::WorkerUpgrades; }
    int StageCount() const override { return static_cast<int>(upgradeStages.size()); }

    /// Before `Initialize`, it waits for that.
    void Unlock();
    void CompleteStage();
    void CompleteUpgrader();

private:
    void OnCreate() override;

    const ResourceCollection& StageRequirements(int stage) const override { return Stage(stage).requirements; }
    void CheckStage() override;
    void Complete() override { CompleteUpgrader(); }
    void StoreProgress(bool save) override;
    void OnLumpPaid() override;
    void OnLumpArrived() override;
    void SetupCurrentRequirements() override;

    const WorkerUpgradeStage& Stage(int index) const { return upgradeStages.at(static_cast<std::size_t>(index)); }
    void LoadCompleted();
    void BindPanel();
    void ToggleInteraction(bool available);
    void SetUpgradeCooldown();
    /// Takes money for the current stage from whoever steps on next.
    void OpenStage();
    static engine::Routine UnlockOnceInitialized(engine::Ref<WorkerStationUpgrader> upgrader);
    void Open();
    engine::Routine FinishStage();
    void GrantUpgrade(const WorkerUpgradeStage& stage);
    engine::Routine CoolDown();
    engine::Routine Celebrate();

    float delayBetweenUpgrades = 0;  ///< Real seconds before a stage can be paid for.
    engine::Ref<WorkerStation> workerStation;
    engine::Ref<ResourceRequirementUI> resourceRequirementUI;
    std::vector<WorkerUpgradeStage> upgradeStages;

    engine::RoutineHandle stageCompletion;
};
