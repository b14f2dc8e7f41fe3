/*
 * Holds the quality level and render scale of the current run. The setters clamp what they are
 * given, so Current can index the table without a check.
 */
#include "engine/render/quality.h"

#include <algorithm>
#include <array>

#include "engine/scene/per_run.h"

namespace engine::Quality {
namespace {

// Indexed by level, so the rows must run from cheapest to dearest.
constexpr std::array<Settings, LevelCount> Levels{{
    {.shadowMapSize = 768, .shadowTaps = 1, .smoothEdges = false},
    {.shadowMapSize = 1024, .shadowTaps = 1, .smoothEdges = true},
    {.shadowMapSize = 1024, .shadowTaps = 4, .smoothEdges = true},
}};

struct Choice {
    int level = LevelCount - 1;
    float renderScale = 1;
};
PerRun<Choice> choice;

}  // namespace

int Level() {
    return choice->level;
}

void SetLevel(int level) {
    choice->level = std::clamp(level, 0, LevelCount - 1);
}

float RenderScale() {
    return choice->renderScale;
}

void SetRenderScale(float scale) {
    // Keeps the scale above 0: asking for 0 gives 0.1.
    constexpr float Least = 0.1f;
    choice->renderScale = std::clamp(scale, Least, 1.f);
}

Settings Current() {
    return Levels[choice->level];
}

}  // namespace engine::Quality
