#pragma once
#include <string>

#include "core/values/optional.h"
#include "engine/scene/component.h"

/// A named step of a level's progress, driven by wiring. It sets itself up when it is created.
class Milestone : public engine::Component {
public:
    static void Describe(engine::Type<Milestone>& type);

    /// Raised with the id of each milestone that completes.
    static engine::Event<const std::string&>& OnMilestoneCompleted();

    const std::string& MilestoneId() const { return milestoneId; }
    int MilestoneLevelId() const { return milestoneLevelId; }
    bool SendAnalytics() const { return sendAnalytics; }
    const Optional<int>& ChangeIndex() const { return changeIndex; }

    /// Counts only while it is unlocked and not yet complete.
    void ProgressMilestone(int amount);
    void Complete();
    /// Does nothing unless `id` is its own.
    void Unlock(const std::string& id);

    /// The order of play: by level number, then those without a change index, then by that index.
    bool operator<(const Milestone& other) const;

private:
    void OnCreate() override { Initialize(); }

    void Initialize();
    void ReportFirstCompletion() const;

    std::string milestoneId;
    int milestoneLevelId = 0;      ///< The level number that analytics knows this step by.
    int targetCompleteAmount = 1;  ///< Once a target has been saved, that one holds.
    bool unlockInitially = false;
    bool triggerOnce = false;  ///< Otherwise a saved, complete milestone completes again at every load.
    bool save = false;
    bool sendAnalytics = false;  ///< Reports the first completion and offers an ad break. Needs `save`.
    Optional<int> changeIndex;

    bool unlocked = false;
    bool completed = false;
    int currentAmount = 0;
};
