/*
 * Makes a rig and a texture for each request and keeps both in a list until the rig is released.
 * The rigs stand in a column, each at a height taken from a running index, so that no two in the
 * list share a place.
 */
#include "ui/previews/texture_renderer.h"

#include <algorithm>

#include "engine/data/type.h"
#include "engine/render/texture.h"
#include "ui/previews/preview.h"

namespace UI::SelectGarage {
namespace {

constexpr float PreviewOffset = 1000;  ///< Out of sight of the level,
constexpr float PreviewSpacing = 20;   ///< and of each other.

}  // namespace

void TextureRenderer::Describe(engine::Type<TextureRenderer>& type) {
    type.Field("previewTemplate", &TextureRenderer::previewTemplate)
        .Field("previewHolder", &TextureRenderer::previewHolder)
        .Field("objectsHolder", &TextureRenderer::objectsHolder);
}

PreviewTexture TextureRenderer::GetPreviewTexture(int width, int height) {
    const engine::Ref<Preview> preview = engine::Instantiate(*previewTemplate, {.parent = previewHolder});
    // The first rig stands at a height of 1000, the second at 1020, the third at 1040. Releasing
    // the second does not free its height: the next one gets 1060.
    const float level = PreviewOffset + PreviewSpacing * static_cast<float>(previewIndex++);
    preview->Object().SetLocalPose({PreviewOffset, level, 0}, engine::NoRotation, engine::One);

    const engine::Asset<engine::RenderTexture> texture(std::make_shared<engine::RenderTexture>(width, height));
    preview->Initialize(texture);
    previews.push_back({texture, preview});
    return previews.back();
}

void TextureRenderer::ReleasePreviewTexture(engine::Ref<Preview> preview) {
    const auto found = std::ranges::find(previews, preview, &PreviewTexture::preview);
    if (found == previews.end()) return;
    previews.erase(found);
    if (preview) engine::DestroyNow(preview->Object());
    // With no rig left, the heights can start again at 1000 without meeting a live one.
    if (previews.empty()) previewIndex = 0;
}

}  // namespace UI::SelectGarage
