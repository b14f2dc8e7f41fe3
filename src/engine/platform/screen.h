#pragma once
#include "engine/math/vector.h"

/// The surface that the game is shown on, whether or not there is a window.
namespace engine::Screen {

/// Pixels.
int Width();
int Height();
Vec2 Size();
/// For the window and the driver.
void Resize(int width, int height);

/// The frames a second that the window paces itself to, and at which the driver's clock runs.
int TargetFrameRate();
void SetTargetFrameRate(int framesPerSecond);
bool VerticalSync();
void SetVerticalSync(bool on);

}  // namespace engine::Screen
