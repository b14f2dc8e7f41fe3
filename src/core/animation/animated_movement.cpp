/*
 * Moves an object from waypoint to waypoint, one leg at a time. Starting sets the target to the
 * first waypoint and at once asks `SetNextWaypoint` for the one after it. Each update then turns
 * and moves the object, and on arrival `SetNextWaypoint` records where the new leg starts, reports
 * the waypoint and picks the next by the loop mode. A leg ends by the clock in the timed modes and
 * by distance in speed mode. `toWaypointIndex` is the target during a leg and the waypoint just
 * reached while the next is chosen.
 */
#include "core/animation/animated_movement.h"

#include "core/helpers/collection_ext.h"
#include "core/helpers/vector_ext.h"
#include "engine/data/type.h"
#include "engine/platform/log.h"

using engine::Vec3;

namespace {

using DurationMode = AnimatedMovementPlaybackModule::AnimationDurationMode;

// Squared to spare a root: the object has arrived within 0.1 units.
constexpr float ArrivalDistanceSquared = 0.01f;
constexpr float SmoothTimePerSpeed = 0.2f;
constexpr float ShortestSmoothTime = 0.15f;
constexpr float LongestSmoothTime = 0.2f;

}  // namespace

void AnimatedMovementPlaybackModule::Describe(engine::Type<AnimatedMovementPlaybackModule>& type) {
    using Module = AnimatedMovementPlaybackModule;
    type.Field("duration", &Module::duration)
        .Field("durationMode", &Module::durationMode)
        .Field("smoothMode", &Module::smoothMode)
        .Field("loopMode", &Module::loopMode)
        .Field("resetPositionOnPlay", &Module::resetPositionOnPlay)
        .Field("delayBeforeStart", &Module::delayBeforeStart)
        .Field("delayBeforeNextWaypoint", &Module::delayBeforeNextWaypoint);
}

void AnimatedMovementCallbackModule::Describe(engine::Type<AnimatedMovementCallbackModule>& type) {
    using Module = AnimatedMovementCallbackModule;
    type.Base<PlaybackCallbackModule>()
        .Field("onFirstMovementStarted", &Module::onFirstMovementStarted)
        .Field("onMovementStarted", &Module::onMovementStarted)
        .Field("onWaypointReached", &Module::onWaypointReached);
}

void AnimatedMovement::Describe(engine::Type<AnimatedMovement>& type) {
    type.Base<PlaybackAnimator>()
        .Field("waypoints", &AnimatedMovement::waypoints)
        .Field("followWaypointRotation", &AnimatedMovement::followWaypointRotation)
        .Field("firstPointIsSpecial", &AnimatedMovement::firstPointIsSpecial)
        .Field("playbackModule", &AnimatedMovement::playbackModule)
        .Field("callbackModule", &AnimatedMovement::callbackModule)
        .Field("lookAtWaypoints", &AnimatedMovement::lookAtWaypoints)
        .Field("lookSpeed", &AnimatedMovement::lookSpeed);
}

void AnimatedMovement::StartPlayback() {
    if (StopIfWaypointIsGone()) return;
    isGoingForward = true;
    toWaypointIndex = 0;
    if (playbackModule.resetPositionOnPlay) AnimateTransform().SetPosition(waypoints.front()->Position());
    // The target is still 0 here, so this call moves it on to 1 and the first leg runs between
    // those two.
    SetNextWaypoint(true);
}

void AnimatedMovement::UpdatePlayback(float deltaTime) {
    if (StopIfWaypointIsGone()) return;
    IncreaseTime(deltaTime);
    // Comes before the rest check, so the object goes on turning while its movement is held back.
    if (lookAtWaypoints) LookAtWaypoint(deltaTime);
    if (!WaitOutRest(deltaTime, callbackModule.onFirstMovementStarted, callbackModule.onMovementStarted)) return;
    if (UpdateMovement(deltaTime)) SetNextWaypoint(false);
}

// One missing waypoint stops the whole playback, not just the leg that leads to it. True tells the
// caller to leave before it dereferences any.
bool AnimatedMovement::StopIfWaypointIsGone() {
    if (std::ranges::all_of(waypoints, [](const auto& waypoint) { return static_cast<bool>(waypoint); })) return false;
    engine::Log::Error("{} stops moving: one of its waypoints is gone", Object().Path());
    Stop();
    return true;
}

void AnimatedMovement::IncreaseTime(float deltaTime) {
    // In speed mode arrival is judged by distance, so the clock isn't needed.
    if (playbackModule.durationMode == DurationMode::Speed) return;
    float segmentTime = playbackModule.duration;
    // The full time is split by the number of waypoints: 12 seconds over 4 give 3 for each leg.
    if (playbackModule.durationMode == DurationMode::TimeForFull) segmentTime /= static_cast<float>(waypoints.size());
    if (segmentTime > 0) legClock += deltaTime / segmentTime;
}

void AnimatedMovement::LookAtWaypoint(float deltaTime) {
    const Vec3 away = AnimateTransform().Position() - waypoints[toWaypointIndex]->Position();
    // On top of the waypoint there is no direction to turn to, so the rotation stays.
    if (engine::Approximately(away, engine::Zero)) return;

    const Vec3 forward = Object().Forward();
    // The turn is capped for each update: at a look speed of 90, a step of 0.1 seconds turns at
    // most 9 degrees.
    const engine::Quat turn = engine::RotateTowards(engine::NoRotation, engine::FromToRotation(forward, away),
                                                    engine::Degrees(lookSpeed * deltaTime));
    AnimateTransform().SetRotation(engine::LookRotation(turn * forward));
}

bool AnimatedMovement::UpdateMovement(float deltaTime) {
    const engine::SceneObject& waypoint = *waypoints[toWaypointIndex];
    // Read anew at each update, so a waypoint that moves is still followed.
    const Vec3 target = waypoint.Position();
    if (followWaypointRotation && !lookAtWaypoints) FollowRotation(waypoint);

    engine::SceneObject& moved = AnimateTransform();
    if (playbackModule.durationMode == DurationMode::Speed) {
        moved.SetPosition(StepAtSpeed(moved.Position(), target, deltaTime));
        return engine::LengthSquared(target - moved.Position()) <= ArrivalDistanceSquared;
    }
    moved.SetPosition(engine::Lerp(moveFromPoint, target, Smoothed(legClock, playbackModule.smoothMode)));
    return legClock >= 1;
}

Vec3 AnimatedMovement::StepAtSpeed(Vec3 from, Vec3 to, float deltaTime) {
    // In speed mode `duration` holds units per second, and a negative one counts as 0.
    const float speed = std::max(playbackModule.duration, 0.f);
    if (playbackModule.smoothMode == AnimationSmoothMode::Disabled)
        return engine::MoveTowards(from, to, speed * deltaTime);
    if (engine::Time::Delta() <= 0) return from;

    // The spring is never stretched further than gives the top speed.
    const float smoothTime = std::clamp(speed * SmoothTimePerSpeed, ShortestSmoothTime, LongestSmoothTime);
    // At speed 2 the smooth time is capped at 0.2, so the anchor is at most 0.4 ahead, and 0.4
    // over 0.2 seconds gives back the speed of 2. Near the target the anchor is the target itself,
    // which slows the object down.
    const Vec3 anchor = engine::MoveTowards(from, to, speed * smoothTime);
    return engine::SmoothDamp(from, anchor, movementVelocity, smoothTime, engine::Time::Delta());
}

void AnimatedMovement::FollowRotation(const engine::SceneObject& waypoint) {
    engine::SceneObject& moved = AnimateTransform();
    // A leg without length has no fraction to measure, so 1 takes the waypoint's rotation at once.
    const bool hasLength = !engine::Approximately(moveFromPoint, waypoint.Position());
    // Measured by the distance covered and not by the clock, so it works in speed mode too.
    const float along = hasLength ? VectorExt::InverseLerp(moveFromPoint, waypoint.Position(), moved.Position()) : 1;
    moved.SetRotation(
        engine::Lerp(startPointRotation, waypoint.Rotation(), Smoothed(along, playbackModule.smoothMode)));
}

void AnimatedMovement::StartSegmentFrom(const engine::SceneObject& origin) {
    moveFromPoint = origin.Position();
    startPointRotation = origin.Rotation();
}

void AnimatedMovement::SetNextWaypoint(bool justStarted) {
    BeginLeg(justStarted ? playbackModule.delayBeforeStart : playbackModule.delayBeforeNextWaypoint);
    // With the reset option the leg starts exactly at the waypoint just reached. Otherwise it
    // starts where the object is, so it doesn't jump.
    StartSegmentFrom(playbackModule.resetPositionOnPlay ? *waypoints[toWaypointIndex] : AnimateTransform());
    // Raised before the possible stop below, so the last waypoint of a path is reported as well.
    if (!justStarted) callbackModule.onWaypointReached.Raise();

    // Must be read before `toWaypointIndex` takes its new value.
    const bool wasAtEnd = toWaypointIndex == CollectionExt::Count(waypoints) - 1;
    const int next = NextWaypointIndex();
    // Also ends a loop that has nowhere to go: with a single waypoint, `Teleport` gives 1 and
    // `BackAndForth` gives -1.
    if (!CollectionExt::HasIndex(waypoints, next)) return Stop();

    toWaypointIndex = next;
    // With four waypoints, the end at 3 gives 1 as the next, so the object jumps to 0 and moves
    // from there to 1. If the first point is special, it jumps to 1 and moves to 2.
    if (wasAtEnd && playbackModule.loopMode == AnimationLoopMode::Teleport) {
        const engine::SceneObject& loopStart = *waypoints[next - 1];
        AnimateTransform().SetPose(loopStart.Position(), loopStart.Rotation());
        StartSegmentFrom(loopStart);
    }
}

// May flip the direction, so call it just once for each arrival. Back and forth over three
// waypoints visits 0, 1, 2, 1, 0, 1; with a special first point it turns at 1 instead and doesn't
// return to 0.
int AnimatedMovement::NextWaypointIndex() {
    const int first = firstPointIsSpecial ? 1 : 0;
    if (!isGoingForward) {
        isGoingForward = toWaypointIndex <= first;
        return toWaypointIndex + (isGoingForward ? 1 : -1);
    }
    if (toWaypointIndex < CollectionExt::Count(waypoints) - 1) return toWaypointIndex + 1;

    switch (playbackModule.loopMode) {
        // The way back is an ordinary leg from the last waypoint, not a jump.
        case AnimationLoopMode::ClosePath: return first;
        case AnimationLoopMode::Teleport: return first + 1;
        case AnimationLoopMode::BackAndForth: isGoingForward = false; return toWaypointIndex - 1;
        case AnimationLoopMode::Disabled: break;
    }
    // Never a valid index, so the caller stops the playback.
    return -1;
}
