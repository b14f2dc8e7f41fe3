/*
 * Draws a whole frame: first the cameras that have textures as targets, then the main camera's
 * world at the render scale, then that picture stretched over the screen with the overlay on top.
 * The screen is bound only after the first two steps, because they bind targets of their own. The
 * window and an offscreen picture share these passes and differ just in what gets bound as the
 * screen. A picture can then be written out as a PNG.
 */
#include "engine/render/frame_renderer.h"

#include <GLES3/gl3.h>
#include <stb_image_write.h>

#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/quality.h"
#include "engine/render/shaders.h"
#include "engine/render/view_renderer.h"

namespace engine {

class FrameRenderer::Passes {
public:
    explicit Passes(Overlay* overlay) : overlay(overlay) {}

    FrameStats Draw(const std::function<void()>& bindScreen) {
        // This blending expects colours that are already multiplied by their alpha.
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        DrawTextures();

        FrameStats stats;
        const Camera* main = Camera::Main().Get();
        if (main) DrawWorld(*main, stats);

        bindScreen();
        // The world's picture has to replace what the screen held, whatever alpha it carries; the
        // overlay needs blending again.
        glDisable(GL_BLEND);
        if (main) {
            Resolve();
        } else {
            // With no main camera nothing else covers the screen, so the previous contents would
            // show through.
            glClearColor(0, 0, 0, 1);
            glClear(GL_COLOR_BUFFER_BIT);
        }
        glEnable(GL_BLEND);
        if (overlay) overlay->DrawOnTop(main, Screen::Size(), stats);
        return stats;
    }

    gl::Target offscreen;

private:
    static glm::ivec2 WorldSize() {
        constexpr float RoundingError = 1e-3f;
        // Without the tolerance, a product such as 700.0001 that should be 700 would round up to
        // 701. A real fraction such as 540.4 still becomes 541.
        return glm::max(glm::ceil(Screen::Size() * Quality::RenderScale() - RoundingError), 1.f);
    }

    /// Previews outlive the screens that show them, so one that the last frame did not show is left as it is.
    void DrawTextures() {
        // True only if the last draw was exactly one frame ago. On the first draw `lastDrawn` is
        // empty, and after a gap it is too old, so every target is drawn then.
        const bool drewLastFrame = std::exchange(lastDrawn, Time::FrameCount()) == Time::FrameCount() - 1;
        for (const Ref<Camera>& camera : Camera::All()) {
            const Asset<RenderTexture>& target = camera->Target();
            // `TakeShown` stands first so that it is called for each target, even when all are
            // drawn anyway.
            if (target && (target->TakeShown() || !drewLastFrame))
                views.Draw(*camera, [&] { target->BindAsTarget(); }, {});
        }
    }

    void DrawWorld(const Camera& camera, FrameStats& stats) {
        const glm::ivec2 size = WorldSize();
        const FrameStats view = views.Draw(
            camera, [&] { world.Bind(size.x, size.y); },
            [&] {
                if (overlay) overlay->DrawInScene(camera, size, stats);
            });
        // Added rather than assigned, since the overlay has already counted its in-scene part into
        // `stats`. What `DrawTextures` draws is not counted.
        stats.drawCalls += view.drawCalls;
        stats.triangles += view.triangles;
    }

    /// Stretches the world's picture over the screen.
    void Resolve() {
        gl::Program& program = Quality::Current().smoothEdges ? smoothing : copying;
        // The step from one pixel of the world's picture to the next in texture coordinates:
        // 1/1280 by 1/720 at 1280 by 720.
        const Vec2 pixel = 1.f / Vec2(WorldSize());
        program.Use();
        glUniform2f(program.Uniform("pixel"), pixel.x, pixel.y);
        glBindTexture(GL_TEXTURE_2D, world.ColorTexture());
        glBindVertexArray(noVertices.Name());
        // No vertex data is supplied, so the vertex shader has to place the three corners by their
        // number.
        glDrawArrays(GL_TRIANGLES, 0, 3);
    }

    Overlay* overlay;
    std::optional<long> lastDrawn;
    ViewRenderer views;
    gl::Target world;
    gl::Program smoothing{shaders::ResolveVertex, shaders::ResolveFragment, "#define SMOOTH"};
    gl::Program copying{shaders::ResolveVertex, shaders::ResolveFragment};
    gl::VertexArray noVertices;
};

FrameRenderer::FrameRenderer(Overlay* overlay) : passes(std::make_unique<Passes>(overlay)) {}
// Defined here because destroying the `unique_ptr` needs the complete `Passes`.
FrameRenderer::~FrameRenderer() = default;

FrameStats FrameRenderer::DrawToWindow() {
    return passes->Draw([] {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glViewport(0, 0, Screen::Width(), Screen::Height());
    });
}

FrameStats FrameRenderer::DrawTo(Pixels& picture) {
    const FrameStats stats = passes->Draw([this] { passes->offscreen.Bind(Screen::Width(), Screen::Height()); });
    picture = Pixels(Screen::Width(), Screen::Height());
    // Reads from the framebuffer that is still bound, so the passes must end with the offscreen
    // target in place. Rows arrive from the bottom up.
    glReadPixels(0, 0, picture.width, picture.height, GL_RGBA, GL_UNSIGNED_BYTE, picture.rgba.data());
    return stats;
}

void WritePng(const Pixels& picture, const std::filesystem::path& file) {
    constexpr int Channels = 3;
    std::vector<std::uint8_t> rows;
    // PNG rows run from the top down, so the last row goes first, and alpha is dropped. In a 2 by
    // 2 picture the first pixel written starts at byte (1 * 2 + 0) * 4 = 8.
    for (int y = picture.height - 1; y >= 0; --y) {
        for (int x = 0; x < picture.width; ++x) {
            const auto pixel = picture.rgba.begin() + (y * picture.width + x) * 4;
            rows.insert(rows.end(), pixel, pixel + Channels);
        }
    }
    if (!stbi_write_png(file.c_str(), picture.width, picture.height, Channels, rows.data(), picture.width * Channels))
        throw std::runtime_error("cannot write " + file.string());
}

}  // namespace engine
