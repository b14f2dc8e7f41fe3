#pragma once
#include <memory>
#include <string>

#include "world/resources/requirement_panel.h"

/// Shows a station's counters for as long as something is still to be sent.
class ResourceRequirementUI : public RequirementPanel {
public:
    static void Describe(engine::Type<ResourceRequirementUI>& type);

    /// The counters stay shared with their owner, who calls `UpdateRequirements` when they change.
    void Initialize(std::shared_ptr<const RequiredResources> counters, const std::string& stage, bool checkmark);
    void UpdateVisibility(bool animate, bool unlocked);
    /// Does nothing while it is hidden.
    void UpdateRequirements(bool sound);

private:
    engine::Ref<engine::Text> stageText;  ///< Optional.

    std::shared_ptr<const RequiredResources> requirements;  ///< Null until it is initialised.
    bool checkmarkOnComplete = false;
};
