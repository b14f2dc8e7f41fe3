/*
 * Sells a station's worker one upgrade after another at a payment spot and keeps the progress in
 * the level's record. Initialize restores that record, and Unlock opens the spot for the first
 * time. From then on a cooldown leads to OpenStage, a paid price leads through CheckStage and
 * CompleteStage to FinishStage, and that starts the next cooldown or, after the last stage, the
 * celebration. The fields unlocked, completed, currentStage and stageCompletion keep these steps
 * from running twice or out of turn.
 */
#include "world/staff/worker_station_upgrader.h"

#include "core/sound/sound_system.h"
#include "engine/data/content.h"
#include "engine/data/type.h"
#include "pawns/buffs/pawn_buff_settings.h"
#include "pawns/graphics/pawn_graphics.h"
#include "pawns/workers/worker.h"
#include "sdk/quorlent.h"
#include "state/save/game_data_manager.h"
#include "ui/camera/camera_manager.h"
#include "world/construction/interactable_marker.h"
#include "world/guarded_wiring.h"
#include "world/resources/resource_requirement_ui.h"
#include "world/staff/worker_station.h"
#include "world/upgrade_switch.h"

namespace {

/// Time for the camera to reach the worker.
constexpr float SecondsUntilUpgrade = 1;

LevelSave& Records() {
    return GameDataManager::I()->LevelSaveData();
}

/// "speed_1 (PawnSpeedBuffSettings)"
std::string AnalyticsName(const engine::Asset<PawnBuffSettings>& upgrade) {
    // Cut after the last slash or hash, so "buffs/worker#speed_1" becomes "speed_1". A path with
    // neither stays whole, because npos + 1 is 0.
    const std::string path = engine::Content::PathOf(upgrade.Get());
    // Anything but a speed buff is reported under the name of the inventory type.
    const std::string_view kind = upgrade.As<PawnSpeedBuffSettings>() ? engine::NameOfType<PawnSpeedBuffSettings>()
                                                                      : engine::NameOfType<PawnInventoryBuffSettings>();
    return fmt::format("{} ({})", path.substr(path.find_last_of("/#") + 1), kind);
}

}  // namespace

void WorkerUpgradeStage::Describe(engine::Type<WorkerUpgradeStage>& type) {
    type.Field("requirements", &WorkerUpgradeStage::requirements)
        .Field("upgrade", &WorkerUpgradeStage::upgrade)
        .Field("onStart", &WorkerUpgradeStage::onStart)
        .Field("onCompleted", &WorkerUpgradeStage::onCompleted);
}

void WorkerStationUpgrader::Describe(engine::Type<WorkerStationUpgrader>& type) {
    type.Base<PaymentSpot>()
        .Field("delayBetweenUpgrades", &WorkerStationUpgrader::delayBetweenUpgrades)
        .Field("workerStation", &WorkerStationUpgrader::workerStation)
        .Field("resourceRequirementUI", &WorkerStationUpgrader::resourceRequirementUI)
        .Field("upgradeStages", &WorkerStationUpgrader::upgradeStages)
        .Action("Unlock", &WorkerStationUpgrader::Unlock)
        .Action("CompleteStage", &WorkerStationUpgrader::CompleteStage)
        .Action("CompleteUpgrader", &WorkerStationUpgrader::CompleteUpgrader);
}

void WorkerStationUpgrader::OnCreate() {
    DeactivateIfUpgradesAreOff(Object());
}

void WorkerStationUpgrader::Initialize(Levels::Level& level, engine::Callback<> onInitialized) {
    LevelElement::Initialize(level, std::move(onInitialized));
    if (DeactivateIfUpgradesAreOff(Object())) return;

    Restore(Records().GetWorkerUpgradesSaveData(elementIndex));
    // With every stage paid, the set-up raises the events of the completion, without the show.
    completed = completed || (unlocked && !HasStageLeft());
    // Raised on each load of an unlocked spot as well as in Open, whereas onUnlocked is raised in
    // Open alone. Wiring that has to be set up again after a load belongs on this event.
    if (unlocked) GuardWiring(*this, "Worker Upgrade OnUnlockedInit", [this] { onUnlockInit.Raise(); });
    if (completed) LoadCompleted();
    BindPanel();
    UpdateInteractable();

    // Stages below currentStage are paid for. With currentStage at 2, stages 0 and 1 are applied
    // again, and the station keeps them for a worker who has yet to appear. Their onCompleted is
    // raised on each such load, so its wiring has to bear repetition.
    for (int index = 0; index < currentStage; ++index) {
        workerStation->ApplyUpgrade(Stage(index).upgrade);
        Stage(index).onCompleted.Raise();
    }
    // The game may have ended between the last payment and the upgrade.
    CheckStage();
}

void WorkerStationUpgrader::LoadCompleted() {
    // The mark is absent if the game ended after FinishStage stored the last stage but before
    // Celebrate wrote it. The action is then made up for here, without delay or sound, and the
    // mark is saved so that the next load skips this block.
    if (!Records().GetWorkerUpgradesSaveData(elementIndex).completed) {
        GuardWiring(*this, "Worker Upgrade OnComplete", [this] { onComplete.action.Raise(); });
        onComplete.action.RemoveAll();
        Records().CompleteWorkerUpgrades(elementIndex, true);
        GameDataManager::I()->Save(false);
    }
    GuardWiring(*this, "Worker Upgrade OnCompleted", [this] { onCompleted.Raise(); });
    onCompleted.RemoveAll();
}

void WorkerStationUpgrader::SetupCurrentRequirements() {
    // Past the last stage there is no price to set up, and Stage(currentStage) would be out of
    // range.
    if (!HasStageLeft()) return;
    PaymentSpot::SetupCurrentRequirements();
    // Comes after the base call, so that the panel shows the new stage's resources and not those
    // of the stage before.
    BindPanel();
    Stage(currentStage).onStart.Raise();
}

void WorkerStationUpgrader::BindPanel() {
    resourceRequirementUI->Initialize(currentResources, "", false);
    resourceRequirementUI->UpdateVisibility(true, unlocked && !completed);
    resourceRequirementUI->UpdateRequirements(false);
}

void WorkerStationUpgrader::Unlock() {
    if (AreUpgradesEnabled()) GameDataManager::I()->Start(UnlockOnceInitialized(this));
}

// Holds a Ref, so that it can tell after each frame whether the upgrader still exists.
engine::Routine WorkerStationUpgrader::UnlockOnceInitialized(engine::Ref<WorkerStationUpgrader> upgrader) {
    // The host outlives the level.
    while (upgrader && !upgrader->Initialized()) co_await engine::NextFrame{};
    // Tested after the wait, because Initialize may have restored a spot that was unlocked in an
    // earlier session. A second Unlock also ends here.
    if (upgrader && !upgrader->unlocked) upgrader->Open();
}

void WorkerStationUpgrader::Open() {
    // Set first, since the calls below read it: ToggleInteraction for the panel, CheckStage before
    // it completes anything.
    unlocked = true;
    UpdateInteractable();
    Records().UnlockWorkerUpgrades(elementIndex, true);
    SetUpgradeCooldown();
    GuardWiring(*this, "Worker Upgrade OnUnlocked", [this] { onUnlocked.Raise(); });
    GuardWiring(*this, "Worker Upgrade OnUnlockedInit", [this] { onUnlockInit.Raise(); });
}

void WorkerStationUpgrader::StoreProgress(bool save) {
    Records().SetWorkerUpgradesData(elementIndex, currentStage, CurrentResources(), save);
}

void WorkerStationUpgrader::OnLumpPaid() {
    resourceRequirementUI->UpdateRequirements(false);
}

void WorkerStationUpgrader::OnLumpArrived() {
    resourceRequirementUI->UpdateRequirements(true);
}

void WorkerStationUpgrader::CheckStage() {
    if (!unlocked || !Initialized()) return;
    resourceRequirementUI->UpdateRequirements(false);
    if (CurrentResources().AllConfirmed()) CompleteStage();
}

void WorkerStationUpgrader::CompleteStage() {
    if (!HasStageLeft()) return CompleteUpgrader();
    // The handle is set while FinishStage runs, so a further check during the show cannot grant
    // the same stage twice.
    if (!stageCompletion && !completed) stageCompletion = Start(FinishStage());
}

engine::Routine WorkerStationUpgrader::FinishStage() {
    // Closed for the whole show, so that nothing more is paid towards a stage that is already
    // complete.
    ToggleInteraction(false);
    OnStageComplete.Raise(currentStage);
    RestartRamp();
    // A worker who has yet to appear gets no camera shot, but the upgrade is still granted below.
    if (const auto worker = workerStation->WorkerInstance()) {
        CameraManager::I()->WorkerUpgradeFocusCutscene(worker->Object());
    }
    co_await engine::Seconds(SecondsUntilUpgrade);

    GrantUpgrade(Stage(currentStage));
    // The index moves first, because the set-up reads it, and the record is written last, so that
    // it pairs the new stage with its own resources. After the last of 3 stages the index is 3,
    // which a load takes as no stage left.
    ++currentStage;
    SetupCurrentRequirements();
    StoreProgress(true);
    if (HasStageLeft()) {
        SetUpgradeCooldown();
        co_return;
    }
    // The marker has been hidden since the last payment, but the compass points at it for as long as it is active.
    Interactable()->Disable();
    CompleteUpgrader();
}

void WorkerStationUpgrader::GrantUpgrade(const WorkerUpgradeStage& stage) {
    SoundSystem::Instance()->Upgrade(UpgradeSoundType::Worker);
    // Raised before the station has the upgrade, so wiring on this event cannot count on the
    // worker's new buff.
    stage.onCompleted.Raise();
    workerStation->ApplyUpgrade(stage.upgrade);
    if (const auto worker = workerStation->WorkerInstance()) worker->Graphics()->PlayUpgradeParticle();
    // Levels are reported from one, so index 0 is sent as 1.
    Quorlent::SendEvent("worker_upgrade", GameDataManager::I()->Profile().currentLevelIndex + 1, 0,
                        AnalyticsName(stage.upgrade));
}

void WorkerStationUpgrader::SetUpgradeCooldown() {
    if (Start(CoolDown())) return;
    // Switched off, it cannot wait: it is open by the time it is seen.
    OpenStage();
}

engine::Routine WorkerStationUpgrader::CoolDown() {
    ToggleInteraction(false);
    // Counted in real time, unlike the waits in FinishStage and Celebrate.
    co_await engine::RealSeconds(delayBetweenUpgrades);
    OpenStage();
}

void WorkerStationUpgrader::OpenStage() {
    ToggleInteraction(true);
    // Each upgrade is a choice: a player who bought the last one and stayed has not chosen this one.
    Offer();
    // Completes a stage whose price is already met, for which no further payment would come to set
    // it off.
    CheckStage();
}

// Switches payment, panel and marker together, so that they agree. The panel also stays hidden
// until the spot is unlocked.
void WorkerStationUpgrader::ToggleInteraction(bool available) {
    SetInteractionAvailable(available);
    resourceRequirementUI->UpdateVisibility(true, available && unlocked);
    available ? Interactable()->Show(false) : Interactable()->Hide(false);
}

void WorkerStationUpgrader::CompleteUpgrader() {
    // The flag is set at once and not after the delay, so a second call during the delay starts no
    // second celebration.
    if (!std::exchange(completed, true)) Start(Celebrate());
}

engine::Routine WorkerStationUpgrader::Celebrate() {
    if (onComplete.eventDelay > 0) co_await engine::Seconds(onComplete.eventDelay);
    SoundSystem::Instance()->UpgradeComplete(UpgradeSoundType::Worker);
    GuardWiring(*this, "Worker Upgrade OnComplete", [this] { onComplete.action.Raise(); });
    Interactable()->Hide(true);
    resourceRequirementUI->UpdateVisibility(true, false);
    // Written only after the action has been raised. If the game ends earlier, LoadCompleted finds
    // no mark and raises the action on the next load.
    Records().CompleteWorkerUpgrades(elementIndex, true);
}
