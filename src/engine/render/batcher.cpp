/*
 * Draws a list of items in few GL calls, by three routes. Bakeable items that have long stood
 * still go into the still pool, whose world-space vertices are kept from view to view. Small
 * groups of other bakeable items are baked into the moving pool, which BeginView empties. The rest
 * are drawn as instances, one call for each group of equal key. Draw issues the instanced calls
 * first and flushes the pools last, so the order of the items is not kept.
 */
#include "engine/render/batcher.h"

#include <algorithm>
#include <tuple>

#include <GLES3/gl3.h>
#include <glm/mat3x3.hpp>
#include <glm/mat3x4.hpp>
#include <glm/matrix.hpp>

namespace engine {
namespace {

constexpr int FramesToSettle = 20;
// Seven alike bakeable items join the moving pool; eight get an instanced call of their own.
constexpr std::ptrdiff_t FewestInstances = 8;
/// Things that moved on leave dead vertices in the still pool. At this size it starts afresh with what is in view.
constexpr std::size_t StillPoolLimit = 400'000;

/// As numbered in the vertex shader.
enum Attribute : GLuint { Position, NormalAndPaint, VertexColor, Uv, FirstOfInstance };

// DrawInstances feeds this to the shader as consecutive attributes of four floats, from
// FirstOfInstance on, so every member must fill whole Vec4s and the order must match the shader.
struct Instance {
    glm::mat3x4 placement;  ///< The rows of its matrix.
    Color tint, paint;
    Vec4 emissionAndLit;
};

void PointAtVertices() {
    gl::Point(Position, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, position));
    gl::Point(NormalAndPaint, 4, GL_BYTE, sizeof(Vertex), offsetof(Vertex, normalAndPaint));
    gl::Point(VertexColor, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, color));
}

// A buffer is filled at its first use and afterwards only bound, so later changes to `contents` do
// not reach it through here.
template <class T>
void BindFilled(gl::Buffer& buffer, GLenum target, const std::vector<T>& contents) {
    if (!buffer.Exists()) gl::Upload(buffer, target, std::as_bytes(std::span(contents)), GL_STATIC_DRAW);
    glBindBuffer(target, buffer.Name());
}

// Baked vertices carry no texture or emission, and the pools are drawn with the ordinary winding,
// which a mirrored item would need reversed.
bool CanBake(const DrawItem& item) {
    return !item.look.texture && item.look.emission == Zero && !item.mirrored;
}

/// Items with equal keys can be instances in one call.
auto KeyOf(const DrawItem* item) {
    // Tint, paint and emission are left out because they travel with each instance. CanBake is
    // included so that one item can answer for its whole group.
    return std::tuple(item->mesh, item->look.texture, item->look.tiling.x, item->look.tiling.y, item->mirrored,
                      CanBake(*item));
}

}  // namespace

void Batcher::Pool::Empty() {
    // Shared by all pools, so a number names one filling of one pool, and an item baked into one
    // is not mistaken for part of another.
    static std::uint64_t fillings = 0;
    filling = ++fillings;
    vertices.clear();
    uploaded = capacity = 0;
}

void Batcher::Pool::Bake(DrawItem& item) {
    item.bakedInto = filling;
    item.firstVertex = static_cast<std::uint32_t>(vertices.size());

    const glm::mat3 linear(item.matrix);
    const Vec3 origin(item.matrix[3]);
    // The cross products give the inverse transpose times the determinant, without a division that
    // a flattened matrix would spoil. For a scale of (2, 1, 1) the diagonal is (1, 2, 2): normals
    // lean away from the stretched axis.
    const glm::mat3 forNormals(Cross(linear[1], linear[2]), Cross(linear[2], linear[0]), Cross(linear[0], linear[1]));
    const Color tint = item.look.tint, painted = tint * item.look.paint.WithAlpha(1);

    vertices.insert(vertices.end(), item.mesh->vertices.begin(), item.mesh->vertices.end());
    for (Vertex& vertex : std::span(vertices).subspan(item.firstVertex)) {
        vertex.position = linear * vertex.position + origin;
        const Vec3 normal = forNormals * vertex.Normal();
        const float length = Length(normal);
        // An unlit item is marked by a zero normal, as a baked call has no flag for each item. A
        // normal that was flattened to nothing must not be divided by its length.
        vertex.SetNormal(item.look.unlit || length == 0 ? Zero : normal / length);
        const Color factor = vertex.TakesPaint() ? painted : tint;
        if (factor != White) vertex.SetRgba(vertex.Rgba() * Vec4(factor.r, factor.g, factor.b, factor.a));
    }
}

void Batcher::Pool::Add(DrawItem& item, std::size_t indexCount) {
    // Vertices are baked once in a filling. A later Add of the same item, in another Draw, only
    // appends its indices, moved up by firstVertex: with 100, index 3 becomes 103.
    if (item.bakedInto != filling) Bake(item);
    const std::size_t start = indices.size();
    indices.resize(start + indexCount);
    std::transform(item.mesh->indices.data(), item.mesh->indices.data() + indexCount, indices.data() + start,
                   [first = item.firstVertex](std::uint32_t index) { return first + index; });
}

void Batcher::Pool::UploadNewVertices() {
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer.Name());
    // New storage loses what the old held, so everything is sent again. Taking the vector's spare
    // capacity makes that rare: with 1000 vertices and room for 1500, the next 300 are sent alone.
    if (vertices.size() > capacity) {
        capacity = vertices.capacity();
        uploaded = 0;
        glBufferData(GL_ARRAY_BUFFER, capacity * sizeof(Vertex), nullptr, GL_DYNAMIC_DRAW);
    }
    glBufferSubData(GL_ARRAY_BUFFER, uploaded * sizeof(Vertex), (vertices.size() - uploaded) * sizeof(Vertex),
                    vertices.data() + uploaded);
    uploaded = vertices.size();
}

void Batcher::Pool::Flush() {
    // Bound first, because the attribute pointers and the index buffer are recorded in the bound
    // vertex array.
    glBindVertexArray(layout.Name());
    UploadNewVertices();
    PointAtVertices();
    gl::Upload(indexBuffer, GL_ELEMENT_ARRAY_BUFFER, std::as_bytes(std::span(indices)), GL_STREAM_DRAW);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indices.size()), GL_UNSIGNED_INT, nullptr);
    // The vertices stay, so that later draws in the same filling can use them again.
    indices.clear();
}

void Batcher::BeginView() {
    moving.Empty();
    // Done between draws, when no indices are waiting; emptying the pool during one would leave
    // them pointing at vertices that are gone.
    if (still.Size() > StillPoolLimit) still.Empty();
}

FrameStats Batcher::Draw(std::span<DrawItem* const> items, bool shadowsOnly, const Prepare& prepare) {
    const auto indexCount = [&](const DrawItem* item) {
        // The shadow's indices are the first part of the mesh's index list.
        return shadowsOnly ? item->mesh->shadowIndexCount : item->mesh->indices.size();
    };
    FrameStats stats;
    std::vector<DrawItem*> restless;
    for (DrawItem* item : items) {
        stats.triangles += static_cast<int>(indexCount(item) / 3);
        if (item->unchangedFrames >= FramesToSettle && CanBake(*item)) {
            still.Add(*item, indexCount(item));
        } else {
            restless.push_back(item);
        }
    }

    // Sorting puts items of equal key side by side, so each group below is one unbroken range.
    std::ranges::sort(restless, {}, KeyOf);
    for (auto first = restless.begin(); first != restless.end();) {
        const auto last = std::ranges::upper_bound(first, restless.end(), KeyOf(*first), {}, KeyOf);
        const DrawItem& sample = **first;
        if (last - first < FewestInstances && CanBake(sample)) {
            for (DrawItem* item : std::span(first, last)) moving.Add(*item, indexCount(item));
        } else {
            prepare(sample.look.texture ? Feed::Textured : Feed::Instanced, sample.look);
            DrawInstances({first, last}, indexCount(&sample));
            ++stats.drawCalls;
        }
        first = last;
    }

    for (Pool* pool : {&moving, &still}) {
        if (!pool->HasWork()) continue;
        prepare(Feed::Baked, {});
        pool->Flush();
        ++stats.drawCalls;
    }
    return stats;
}

void Batcher::DrawInstances(std::span<DrawItem* const> alike, std::size_t indexCount) {
    std::vector<Instance> instances;
    for (const DrawItem* item : alike) {
        const DrawItem::Look& look = item->look;
        // glm stores columns, so the transposed matrix holds rows, and mat3x4 keeps the first
        // three. The last row of a placement is constant and is not sent.
        instances.push_back(
            {glm::mat3x4(glm::transpose(item->matrix)), look.tint, look.paint, {look.emission, !look.unlit}});
    }

    const Mesh& mesh = *alike.front()->mesh;
    glBindVertexArray(instanceLayout.Name());
    BindFilled(mesh.indexBuffer, GL_ELEMENT_ARRAY_BUFFER, mesh.indices);
    BindFilled(mesh.vertexBuffer, GL_ARRAY_BUFFER, mesh.vertices);
    PointAtVertices();
    // A pointer refers to the array buffer bound when it is set, so each buffer is bound just
    // before its own pointers.
    BindFilled(mesh.uvBuffer, GL_ARRAY_BUFFER, mesh.uvs);
    gl::Point(Uv, 2, GL_FLOAT, sizeof(Vec2), 0);
    gl::Upload(instanceBuffer, GL_ARRAY_BUFFER, std::as_bytes(std::span(instances)), GL_STREAM_DRAW);
    for (GLuint i = 0; i < sizeof(Instance) / sizeof(Vec4); ++i) {
        gl::Point(FirstOfInstance + i, 4, GL_FLOAT, sizeof(Instance), i * sizeof(Vec4));
        // Advances once for each instance instead of once for each vertex.
        glVertexAttribDivisor(FirstOfInstance + i, 1);
    }

    // Mirroring reverses the winding of the triangles. It is set back afterwards because Flush
    // relies on GL_CW without setting it.
    glFrontFace(alike.front()->mirrored ? GL_CCW : GL_CW);
    glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT, nullptr,
                            static_cast<GLsizei>(instances.size()));
    glFrontFace(GL_CW);
}

}  // namespace engine
