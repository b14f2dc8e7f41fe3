/*
 * On creation it gets a rig from `TextureRenderer`, puts the rig's texture into the image beside
 * it and stands a copy of the template in front of the rig's camera. The reference to the rig also
 * marks that this was done, so later calls replace the model and keep the rig and its texture.
 */
#include "ui/previews/preview_object.h"

#include "engine/data/type.h"
#include "engine/render/texture.h"
#include "engine/widgets/image.h"
#include "ui/previews/preview.h"
#include "ui/previews/texture_renderer.h"

namespace UI::SelectGarage {
namespace {

constexpr engine::Vec3 ModelPosition{0, 0, 1};

}  // namespace

void PreviewObject::Describe(engine::Type<PreviewObject>& type) {
    type.Field("modelTemplate", &PreviewObject::modelTemplate).Action("TogglePreview", &PreviewObject::TogglePreview);
}

void PreviewObject::Setup() {
    if (!preview) CreatePreviewObject();
}

void PreviewObject::CreatePreviewObject() {
    if (!preview) {
        engine::Image& image = *GetComponent<engine::Image>();
        const glm::ivec2 size = image.Size();
        const PreviewTexture rig = TextureRenderer::I()->GetPreviewTexture(size.x, size.y);
        image.SetTexture(rig.texture);
        preview = rig.preview;
    }
    preview->ClearPreviewObjects();
    if (!modelTemplate) return;
    engine::SceneObject& model = *engine::Instantiate(*modelTemplate);
    preview->AddPreviewObject(model);
    // Must follow `AddPreviewObject`, which makes local positions relative to the view: this one
    // is a unit straight ahead.
    model.SetLocalPosition(ModelPosition);
}

void PreviewObject::TogglePreview(bool toggle) {
    if (preview) preview->Object().SetActive(toggle);
}

}  // namespace UI::SelectGarage
