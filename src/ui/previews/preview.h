#pragma once
#include <vector>

#include "engine/scene/component.h"

namespace engine {
class Camera;
class RenderTexture;
}  // namespace engine

namespace UI::SelectGarage {

/// A rig far from the level: a camera that draws what stands on its holder into a texture.
class Preview : public engine::Component {
public:
    static void Describe(engine::Type<Preview>& type);

    void Initialize(engine::Asset<engine::RenderTexture> renderTexture);
    void RemoveTextureFromCamera();

    const std::vector<engine::Ref<engine::SceneObject>>& PreviewObjects() const { return previewObjects; }
    /// The object keeps its local pose, which is from now on relative to the view: x right, y up, z away.
    void AddPreviewObject(engine::SceneObject& object);
    /// Destroys them.
    void ClearPreviewObjects();

private:
    engine::Ref<engine::Camera> camera;
    engine::Ref<engine::SceneObject> holder;

    std::vector<engine::Ref<engine::SceneObject>> previewObjects;
};

}  // namespace UI::SelectGarage
