#pragma once
#include "core/values/random_delay.h"
#include "engine/scene/component.h"

enum class AnimationStartMode { WhenEnabled, Manual };
enum class AnimationSmoothMode { Disabled, Basic };
enum class TimeScaleType {
    Delta,
    UnscaledDelta,
    FixedDelta,  ///< One physics step's length each frame.
};

/// The events that every playback has.
struct PlaybackCallbackModule {
    static void Describe(engine::Type<PlaybackCallbackModule>& type);

    engine::Event<> onPlaybackStarted;
    engine::Event<> onPlaybackEnded;
};

/// Base of the components that take an object through a series of legs, with a rest before each.
class PlaybackAnimator : public engine::Component {
public:
    static void Describe(engine::Type<PlaybackAnimator>& type);

    /// Does nothing while it is playing.
    void Play();
    /// The object stays where it is.
    void Stop();
    /// A pause outlasts stopping, disabling and playing again.
    void Pause();
    void UnPause();
    bool IsPlaying() const { return isPlaying; }

    void SetStartMode(AnimationStartMode mode) { startMode = mode; }
    void SetTimeScale(TimeScaleType timeScaleType) { timeScale = timeScaleType; }

    engine::SceneObject& AnimateTransform() const { return transformToAnimate ? *transformToAnimate : Object(); }

protected:
    virtual bool CanPlay() const { return true; }
    virtual void StartPlayback() = 0;
    virtual void UpdatePlayback(float deltaTime) = 0;
    virtual const PlaybackCallbackModule& Callbacks() const = 0;

    /// Sets up the next leg, which follows a rest.
    void BeginLeg(const RandomDelay& rest);
    /// Whether the rest is over. As it ends, raises `onFirstLeg` if this is the playback's first, then `onLeg`.
    bool WaitOutRest(float deltaTime, const engine::Event<>& onFirstLeg, const engine::Event<>& onLeg);
    static float Smoothed(float t, AnimationSmoothMode mode);

    /// From 0 to 1 over a timed leg. It runs during the rest too, which so eats into the leg.
    float legClock = 0;

private:
    void OnEnable() override;
    void OnFrame() override;

    float DeltaTime() const;

    engine::Ref<engine::SceneObject> transformToAnimate;
    AnimationStartMode startMode = AnimationStartMode::WhenEnabled;
    TimeScaleType timeScale = TimeScaleType::Delta;

    bool isPlaying = false;
    bool isPaused = false;
    int legsBegun = 0;
    bool isLegUnderWay = false;
    float remainingDelay = 0;
};
