/*
 * Draws the canvases of one space at a time through OpenGL. The painter turns a space into
 * vertices, indices and batches; the device then uploads the atlas patches and the triangles, and
 * issues one draw call for each batch. Letters, icons or whatever else has no texture of its own
 * share the atlas texture. All GL objects live in `Device`, which is made at the first draw.
 */
#include "engine/widgets/widget_renderer.h"

#include <cstddef>

#include <GLES3/gl3.h>

#include "engine/render/gl.h"
#include "engine/render/texture.h"
#include "engine/widgets/draw/painter.h"

namespace engine {
namespace {

using widgets::Atlas;
using widgets::DrawList;

constexpr std::string_view VertexShader = R"(
layout(location = 0) in vec4 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
out vec2 vUv;
out vec4 vColor;
void main() {
    gl_Position = position;
    vUv = uv;
    vColor = color;
})";

constexpr std::string_view FragmentShader = R"(
uniform sampler2D picture;
in vec2 vUv;
in vec4 vColor;
out vec4 result;
void main() {
    result = texture(picture, vUv) * vColor;
})";

void SetAttribute(GLuint index, GLint size, GLenum type, std::size_t offset) {
    glEnableVertexAttribArray(index);
    // Bytes are normalised, so a colour byte of 255 reaches the shader as 1.0, while floats pass
    // unchanged. The offset counts from the start of the buffer bound to `GL_ARRAY_BUFFER`, so the
    // vertices must be bound before this call.
    glVertexAttribPointer(index, size, type, type == GL_UNSIGNED_BYTE, sizeof(DrawList::Vertex),
                          reinterpret_cast<const void*>(offset));
}

}  // namespace

class WidgetRenderer::Device {
public:
    // Reserves the storage without any pixels; patches fill it in later.
    Device() { gl::Allocate(atlasTexture, Atlas::Side, Atlas::Side, nullptr); }

    void Draw(Canvas::Space space, FrameStats& stats) {
        const DrawList& list = painter.Paint(space);
        if (list.indices.empty()) return;
        // Has to follow `Paint`, so that whatever painting puts into the atlas is on the texture
        // before the triangles sample it. When the list is empty, the patches wait for a later
        // draw.
        UploadAtlas();
        UploadTriangles(list);
        program.Use();

        std::size_t first = 0;
        for (const auto& [texture, indexCount] : list.batches) {
            glBindTexture(GL_TEXTURE_2D, texture ? texture->GlName() : atlasTexture.Name());
            // The last argument is an offset in bytes into the bound index buffer: after a first
            // batch of 6 indices, the second starts at byte 24.
            glDrawElements(GL_TRIANGLES, indexCount, GL_UNSIGNED_INT,
                           reinterpret_cast<const void*>(first * sizeof(std::uint32_t)));
            first += indexCount;
            ++stats.drawCalls;
            stats.triangles += indexCount / 3;
        }
    }

private:
    void UploadAtlas() {
        glBindTexture(GL_TEXTURE_2D, atlasTexture.Name());
        for (const Atlas::Patch& patch : atlas.TakePatches()) {
            glTexSubImage2D(GL_TEXTURE_2D, 0, patch.x, patch.y, patch.width, patch.height, GL_RGBA, GL_UNSIGNED_BYTE,
                            patch.rgba.data());
        }
    }

    void UploadTriangles(const DrawList& list) {
        // Must be bound first, because the vertex array records both the index buffer binding and
        // the attributes set below.
        glBindVertexArray(vertexArray.Name());
        gl::Upload(vertices, GL_ARRAY_BUFFER, std::as_bytes(std::span(list.vertices)), GL_STREAM_DRAW);
        gl::Upload(indices, GL_ELEMENT_ARRAY_BUFFER, std::as_bytes(std::span(list.indices)), GL_STREAM_DRAW);
        SetAttribute(0, 4, GL_FLOAT, offsetof(DrawList::Vertex, position));
        SetAttribute(1, 2, GL_FLOAT, offsetof(DrawList::Vertex, uv));
        SetAttribute(2, 4, GL_UNSIGNED_BYTE, offsetof(DrawList::Vertex, color));
    }

    // Declared before the painter, which is constructed with it.
    Atlas atlas;
    widgets::Painter painter{atlas};
    gl::Program program{VertexShader, FragmentShader};
    gl::TextureObject atlasTexture;
    gl::VertexArray vertexArray;
    gl::Buffer vertices;
    gl::Buffer indices;
};

WidgetRenderer::WidgetRenderer() = default;
// Defined here because destroying the `unique_ptr` needs the complete `Device`.
WidgetRenderer::~WidgetRenderer() = default;

WidgetRenderer::Device& WidgetRenderer::GetDevice() {
    // Constructing the device makes GL calls, so it waits for a draw, when a context is current.
    if (!device) device = std::make_unique<Device>();
    return *device;
}

void WidgetRenderer::DrawInScene(const Camera&, Vec2, FrameStats& stats) {
    GetDevice().Draw(Canvas::Space::Decal, stats);
}

void WidgetRenderer::DrawOnTop(const Camera*, Vec2, FrameStats& stats) {
    // World canvases go first, so that screen canvases cover them.
    GetDevice().Draw(Canvas::Space::World, stats);
    GetDevice().Draw(Canvas::Space::Screen, stats);
}

}  // namespace engine
