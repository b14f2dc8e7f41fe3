/*
 * Renders one camera's view in a fixed order of passes. Gather collects draw items from the
 * renderers and sorts the visible ones into opaque, glass and faded lists; the shadow map is drawn
 * next, as the colour passes read it. DrawMeshes hands a list to the batcher, which calls back
 * into Prepare for the shader program and its uniforms. Blending, depth writes and culling are GL
 * state that carries over from pass to pass, so moving a pass means checking what it inherits.
 */
#include "engine/render/view_renderer.h"

#include <GLES3/gl3.h>
#include <fmt/core.h>
#include <glm/matrix.hpp>

#include "engine/render/camera.h"
#include "engine/render/quality.h"
#include "engine/render/renderer.h"
#include "engine/render/shaders.h"
#include "engine/render/texture.h"

namespace engine {
namespace {

constexpr GLint ShadowUnit = 1;
/// In texels of the shadow map: how far a point is lifted off its surface before the look-up, so that it does not shade
/// itself, and how far the taps lie from it.
constexpr float ShadowLift = 1.3f;
constexpr float ShadowBlur = 0.6f;

class Frustum {
public:
    explicit Frustum(const Mat4& viewProjection) {
        const Mat4 rows = glm::transpose(viewProjection);
        // Each plane is the last row of the matrix minus or plus the x, y or z row, which is the
        // clip test w - x >= 0, w + x >= 0 and so on.
        for (int i = 0; i < 6; ++i) planes[i] = rows[3] + rows[i / 2] * (i % 2 ? 1.f : -1.f);
    }

    bool Touches(const Bounds& bounds) const {
        return std::ranges::all_of(planes, [&](Vec4 plane) {
            // Adds the box's reach towards the plane to the distance of its centre. Only the sign
            // matters, so the planes need no normalizing. A box near a corner of the frustum may
            // pass though it lies outside.
            return Dot(plane, bounds.center) + Dot(glm::abs(plane), bounds.Extents()) + plane.w >= 0;
        });
    }

private:
    std::array<Vec4, 6> planes;
};

void SetUniform(gl::Program& program, const char* name, const Mat4& value) {
    glUniformMatrix4fv(program.Uniform(name), 1, GL_FALSE, &value[0].x);
}

void SetUniform(gl::Program& program, const char* name, Color value) {
    glUniform3f(program.Uniform(name), value.r, value.g, value.b);
}

void SetOpaque(bool opaque) {
    (opaque ? glDisable : glEnable)(GL_BLEND);
    glDepthMask(opaque);
}

}  // namespace

ViewRenderer::ViewRenderer() : effectProgram(shaders::EffectVertex, shaders::EffectFragment) {}

FrameStats ViewRenderer::Draw(const Camera& camera, const std::function<void()>& bindTarget,
                              const std::function<void()>& afterOpaque) {
    Gather(camera);
    batcher.BeginView();
    glEnable(GL_DEPTH_TEST);
    // Equality must pass: the colour pass of faded objects redraws the very depths that their
    // depth pass has just written.
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    glFrontFace(GL_CW);
    // The previous view ended with depth writes off, and glClear leaves the depth buffer alone
    // while they are.
    SetOpaque(true);
    DrawShadows(camera);

    // Reset after the shadows, so the figures returned leave them out.
    stats = {};
    bindTarget();
    const Color background = camera.Background().WithAlpha(1) * camera.Background().a;
    glClearColor(background.r, background.g, background.b, background.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    DrawMeshes(opaque, Output::Color);

    SetOpaque(false);
    if (afterOpaque) {
        // The callback runs with culling and depth writes off and blending on; culling is needed
        // again for the glass.
        glDisable(GL_CULL_FACE);
        afterOpaque();
        glEnable(GL_CULL_FACE);
    }
    DrawMeshes(glass, Output::Color);

    // A faded object lays down its depth first, so that only its nearest surface shows and not its insides.
    glDepthMask(true);
    glColorMask(false, false, false, false);
    DrawMeshes(faded, Output::Depth);
    glColorMask(true, true, true, true);
    glDepthMask(false);
    DrawMeshes(faded, Output::Color);

    glDisable(GL_CULL_FACE);
    DrawEffects();
    glDisable(GL_DEPTH_TEST);
    return stats;
}

void ViewRenderer::Gather(const Camera& camera) {
    viewProjection = camera.ViewProjection();
    forward = camera.Object().Forward();
    light = Lighting::Current();

    list.items.clear();
    list.effects.Begin(camera.Object().Right(), camera.Object().Up());
    for (Renderer* renderer : Renderer::All()) {
        if (camera.Layers().Contains(renderer->Object().GetLayer())) renderer->AddTo(list);
    }

    for (auto* items : {&opaque, &glass, &faded}) items->clear();
    const Frustum frustum(viewProjection);
    for (DrawItem* item : list.items) {
        if (!frustum.Touches(item->bounds)) continue;
        const bool seeThrough = item->mesh->translucent || item->look.transparent;
        (seeThrough ? glass : item->look.tint.a < 1 ? faded : opaque).push_back(item);
    }
    // Floors come last, when the depth test can spare the pixels that are covered.
    std::ranges::sort(opaque, std::greater(), [](const DrawItem* item) { return item->bounds.Max().y; });
    // Farthest along the view first, as blending needs what lies behind to be drawn already.
    std::ranges::sort(glass, std::greater(), [&](const DrawItem* item) { return Dot(item->bounds.center, forward); });
}

void ViewRenderer::DrawShadows(const Camera& camera) {
    // The map is aimed by the opaque items in view, and must be aimed before its matrix is read
    // for the frustum below.
    shadowMap.Aim(camera, opaque, light.ToSun(), Quality::Current().shadowMapSize);
    const Frustum frustum(shadowMap.ViewProjection());
    std::vector<DrawItem*> casters;
    // Picks from all gathered items, not just the visible ones, since something outside the view
    // can throw its shadow into it.
    std::ranges::copy_if(list.items, std::back_inserter(casters), [&](const DrawItem* item) {
        return item->castsShadow && item->mesh->shadowIndexCount > 0 && !item->look.transparent &&
               frustum.Touches(item->bounds);
    });

    shadowMap.BindAsTarget();
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Pushes depths back in proportion to the slope, against surfaces shading themselves; a face
    // square to the light gets no push.
    glPolygonOffset(1, 0);
    DrawMeshes(casters, Output::Shadow);
    glDisable(GL_POLYGON_OFFSET_FILL);

    glActiveTexture(GL_TEXTURE0 + ShadowUnit);
    glBindTexture(GL_TEXTURE_2D, shadowMap.GlName());
    // Back to unit 0, so that later texture binds do not replace the shadow map.
    glActiveTexture(GL_TEXTURE0);
}

void ViewRenderer::DrawMeshes(std::span<DrawItem* const> items, Output output) {
    const FrameStats drawn = batcher.Draw(items, output == Output::Shadow,
                                          [&](Feed feed, const DrawItem::Look& look) { Prepare(feed, look, output); });
    stats.drawCalls += drawn.drawCalls;
    stats.triangles += drawn.triangles;
}

void ViewRenderer::Prepare(Feed feed, const DrawItem::Look& look, Output output) {
    const bool colored = output == Output::Color;
    const bool textured = colored && feed == Feed::Textured;
    // The text is both the shader's preamble and the key of its program, so a change of shadowTaps
    // builds a new one. Shadow and depth passes share programs and differ in the matrix set below.
    const std::string defines =
        fmt::format("#define SHADOW_TAPS {}\n{}{}{}", Quality::Current().shadowTaps,
                    feed == Feed::Baked ? "" : "#define INSTANCED\n", textured ? "#define TEXTURED\n" : "",
                    colored ? "" : "#define DEPTH_ONLY\n");
    gl::Program& program = meshPrograms
                               .try_emplace(defines, shaders::MeshVertex,
                                            colored ? shaders::MeshFragment : shaders::DepthFragment, defines)
                               .first->second;

    program.Use();
    SetUniform(program, "viewProjection", output == Output::Shadow ? shadowMap.ViewProjection() : viewProjection);
    if (colored) SetLight(program);
    if (textured) {
        // GlName may bind another texture, but as an argument it is evaluated before this bind.
        glBindTexture(GL_TEXTURE_2D, look.texture->GlName());
        glUniform2f(program.Uniform("tiling"), look.tiling.x, look.tiling.y);
    }
}

void ViewRenderer::SetLight(gl::Program& program) {
    const Vec3 toSun = light.ToSun();
    // Halfway between the directions to the sun and back along the view, taken once for the whole
    // view.
    const Vec3 sheen = Normalized(toSun - forward);
    // Turns texels into a fraction of the map: 0.6 of a texel on a map 1000 wide is 0.0006.
    const Vec2 blur = ShadowBlur / shadowMap.Texels();
    SetUniform(program, "sunColor", light.sun);
    SetUniform(program, "skyColor", light.sky);
    SetUniform(program, "groundColor", light.ground);
    SetUniform(program, "toShadowMap", shadowMap.Lookup());
    // The lift travels in the fourth component, as a length: texels 0.05 long give 0.065.
    glUniform4f(program.Uniform("toSunAndLift"), toSun.x, toSun.y, toSun.z, ShadowLift * shadowMap.TexelLength());
    glUniform3f(program.Uniform("sheenDirection"), sheen.x, sheen.y, sheen.z);
    glUniform2f(program.Uniform("shadowBlur"), blur.x, blur.y);
    glUniform1i(program.Uniform("shadowMap"), ShadowUnit);
}

void ViewRenderer::DrawEffects() {
    using Corner = EffectBuffer::Vertex;
    effectProgram.Use();
    SetUniform(effectProgram, "viewProjection", viewProjection);
    glBindVertexArray(effectLayout.Name());
    for (const auto& [texture, corners] : list.effects.Batches()) {
        // A batch without a texture of its own uses the shared shape sheet.
        glBindTexture(GL_TEXTURE_2D, (texture ? *texture : EffectBuffer::ShapeSheet()).GlName());
        gl::Upload(effectBuffer, GL_ARRAY_BUFFER, std::as_bytes(std::span(corners)), GL_STREAM_DRAW);
        gl::Point(0, 3, GL_FLOAT, sizeof(Corner), offsetof(Corner, position));
        gl::Point(1, 2, GL_FLOAT, sizeof(Corner), offsetof(Corner, uv));
        gl::Point(2, 4, GL_FLOAT, sizeof(Corner), offsetof(Corner, color));
        // Corners come unindexed, three to a triangle, so a batch of 6 counts as 2 triangles.
        glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(corners.size()));
        ++stats.drawCalls;
        stats.triangles += static_cast<int>(corners.size() / 3);
    }
}

}  // namespace engine
