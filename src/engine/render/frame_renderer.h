#pragma once
#include <filesystem>
#include <memory>

#include "engine/render/overlay.h"
#include "engine/render/texture.h"

namespace engine {

/// Draws the world as it stands, and changes nothing in it. Needs a GL context for all its life.
class FrameRenderer {
public:
    /// `overlay` may be null.
    explicit FrameRenderer(Overlay* overlay = nullptr);
    ~FrameRenderer();

    /// Both draw at the screen's size.
    FrameStats DrawToWindow();
    FrameStats DrawTo(Pixels& picture);

private:
    class Passes;
    std::unique_ptr<Passes> passes;
};

/// Opaque. Throws when the file cannot be written.
void WritePng(const Pixels& picture, const std::filesystem::path& file);

}  // namespace engine
