#pragma once
#include "world/resources/requirement_panel.h"

/// Shows how much a kiosk has in stock, for as long as it has room for more.
class KioskUI : public RequirementPanel {
public:
    /// It keeps reading `stock`, which must last until `Release`.
    void Initialize(const RequiredResource& stock, bool showCheckmarkOnComplete);
    /// Hides it, and makes it ignore updates until it is initialised again.
    void Release();

    void UpdateRequirements();
    void UpdateVisibility(bool animate, bool unlocked);

private:
    const RequiredResource* requiredResource = nullptr;
    bool checkmarkOnComplete = false;
};
