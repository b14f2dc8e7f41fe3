/*
 * Points a camera at a render texture and keeps the objects placed before it, which it destroys
 * when cleared.
 */
#include "ui/previews/preview.h"

#include <algorithm>

#include "engine/data/type.h"
#include "engine/render/camera.h"

namespace UI::SelectGarage {

void Preview::Describe(engine::Type<Preview>& type) {
    type.Field("camera", &Preview::camera).Field("holder", &Preview::holder);
}

void Preview::Initialize(engine::Asset<engine::RenderTexture> renderTexture) {
    camera->SetTarget(std::move(renderTexture));
}

void Preview::RemoveTextureFromCamera() {
    camera->SetTarget({});
}

void Preview::AddPreviewObject(engine::SceneObject& object) {
    // Adding an object twice has no effect, so the list holds it once.
    if (std::ranges::find(previewObjects, engine::Ref<engine::SceneObject>(object)) != previewObjects.end()) return;
    object.SetParent(holder, engine::Keep::LocalPose);
    previewObjects.emplace_back(object);
}

void Preview::ClearPreviewObjects() {
    // The list is emptied before the first object is destroyed, and references that are already
    // null are skipped.
    for (const auto& object : std::exchange(previewObjects, {})) {
        if (object) engine::DestroyNow(*object);
    }
}

}  // namespace UI::SelectGarage
