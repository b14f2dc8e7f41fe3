#pragma once
#include "world/resources/requirement_panel.h"

class Construction;

/// The price tag of a construction, shown while it can be paid for.
class ConstructionUI : public RequirementPanel {
public:
    void Initialize(Construction& shown);
    /// Both do nothing before `Initialize`.
    void UpdateVisibility(bool animate);
    void UpdateRequirements(bool sound);

private:
    engine::Ref<Construction> construction;
};
