/*
 * Advances real time and game time, and deals game time out to physics in fixed steps. The
 * functions share one set of clocks: BeginFrame adds a frame to it, then NextPhysicsStep is called
 * until it returns false, which also switches Delta back to the frame's length.
 */
#include "engine/scene/time.h"

#include <algorithm>

#include "engine/scene/per_run.h"

namespace engine::Time {
namespace {

constexpr double LongestFrame = 0.1;
constexpr float ShortestStep = 0.001f;
/// A step as long as the frame must come exactly once a frame, whichever way their lengths were rounded.
constexpr double StepTolerance = 1e-6;

struct Clocks {
    double now = 0;
    double realNow = 0;
    float delta = 0;
    float realDelta = 0;
    long frameCount = 0;
    float scale = 1;
    float physicsStep = 1.f / 60;
    double unstepped = 0;  ///< Game time that physics has not yet simulated.
    bool inPhysicsStep = false;
};

PerRun<Clocks> clocks;

}  // namespace

double Now() {
    return clocks->now;
}
double RealNow() {
    return clocks->realNow;
}
float Delta() {
    return clocks->inPhysicsStep ? clocks->physicsStep : clocks->delta;
}
float RealDelta() {
    return clocks->realDelta;
}
long FrameCount() {
    return clocks->frameCount;
}

float Scale() {
    return clocks->scale;
}
void SetScale(float scale) {
    clocks->scale = std::max(scale, 0.f);
}
float PhysicsStep() {
    return clocks->physicsStep;
}
void SetPhysicsStep(float seconds) {
    // With a step of 0, NextPhysicsStep would never return false.
    clocks->physicsStep = std::max(seconds, ShortestStep);
}
float PhysicsBlend() {
    return std::min(static_cast<float>(clocks->unstepped) / clocks->physicsStep, 1.f);
}

void BeginFrame(double realSeconds) {
    Clocks& time = *clocks;
    // A stall of 2 seconds at a scale of 0.5 adds 2 to realNow, but only 0.05 to game time and to
    // what physics has to catch up on.
    const double capped = std::clamp(realSeconds, 0.0, LongestFrame);
    const double scaled = capped * time.scale;
    time.realNow += std::max(realSeconds, 0.0);
    time.realDelta = static_cast<float>(capped);
    time.now += scaled;
    time.delta = static_cast<float>(scaled);
    time.unstepped += scaled;
    ++time.frameCount;
}

bool NextPhysicsStep() {
    Clocks& time = *clocks;
    // A frame of 0.05 holds three steps of 1/60, though rounding can leave the third slightly
    // short. The tolerance lets it through, and the remainder is then kept from falling below 0.
    time.inPhysicsStep = time.unstepped >= time.physicsStep - StepTolerance;
    if (time.inPhysicsStep) time.unstepped = std::max(time.unstepped - time.physicsStep, 0.0);
    return time.inPhysicsStep;
}

}  // namespace engine::Time
