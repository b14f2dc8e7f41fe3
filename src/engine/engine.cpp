/*
 * Drives one run of the engine, from registering types to unloading scenes. A frame begins with
 * time, input and scene requests, steps physics as often as the clock asks, which may be not at
 * all, and then goes through hooks, routines, tweens and animation. Late hooks follow physics
 * interpolation, so they see what the frame has moved.
 */
#include "engine/engine.h"

#include "engine/audio/audio.h"
#include "engine/data/content.h"
#include "engine/motion/animator.h"
#include "engine/motion/tween.h"
#include "engine/physics/physics.h"
#include "engine/platform/input.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/routines.h"
#include "engine/scene/scenes.h"
#include "engine/types.h"
#include "engine/widgets/pointer.h"

namespace engine {

Engine::Engine(std::filesystem::path contentFolder) {
    RegisterEngineTypes(TypeRegistry::Shared());
    Content::SetFolder(std::move(contentFolder));
}

Engine::~Engine() {
    Scenes::UnloadEverything();
    EndRun();
}

void Engine::Frame(double realSeconds, const std::function<void()>& draw) {
    Time::BeginFrame(realSeconds);
    Input::BeginFrame();
    Scenes::CarryOutRequests();
    Pointer::Update();

    while (Time::NextPhysicsStep()) StepPhysics();

    Lifecycle::RunFrameHooks();
    Routines::ResumeForFrame();
    Tweens::Update();
    Animator::UpdateAll();
    Physics::Interpolate(Time::PhysicsBlend());
    Lifecycle::RunLateFrameHooks();
    Audio::Update();

    // Without `draw` the posing is skipped too, but the end-of-frame work still runs.
    if (draw) {
        Animator::PoseAll();
        draw();
    }

    Routines::ResumeForEndOfFrame();
    Lifecycle::EndFrame();
}

void Engine::StepPhysics() {
    Lifecycle::RunPhysicsStepHooks();
    Physics::Step(Time::Delta());
    Routines::ResumeForPhysicsStep();
}

void Engine::SetPaused(bool nowPaused) {
    // The new state is stored before the broadcast, so a hook that asks `IsPaused` gets the new
    // answer. Setting the same state again tells nobody.
    if (std::exchange(paused, nowPaused) != nowPaused) Lifecycle::Broadcast("OnPause", &Hooks::OnPause, nowPaused);
}

void Engine::SetFocused(bool nowFocused) {
    if (std::exchange(focused, nowFocused) != nowFocused) Lifecycle::Broadcast("OnFocus", &Hooks::OnFocus, nowFocused);
}

}  // namespace engine
