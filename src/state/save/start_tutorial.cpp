/*
 * Decides when the starting tutorial is over and records it in the profile. Both entry points
 * check the saved flag first, so End runs only while the flag is unset.
 */
#include "state/save/start_tutorial.h"

#include "sdk/quorlent.h"
#include "state/events.h"
#include "state/save/game_data_manager.h"
#include "state/text.h"

namespace StartTutorial {
namespace {

const std::string& EndMilestoneId() {
    return Quorlent::RemoteConfig().startTutorialEndMilestoneId;
}

bool IsDone() {
    return GameDataManager::I()->Profile().startTutorialDone;
}

void End() {
    GameDataManager::I()->Profile().startTutorialDone = true;
    // Saved before the event, so its handlers run after the save call.
    GameDataManager::I()->Save();
    Events::Game().OnStartTutorialCompleted.Raise();
}

}  // namespace

void OnMilestoneReached(const std::string& milestoneId) {
    if (!IsDone() && milestoneId == EndMilestoneId()) End();
}

void CheckState() {
    // With a blank milestone id there is nothing to look up, and the tutorial is left running.
    if (IsDone() || IsBlank(EndMilestoneId())) return;
    GameDataManager& saves = *GameDataManager::I();
    // More than one unlocked level is proof enough, even if the milestone was not completed.
    const bool leftFirstLevel = saves.Profile().UnlockedLevelCount() > 1;
    if (leftFirstLevel || saves.LevelSaveData().GetMilestoneSaveData(EndMilestoneId()).completed) End();
}

}  // namespace StartTutorial
