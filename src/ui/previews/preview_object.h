#pragma once
#include "engine/scene/component.h"

namespace UI::SelectGarage {

class Preview;

/// Shows a live model in the `Image` beside it, with a pixel for each unit of its rectangle.
class PreviewObject : public engine::Component {
public:
    static void Describe(engine::Type<PreviewObject>& type);

    /// Empty before `Setup`.
    engine::Ref<Preview> GetPreview() const { return preview; }
    /// Shows from the next `CreatePreviewObject` on.
    void SetModelTemplate(engine::Ref<engine::SceneObject> model) { modelTemplate = model; }

    /// Gets a rig and puts the model in it, unless it has one.
    void Setup();
    /// Replaces what the rig shows by a fresh copy of the template.
    void CreatePreviewObject();
    void TogglePreview(bool toggle);

private:
    void OnCreate() override { Setup(); }

    engine::Ref<engine::SceneObject> modelTemplate;

    engine::Ref<Preview> preview;
};

}  // namespace UI::SelectGarage
