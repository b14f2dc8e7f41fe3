/*
 * Ties a requirement tag to shared counters: it shows while the stage is unlocked and something is
 * still to be promised, and rewrites its rows on request.
 */
#include "world/resources/resource_requirement_ui.h"

#include "engine/data/type.h"
#include "engine/widgets/text.h"
#include "world/resources/required_resource.h"

void ResourceRequirementUI::Describe(engine::Type<ResourceRequirementUI>& type) {
    type.Base<RequirementPanel>().Field("stageText", &ResourceRequirementUI::stageText);
}

// The counters are stored first because `UpdateVisibility` does nothing while they are null.
// Visibility is settled before the rows because `UpdateRequirements` skips a hidden tag.
void ResourceRequirementUI::Initialize(std::shared_ptr<const RequiredResources> counters, const std::string& stage,
                                       bool checkmark) {
    BindCamera();
    requirements = std::move(counters);
    checkmarkOnComplete = checkmark;
    if (stageText) stageText->SetText(stage);
    UpdateVisibility(false, true);
    UpdateRequirements(false);
}

void ResourceRequirementUI::UpdateVisibility(bool animate, bool unlocked) {
    if (requirements) SetVisible(unlocked && !requirements->AllCompleted(), animate);
}

void ResourceRequirementUI::UpdateRequirements(bool sound) {
    if (!Visible()) return;
    WriteRows(*requirements, sound);
    // Reached when the counters filled up after the last `UpdateVisibility`, so that the tag is
    // still showing.
    if (checkmarkOnComplete && requirements->AllCompleted()) WriteCheckmark();
}
