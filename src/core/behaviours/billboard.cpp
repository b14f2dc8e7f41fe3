/*
 * Copies the main camera's rotation late in each frame, or leaves the object as it is without one.
 */
#include "core/behaviours/billboard.h"

#include "engine/render/camera.h"

void Billboard::OnLateFrame() {
    if (const auto camera = engine::Camera::Main()) Object().SetRotation(camera->Object().Rotation());
}
