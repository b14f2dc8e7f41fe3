#pragma once
#include "core/animation/playback_animator.h"

enum class AnimationRotationMode { Constant, ToSingle, ToLooped, ToAndBackSingle, ToAndBackLooped };

/// Angles are Euler degrees.
struct AnimatedRotationPlaybackModule {
    /// What `duration` is: seconds a turn, or degrees a second.
    enum class AnimationDurationMode { TimeToTarget, Speed };
    enum class Space { World, Local };

    static void Describe(engine::Type<AnimatedRotationPlaybackModule>& type);

    float duration = 1;
    AnimationDurationMode durationMode = AnimationDurationMode::TimeToTarget;
    AnimationSmoothMode smoothMode = AnimationSmoothMode::Basic;
    AnimationRotationMode rotationMode = AnimationRotationMode::ToAndBackLooped;
    Space space = Space::Local;
    bool resetRotationOnPlay = true;
    engine::Vec3 constantRotationAngle{0, 10, 0};  ///< A second, about the object's own axes.
    engine::Vec3 maxConstantRotationAngle{0, 15, 0};
    bool useMaxConstantRotationAngleForRange = false;  ///< Each playback draws its rate between the two above.
    engine::Vec3 fromRotationAngle;
    engine::Vec3 toRotationAngle{0, 90, 0};
    RandomDelay delayBeforeStart;
    RandomDelay delayBeforeRotation;
};

struct AnimatedRotationCallbackModule : PlaybackCallbackModule {
    static void Describe(engine::Type<AnimatedRotationCallbackModule>& type);

    engine::Event<> onFirstRotationStarted;
    engine::Event<> onRotationStarted;
    engine::Event<> onTargetReached;
};

/// Spins an object, or turns it between two angles by the shorter way.
class AnimatedRotation : public PlaybackAnimator {
public:
    static void Describe(engine::Type<AnimatedRotation>& type);

    AnimatedRotationCallbackModule& CallbackModule() { return callbackModule; }

private:
    void StartPlayback() override;
    void UpdatePlayback(float deltaTime) override;
    const PlaybackCallbackModule& Callbacks() const override { return callbackModule; }

    /// Returns whether the angle has been reached.
    bool UpdateRotation(float deltaTime);
    void SetNextTarget();
    void TeleportToStart();
    engine::Quat GetRotation() const;
    void SetRotation(engine::Quat rotation);

    AnimatedRotationPlaybackModule playbackModule;
    AnimatedRotationCallbackModule callbackModule;

    bool isRotatingTo = true;
    engine::Quat rotateFromState = engine::NoRotation;
    engine::Vec3 finalConstantRotationAngle;
};
