#pragma once
#include <string>

#include "state/level/level_element.h"

/// Raises one of its two events, once in a level load, when a milestone is complete.
class MilestoneListener : public LevelElement {
public:
    static void Describe(engine::Type<MilestoneListener>& type);

    void Initialize(Levels::Level& level, engine::Callback<> onInitialized) override;

    const std::string& MilestoneID() const { return milestoneId; }
    void CheckCompleted();

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnMilestoneCompleted(const std::string& id);

    std::string milestoneId;
    engine::Event<> onCompleted;      ///< It completed while the listener was enabled.
    engine::Event<> onInitCompleted;  ///< The save says that it already was.

    bool completed = false;
};
