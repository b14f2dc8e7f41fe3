/*
 * Keeps the surface's size and pacing in one per-run record. The setters only store values; the
 * window writes the size here and looks up the rate and vertical sync when it needs them.
 */
#include "engine/platform/screen.h"

#include <algorithm>

#include "engine/scene/per_run.h"

namespace engine::Screen {
namespace {

struct Settings {
    int width = 540;
    int height = 960;
    int targetFrameRate = 60;
    bool verticalSync = false;
};

PerRun<Settings> settings;

}  // namespace

int Width() {
    return settings->width;
}
int Height() {
    return settings->height;
}
Vec2 Size() {
    return {Width(), Height()};
}

void Resize(int width, int height) {
    // At least one pixel a side, so that a division by the size stays finite.
    settings->width = std::max(width, 1);
    settings->height = std::max(height, 1);
}

int TargetFrameRate() {
    return settings->targetFrameRate;
}
void SetTargetFrameRate(int framesPerSecond) {
    settings->targetFrameRate = std::max(framesPerSecond, 1);
}
bool VerticalSync() {
    return settings->verticalSync;
}
void SetVerticalSync(bool on) {
    settings->verticalSync = on;
}

}  // namespace engine::Screen
