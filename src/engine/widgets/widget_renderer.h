#pragma once
#include <memory>

#include "engine/render/overlay.h"

namespace engine {

/// Draws every canvas: one draw call for each space, and more only round an image that shows a texture.
/// It belongs to the GL context in which it first draws.
class WidgetRenderer final : public Overlay {
public:
    WidgetRenderer();
    ~WidgetRenderer() override;

    void DrawInScene(const Camera& camera, Vec2 targetSize, FrameStats& stats) override;
    void DrawOnTop(const Camera* camera, Vec2 targetSize, FrameStats& stats) override;

private:
    class Device;
    Device& GetDevice();

    std::unique_ptr<Device> device;
};

}  // namespace engine
