/*
 * Turns the completion of one milestone into one of two events. The saved record is asked at
 * initialization and at each enabling, and the shared event is heard in between. Both paths set
 * `completed` before they raise, so the first to arrive silences the other.
 */
#include "state/milestones/milestone_listener.h"

#include "engine/data/type.h"
#include "state/milestones/milestone.h"
#include "state/save/game_data_manager.h"

void MilestoneListener::Describe(engine::Type<MilestoneListener>& type) {
    type.Base<LevelElement>()
        .Field("milestoneId", &MilestoneListener::milestoneId)
        .Field("onCompleted", &MilestoneListener::onCompleted)
        .Field("onInitCompleted", &MilestoneListener::onInitCompleted)
        .State("completed", &MilestoneListener::completed)
        .Action("CheckCompleted", &MilestoneListener::CheckCompleted);
}

void MilestoneListener::Initialize(Levels::Level& level, engine::Callback<> onInitialized) {
    LevelElement::Initialize(level, std::move(onInitialized));
    CheckCompleted();
}

void MilestoneListener::OnEnable() {
    Milestone::OnMilestoneCompleted().Add(this, &MilestoneListener::OnMilestoneCompleted);
    // Catches a saved milestone that was completed while this was disabled and its event went
    // unheard.
    CheckCompleted();
}

void MilestoneListener::OnDisable() {
    Milestone::OnMilestoneCompleted().Remove(this);
}

void MilestoneListener::CheckCompleted() {
    // Asking for an id without a record creates one and saves it.
    if (completed || !GameDataManager::I()->LevelSaveData().GetMilestoneSaveData(milestoneId).completed) return;
    completed = true;
    onInitCompleted.Raise();
}

void MilestoneListener::OnMilestoneCompleted(const std::string& id) {
    if (completed || id != milestoneId) return;
    completed = true;
    onCompleted.Raise();
}
