#pragma once
#include "world/resources/requirement_panel.h"

class Pitstop;

/// The bubble over a bay: what the current stage asks for, and which stage that is.
class PitstopOrderUI : public RequirementPanel {
public:
    static void Describe(engine::Type<PitstopOrderUI>& type);

    void Initialize(Pitstop& bay);
    /// It shows for as long as the bay's order has a stage to do.
    void UpdateVisibility(bool animate);
    /// Does nothing while it is hidden.
    void UpdateRequirements();
    /// Shows a check mark in place of the rows.
    void Complete();

private:
    engine::Ref<engine::Text> stageText;

    engine::Ref<Pitstop> pitStop;  ///< Empty until it is initialised.
};
