#pragma once
#include <functional>
#include <span>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/mesh.h"
#include "engine/render/overlay.h"

namespace engine {

/// The three ways in which meshes reach the shader; each has a program of its own.
enum class Feed { Baked, Instanced, Textured };

/// Turns any number of items into a few draw calls:
///  - what has stood still for a while is kept in world space, and whatever of it is in view is one call;
///  - moving things that share a mesh, such as a carried stack, are instances of it;
///  - the other moving things, such as limbs, are put into world space each frame and are one call.
class Batcher {
public:
    /// Selects the program for a feed, and the texture, if the look has one.
    using Prepare = std::function<void(Feed feed, const DrawItem::Look& look)>;

    /// Before each camera's passes.
    void BeginView();

    /// With `shadowsOnly`, just the triangles that cast shadows.
    FrameStats Draw(std::span<DrawItem* const> items, bool shadowsOnly, const Prepare& prepare);

private:
    /// World-space vertices. They are only appended, so the part that GL may still be reading is never touched.
    class Pool {
    public:
        Pool() { Empty(); }

        void Empty();
        std::size_t Size() const { return vertices.size(); }
        /// Lists the item for the next `Flush`, baking it if it is not here yet.
        void Add(DrawItem& item, std::size_t indexCount);
        bool HasWork() const { return !indices.empty(); }
        void Flush();

    private:
        void Bake(DrawItem& item);
        void UploadNewVertices();

        std::uint64_t filling = 0;
        std::vector<Vertex> vertices;
        std::vector<std::uint32_t> indices;
        std::size_t uploaded = 0;
        std::size_t capacity = 0;
        gl::VertexArray layout;
        gl::Buffer vertexBuffer, indexBuffer;
    };

    void DrawInstances(std::span<DrawItem* const> alike, std::size_t indexCount);

    Pool still, moving;
    gl::VertexArray instanceLayout;
    gl::Buffer instanceBuffer;
};

}  // namespace engine
