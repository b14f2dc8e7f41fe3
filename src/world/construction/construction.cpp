/*
 * Takes a building from locked through its paid stages to completed, and keeps the level's save
 * data in step. Initialize restores the record and catches up on what is already paid; after that,
 * Unlock and the payments move things on. CheckStage calls CompleteStage when the current counters
 * are all confirmed, and the last stage leads to CompleteConstruction and Celebrate. The events
 * set up in the scene are raised through GuardWiring. The loading flag keeps the catching up from
 * celebrating, which LoadCompleted replaces with its own quieter path.
 */
#include "world/construction/construction.h"

#include "core/helpers/animation_hashes.h"
#include "core/sound/sound_system.h"
#include "engine/data/type.h"
#include "engine/motion/animator.h"
#include "pawns/navigation/pathfind_grid.h"
#include "state/level/level.h"
#include "state/level/level_overrides.h"
#include "state/save/game_data_manager.h"
#include "world/construction/construction_ui.h"
#include "world/construction/interactable_marker.h"
#include "world/guarded_wiring.h"
#include "world/resources/resource_data.h"

namespace {

LevelSave& Records() {
    return GameDataManager::I()->LevelSaveData();
}

}  // namespace

void Construction::Describe(engine::Type<Construction>& type) {
    type.Base<PaymentSpot>()
        .Field("buildRequirements", &Construction::buildRequirements)
        .Field("animator", &Construction::animator)
        .Field("constructionUI", &Construction::constructionUI)
        .Field("onStartConstruction", &Construction::onStartConstruction)
        .Action("Unlock", &Construction::Unlock)
        .Action("CompleteStage", &Construction::CompleteStage)
        .Action("CompleteConstruction", &Construction::CompleteConstruction)
        .Check(&Construction::CheckStages);
}

void Construction::Initialize(Levels::Level& level, engine::Callback<> onInitialized) {
    LevelElement::Initialize(level, std::move(onInitialized));
    // Before Restore, because the override may raise the stage in the very record that Restore
    // reads.
    ApplyRemoteOverride();
    Restore(Records().GetConstructionSaveData(elementIndex));
    ShowStage();

    loading = true;
    // A stage that needs no more payment is finished here. With loading set, reaching the end only
    // marks the construction as completed, and LoadCompleted then raises the events.
    CheckStage();
    loading = false;

    if (unlocked) GuardWiring(*this, "Construction OnUnlockedInit", [this] { onUnlockInit.Raise(); });
    if (completed) LoadCompleted();
    UpdateInteractable();
    constructionUI->Initialize(*this);
}

void Construction::ApplyRemoteOverride() {
    const auto* remote = Level()->Overrides().GetConstructionOverrideByElementId(elementIndex);
    if (!remote) return;

    stageInitial = remote->initialUnlockStage;
    auto& record = Records().GetConstructionSaveData(elementIndex);
    // An override can move a construction forward but not back: with a remote stage of 2, a saved
    // 1 becomes 2 and a saved 3 stays 3.
    record.stage = std::max(record.stage, remote->initialUnlockStage);
    if (!remote->buildRequirements.empty()) buildRequirements = remote->buildRequirements;
}

void Construction::LoadCompleted() {
    Object().SetActive(true);
    if (billboard) billboard->SetActive(false);

    // The end was reached but not yet recorded, as can happen when the game stops during the delay
    // before Celebrate. onComplete is then raised here once and the record made, while onCompleted
    // below is raised on every load of a completed construction.
    if (!IsRecordedAsCompleted()) {
        RaiseBuilt("Construction's OnComplete", onComplete.action);
        onComplete.action.RemoveAll();
        Records().CompleteConstruction(elementIndex, true);
        GameDataManager::I()->Save(false);
    }
    RaiseBuilt("Construction's OnCompleted", onCompleted);
    onCompleted.RemoveAll();
}

void Construction::RaiseBuilt(std::string_view name, const engine::Event<>& event) {
    GuardWiring(*this, name, [&] { event.Raise(); });
    // After the wiring, which is what puts the new obstacles there.
    GuardWiring(*this, name, [] { PathfindGrid::OnBakeGrid().Raise(); });
}

void Construction::Unlock() {
    if (unlocked) return;
    // Recorded even before the set-up has run; Initialize then picks the unlocking up from the
    // record, and the rest of this method is not needed.
    Records().UnlockConstruction(elementIndex, true);
    if (!Initialized()) return;

    unlocked = true;
    UpdateInteractable();
    constructionUI->UpdateVisibility(true);
    constructionUI->UpdateRequirements(false);
    // Needs unlocked to be set already. A stage with nothing left to pay is completed here, before
    // the unlock events are raised.
    CheckStage();
    GuardWiring(*this, "Construction's OnUnlock", [this] { onUnlocked.Raise(); });
    GuardWiring(*this, "Construction's OnUnlockInit", [this] { onUnlockInit.Raise(); });
}

const ResourceCollection& Construction::StageRequirements(int stage) const {
    // A stage outside the list throws: at() checks the range, and a negative number becomes a huge
    // one in the cast.
    return buildRequirements.at(static_cast<std::size_t>(stage));
}

void Construction::StoreProgress(bool save) {
    Records().SetConstructionData(elementIndex, currentStage, CurrentResources(), save);
}

void Construction::OnFirstLump() {
    GuardWiring(*this, "Construction's OnConstruct", [this] { onStartConstruction.Raise(); });
}

void Construction::OnLumpPaid() {
    constructionUI->UpdateRequirements(false);
}

void Construction::OnLumpArrived() {
    constructionUI->UpdateRequirements(true);
}

void Construction::CheckStage() {
    if (unlocked && CurrentResources().AllConfirmed()) CompleteStage();
}

void Construction::CompleteStage() {
    if (!HasStageLeft()) return CompleteConstruction();

    Rearm();
    RestartRamp();
    // Raised with the index of the stage just finished, so before the increment. With two stages
    // the listeners get 0 and then 1, after which currentStage is 2 and the construction is
    // complete.
    OnStageComplete.Raise(currentStage);
    ++currentStage;
    ShowStage();
    SetupCurrentRequirements();
    constructionUI->UpdateVisibility(true);
    constructionUI->UpdateRequirements(true);
    // Only after the new stage's counters are set up, so that the stage and the progress stored
    // with it belong together. CheckStage may then call this method again for a stage that needs
    // no payment; each round moves currentStage on by one, which ends the recursion.
    StoreProgress(true);
    // Past the last stage there is nothing to wait for, even when wiring has finished that stage unpaid.
    HasStageLeft() ? CheckStage() : CompleteConstruction();
}

void Construction::ShowStage() {
    if (animator) animator->SetInteger(AnimationHashes::STAGE, currentStage);
}

void Construction::CompleteConstruction() {
    // Wiring and payment can both get here, and only the first call goes on.
    if (std::exchange(completed, true)) return;
    // The set-up raises the events of a construction that it finds paid for.
    if (loading || IsRecordedAsCompleted()) return;

    // The routine is started only on an active object; an inactive one celebrates at once, without
    // the delay.
    if (onComplete.eventDelay > 0 && Object().IsActive()) {
        Start(CelebrateAfterDelay());
    } else {
        Celebrate();
    }
}

engine::Routine Construction::CelebrateAfterDelay() {
    co_await engine::Seconds(onComplete.eventDelay);
    Celebrate();
}

void Construction::Celebrate() {
    SoundSystem::Instance()->Construct();
    RaiseBuilt("Construction's OnComplete", onComplete.action);
    // Before GlobalOnComplete, because Compass::Check listens there and looks for markers that are
    // still shown.
    Interactable()->Hide(true);
    GlobalOnComplete->Raise();
    constructionUI->UpdateVisibility(true);
    Records().CompleteConstruction(elementIndex, true);
}

bool Construction::IsRecordedAsCompleted() const {
    return Records().GetConstructionSaveData(elementIndex).completed;
}

void Construction::CheckStages(std::vector<std::string>& problems) const {
    for (const ResourceCollection& stage : buildRequirements) {
        const RequiredResources counters(stage);
        for (const RequiredResource& counter : counters) {
            // Find is expected to give the first counter of a kind, so a second one of the same
            // kind finds an address other than its own. In a stage of Money, Wood and Money, the
            // third entry is reported.
            if (counters.Find(counter.Type()) != &counter) problems.push_back("a stage lists a kind twice");
            if (counter.Data()->PickupType() != ResourcePickupType::Consumable) {
                problems.push_back("it is paid from the wallet, which never holds " + counter.Data()->Key());
            }
        }
    }
}
