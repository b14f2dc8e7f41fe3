#pragma once

/// The clocks, in seconds. They stand still within a frame. Game time follows the time scale; real time does not.
namespace engine::Time {

double Now();
double RealNow();
/// The length of this frame in game time; inside a physics step, the step's length.
float Delta();
float RealDelta();
long FrameCount();

float Scale();
void SetScale(float scale);
float PhysicsStep();
void SetPhysicsStep(float seconds);
/// How far this frame lies between the last physics step and the next, in [0, 1].
float PhysicsBlend();

/// For the frame loop. A long stall is capped, not caught up.
void BeginFrame(double realSeconds);
/// For the frame loop: enters the next physics step if one is due, else leaves the last one.
bool NextPhysicsStep();

}  // namespace engine::Time
