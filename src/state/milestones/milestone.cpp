/*
 * Carries a milestone from its saved state to its completion. At creation the saved record
 * replaces the wired values, and from then on progress and unlocking are written through to the
 * level record. Completion may report to analytics, then writes the record and raises one event,
 * shared by the milestones, with the id. Listeners may read the record in answer to that event, so
 * the order of steps in `Complete` matters.
 */
#include "state/milestones/milestone.h"

#include <tuple>

#include "engine/data/type.h"
#include "engine/platform/log.h"
#include "sdk/quorlent.h"
#include "state/save/game_data_manager.h"
#include "state/save/saturating.h"
#include "ui/screens/game_ui.h"
#include "ui/screens/gameplay_screen.h"

namespace {

/// By now the player knows whether they like the game.
constexpr std::string_view askForRatingAt = "oil_stand_opened";

engine::PerRun<engine::Event<const std::string&>> onMilestoneCompleted;

LevelSave& Saved() {
    return GameDataManager::I()->LevelSaveData();
}

}  // namespace

void Milestone::Describe(engine::Type<Milestone>& type) {
    type.Field("milestoneId", &Milestone::milestoneId)
        .Field("milestoneLevelId", &Milestone::milestoneLevelId)
        .Field("targetCompleteAmount", &Milestone::targetCompleteAmount)
        .Field("unlockInitially", &Milestone::unlockInitially)
        .Field("triggerOnce", &Milestone::triggerOnce)
        .Field("save", &Milestone::save)
        .Field("sendAnalytics", &Milestone::sendAnalytics)
        .Field("changeIndex", &Milestone::changeIndex)
        .State("unlocked", &Milestone::unlocked)
        .State("completed", &Milestone::completed)
        .State("currentAmount", &Milestone::currentAmount)
        .Action("ProgressMilestone", &Milestone::ProgressMilestone)
        .Action("Complete", &Milestone::Complete)
        .Action("Unlock", &Milestone::Unlock);
}

engine::Event<const std::string&>& Milestone::OnMilestoneCompleted() {
    return *onMilestoneCompleted;
}

void Milestone::Initialize() {
    if (save) {
        const LevelSave::MilestoneSaveData& record = Saved().GetMilestoneSaveData(milestoneId);
        // A target of 0 or less marks a record not yet filled in. `record` refers to the stored
        // record, which never moves, so the lines below read back what is written here: a wired
        // target of 5 returns as 5.
        if (record.targetAmount <= 0)
            Saved().SetMilestoneSaveData(milestoneId, currentAmount, targetCompleteAmount, true);
        targetCompleteAmount = record.targetAmount;
        currentAmount = record.currentAmount;
        completed = record.completed;
        unlocked = record.unlocked;
    }
    // Comes after the copy above, or a saved false would undo it.
    if (unlockInitially) Unlock(milestoneId);
    // The saved record is already complete here, so the event is raised again but no first
    // completion is reported.
    if (completed && !triggerOnce) Complete();
}

void Milestone::ProgressMilestone(int amount) {
    if (!unlocked || completed) return;
    currentAmount = AddSaturating(currentAmount, amount);
    if (save) Saved().SetMilestoneSaveData(milestoneId, currentAmount, targetCompleteAmount, true);
    // The amount is not cut to the target: 2 of 3 plus 2 is kept as 4, and completes.
    if (currentAmount >= targetCompleteAmount) Complete();
}

void Milestone::Unlock(const std::string& id) {
    if (id != milestoneId) return;
    unlocked = true;
    if (save) Saved().UnlockMilestone(milestoneId, true);
}

void Milestone::Complete() {
    completed = true;
    // Asks the saved record, since the member was set just above. `CompleteMilestone` must
    // therefore come later, or no completion would count as the first.
    if (sendAnalytics && save && !Saved().GetMilestoneSaveData(milestoneId).completed) {
        ReportFirstCompletion();
        GameUI::I()->GameplayScreen()->TriggerAdBreak();
    }
    if (milestoneId == askForRatingAt) Quorlent::ShowRatePopup();
    if (save) Saved().CompleteMilestone(milestoneId, true);
    OnMilestoneCompleted().Raise(milestoneId);
}

void Milestone::ReportFirstCompletion() const {
    engine::Log::Info("{} {}", milestoneLevelId, milestoneId);
    Quorlent::LevelComplete(milestoneLevelId, milestoneId);
    // The next level starts as this one ends: step 4 reports 4 complete and 5 started.
    Quorlent::LevelStart(milestoneLevelId + 1, milestoneId);

    auto& saveData = GameDataManager::I()->SaveData();
    const auto money = saveData.player.GetResourceSaveByType(ResourceType::Money);
    const std::string place = std::to_string(milestoneLevelId);
    if (money.earnedTotal > 0) Quorlent::SoftIncome(money.earnedTotal, money.amount, place);
    if (money.spentTotal > 0) Quorlent::SoftOutcome(money.spentTotal, money.amount, place);
    saveData.currency.earned = 0;
    saveData.currency.spend = 0;
}

bool Milestone::operator<(const Milestone& other) const {
    const auto rank = [](const Milestone& milestone) {
        // False sorts before true, so level 2 without an index precedes level 2 with index 0, and
        // both precede level 3.
        return std::tuple(milestone.milestoneLevelId, milestone.changeIndex.Enabled(), milestone.changeIndex.Value());
    };
    return rank(*this) < rank(other);
}
