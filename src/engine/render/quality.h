#pragma once

/// How much the renderer spends on a frame. It never multisamples, and the interface is always drawn at full size.
namespace engine::Quality {

inline constexpr int LevelCount = 3;

/// 0 is the cheapest. A run starts at the highest.
int Level();
/// Clamped to the levels there are.
void SetLevel(int level);

/// The size at which the world is drawn, as a fraction of the screen's on each side (rounded up).
float RenderScale();
void SetRenderScale(float scale);

struct Settings {
    int shadowMapSize;  ///< Texels along its longer side.
    int shadowTaps;
    bool smoothEdges;
};
Settings Current();

}  // namespace engine::Quality
