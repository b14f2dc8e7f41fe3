#pragma once
#include <functional>
#include <map>

#include "engine/render/batcher.h"
#include "engine/render/lighting.h"
#include "engine/render/shadow_map.h"

namespace engine {

class Camera;

/// Draws what one camera sees: shadows, then what is opaque, glass, faded objects and effects.
class ViewRenderer {
public:
    ViewRenderer();

    /// `bindTarget` binds the framebuffer and sets the viewport. `afterOpaque` may be empty.
    FrameStats Draw(const Camera& camera, const std::function<void()>& bindTarget,
                    const std::function<void()>& afterOpaque);

private:
    enum class Output { Shadow, Depth, Color };

    void Gather(const Camera& camera);
    void DrawShadows(const Camera& camera);
    void DrawMeshes(std::span<DrawItem* const> items, Output output);
    void DrawEffects();
    void Prepare(Feed feed, const DrawItem::Look& look, Output output);
    void SetLight(gl::Program& program);

    Batcher batcher;
    ShadowMap shadowMap;
    std::map<std::string, gl::Program> meshPrograms;  ///< By their defines.
    gl::Program effectProgram;
    gl::VertexArray effectLayout;
    gl::Buffer effectBuffer;

    // Of the view being drawn.
    DrawList list;
    std::vector<DrawItem*> opaque, glass, faded;
    Mat4 viewProjection{1};
    Vec3 forward;
    Light light;
    FrameStats stats;
};

}  // namespace engine
