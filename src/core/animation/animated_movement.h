#pragma once
#include <vector>

#include "core/animation/playback_animator.h"

/// What follows the last waypoint.
enum class AnimationLoopMode { Disabled, ClosePath, BackAndForth, Teleport };

struct AnimatedMovementPlaybackModule {
    /// What `duration` is.
    enum class AnimationDurationMode {
        TimeForFull,     ///< Seconds, of which each segment takes one waypoint's share.
        TimeForSegment,  ///< Seconds.
        Speed,           ///< Units a second.
    };

    static void Describe(engine::Type<AnimatedMovementPlaybackModule>& type);

    float duration = 1;
    AnimationDurationMode durationMode = AnimationDurationMode::TimeForFull;
    AnimationSmoothMode smoothMode = AnimationSmoothMode::Basic;
    AnimationLoopMode loopMode = AnimationLoopMode::Disabled;
    /// Otherwise each segment starts from wherever the object is, and the first waypoint is skipped.
    bool resetPositionOnPlay = true;
    RandomDelay delayBeforeStart;
    RandomDelay delayBeforeNextWaypoint;
};

struct AnimatedMovementCallbackModule : PlaybackCallbackModule {
    static void Describe(engine::Type<AnimatedMovementCallbackModule>& type);

    engine::Event<> onFirstMovementStarted;
    engine::Event<> onMovementStarted;
    engine::Event<> onWaypointReached;
};

/// Moves an object along waypoints, which may themselves move. It stops when there are too few for its kind of loop.
class AnimatedMovement : public PlaybackAnimator {
public:
    static void Describe(engine::Type<AnimatedMovement>& type);

    AnimatedMovementCallbackModule& CallbackModule() { return callbackModule; }

private:
    bool CanPlay() const override { return !waypoints.empty(); }
    void StartPlayback() override;
    void UpdatePlayback(float deltaTime) override;
    const PlaybackCallbackModule& Callbacks() const override { return callbackModule; }

    bool StopIfWaypointIsGone();
    void IncreaseTime(float deltaTime);
    void LookAtWaypoint(float deltaTime);
    /// Returns whether the waypoint has been reached.
    bool UpdateMovement(float deltaTime);
    engine::Vec3 StepAtSpeed(engine::Vec3 from, engine::Vec3 to, float deltaTime);
    void FollowRotation(const engine::SceneObject& waypoint);
    void StartSegmentFrom(const engine::SceneObject& origin);
    void SetNextWaypoint(bool justStarted);
    /// Outside the list when there is nowhere to go.
    int NextWaypointIndex();

    std::vector<engine::Ref<engine::SceneObject>> waypoints;
    bool followWaypointRotation = false;
    bool firstPointIsSpecial = false;  ///< It is only the way in: loops go back to the second.
    AnimatedMovementPlaybackModule playbackModule;
    AnimatedMovementCallbackModule callbackModule;
    bool lookAtWaypoints = false;  ///< Turns the object's *back* to the waypoint. Wins over `followWaypointRotation`.
    float lookSpeed = 5;           ///< Radians a second.

    bool isGoingForward = true;
    int toWaypointIndex = 0;
    engine::Vec3 moveFromPoint;
    engine::Quat startPointRotation = engine::NoRotation;
    engine::Vec3 movementVelocity;
};
