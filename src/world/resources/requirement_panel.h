#pragma once
#include "ui/displays/world_display.h"

namespace engine {
class CanvasGroup;
class Image;
class RectTransform;
class Text;
}  // namespace engine

class RequiredResource;
class RequiredResources;

/// A tag in the world: a row of "arrived/total" and an icon for each requirement, or of "paid/total" for a price.
/// Subclasses say what it shows, and when.
class RequirementPanel : public WorldDisplay {
public:
    static void Describe(engine::Type<RequirementPanel>& type);

    /// Fades the whole of it in or out, along the show curve.
    void ToggleAlpha(bool enable);

protected:
    std::string RowOf(const RequiredResource& counter) const;
    void WriteRows(const RequiredResources& requirements, bool sound);
    /// In place of the rows.
    void WriteCheckmark();

    engine::Ref<engine::Text> requirementsText;

private:
    engine::Ref<engine::Component> Body() const override;
    engine::Ref<engine::Component> PoppingPart() const override;

    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::Ref<engine::RectTransform> requirementsRect;
    engine::Ref<engine::Image> progressFill;  ///< Optional: fills as the requirements arrive.
    float requirementsRowSize = 200;
    float requirementsPadding = 100;
    /// A price counts what has left the wallet, at the moment it leaves: a tag that waited for the money to land
    /// would read 0 while the wallet had already gone down.
    bool countsPaid = false;
};
