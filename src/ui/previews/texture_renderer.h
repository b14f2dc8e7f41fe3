#pragma once
#include <vector>

#include "core/singleton.h"

namespace engine {
class RenderTexture;
}

namespace UI::SelectGarage {

class Preview;

/// A rig, and the texture into which it draws.
struct PreviewTexture {
    engine::Asset<engine::RenderTexture> texture;
    engine::Ref<Preview> preview;
};

/// Hands out the rigs that show live models in the interface. It must stay active, as they hang below it.
class TextureRenderer : public Core::Singleton<TextureRenderer> {
public:
    static void Describe(engine::Type<TextureRenderer>& type);

    engine::Ref<engine::SceneObject> ObjectsHolder() const { return objectsHolder; }

    /// A new rig, for a picture of so many pixels.
    PreviewTexture GetPreviewTexture(int width, int height);
    /// Destroys the rig. One that it did not hand out is left alone.
    void ReleasePreviewTexture(engine::Ref<Preview> preview);

private:
    engine::Ref<Preview> previewTemplate;
    engine::Ref<engine::SceneObject> previewHolder;
    engine::Ref<engine::SceneObject> objectsHolder;

    std::vector<PreviewTexture> previews;
    int previewIndex = 0;  ///< Rigs made since there last were none.
};

}  // namespace UI::SelectGarage
