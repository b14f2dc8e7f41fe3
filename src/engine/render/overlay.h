#pragma once
#include "engine/math/vector.h"

namespace engine {

class Camera;

/// Of the main view and the interface; shadows and other cameras are not counted.
struct FrameStats {
    int drawCalls = 0;
    int triangles = 0;
};

/// What draws the interface. At each call the target and viewport are set, blending is premultiplied, faces are not
/// culled, depth is not written and texture unit 0 is active. Leave those so; programs, vertex arrays, buffers and the
/// texture of unit 0 may be left as they fall.
class Overlay {
public:
    virtual ~Overlay() = default;

    /// Inside the main camera's picture, after what is opaque, with the depth test on: for what lies on the floor.
    virtual void DrawInScene(const Camera& camera, Vec2 targetSize, FrameStats& stats) = 0;
    /// Over the finished picture, at the screen's own size, with no depth test. `camera` is null when there is none.
    virtual void DrawOnTop(const Camera* camera, Vec2 targetSize, FrameStats& stats) = 0;
};

}  // namespace engine
