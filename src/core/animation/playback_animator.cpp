/*
 * Holds the play, pause and stop state and the timing of legs for animators that supply the
 * motion. OnFrame passes the chosen time step to UpdatePlayback; a derived class calls BeginLeg to
 * set up a leg and its rest, then WaitOutRest on each update until the rest is over. Play resets
 * legsBegun before StartPlayback, so the first-leg event comes at most once in a playback.
 */
#include "core/animation/playback_animator.h"

#include "core/helpers/curves.h"
#include "engine/data/type.h"

void PlaybackCallbackModule::Describe(engine::Type<PlaybackCallbackModule>& type) {
    type.Field("onPlaybackStarted", &PlaybackCallbackModule::onPlaybackStarted)
        .Field("onPlaybackEnded", &PlaybackCallbackModule::onPlaybackEnded);
}

void PlaybackAnimator::Describe(engine::Type<PlaybackAnimator>& type) {
    type.Field("transformToAnimate", &PlaybackAnimator::transformToAnimate)
        .Field("startMode", &PlaybackAnimator::startMode)
        .Field("timeScale", &PlaybackAnimator::timeScale)
        .State("isPlaying", &PlaybackAnimator::isPlaying)
        .Action("Play", &PlaybackAnimator::Play)
        .Action("Stop", &PlaybackAnimator::Stop)
        .Action("Pause", &PlaybackAnimator::Pause)
        .Action("UnPause", &PlaybackAnimator::UnPause)
        .Action("SetStartMode", &PlaybackAnimator::SetStartMode)
        .Action("SetTimeScale", &PlaybackAnimator::SetTimeScale);
}

void PlaybackAnimator::Play() {
    if (isPlaying || !CanPlay()) return;
    isPlaying = true;
    legsBegun = 0;
    StartPlayback();
    Callbacks().onPlaybackStarted.Raise();
}

void PlaybackAnimator::Stop() {
    // The flag is cleared before the event, so a listener may call Play at once, and a second Stop
    // raises nothing.
    if (std::exchange(isPlaying, false)) Callbacks().onPlaybackEnded.Raise();
}

void PlaybackAnimator::Pause() {
    if (isPlaying) isPaused = true;
}

void PlaybackAnimator::UnPause() {
    if (isPlaying) isPaused = false;
}

void PlaybackAnimator::OnEnable() {
    // A flag left set from before would make Play return early. No ended event is raised here.
    isPlaying = false;
    if (startMode == AnimationStartMode::WhenEnabled) Play();
}

void PlaybackAnimator::OnFrame() {
    if (isPlaying && !isPaused) UpdatePlayback(DeltaTime());
}

float PlaybackAnimator::DeltaTime() const {
    switch (timeScale) {
        case TimeScaleType::UnscaledDelta: return engine::Time::RealDelta();
        case TimeScaleType::FixedDelta: return engine::Time::PhysicsStep();
        case TimeScaleType::Delta: break;
    }
    return engine::Time::Delta();
}

void PlaybackAnimator::BeginLeg(const RandomDelay& rest) {
    legClock = 0;
    isLegUnderWay = false;
    remainingDelay = rest.Draw();
}

bool PlaybackAnimator::WaitOutRest(float deltaTime, const engine::Event<>& onFirstLeg, const engine::Event<>& onLeg) {
    // With a delay of 0.25 and frames of 0.125, the first call returns false and the second true.
    // A delay of zero passes on the first call.
    if (remainingDelay > 0) remainingDelay -= deltaTime;
    if (remainingDelay > 0) return false;

    if (!std::exchange(isLegUnderWay, true)) {
        if (legsBegun++ == 0) onFirstLeg.Raise();
        onLeg.Raise();
    }
    return true;
}

float PlaybackAnimator::Smoothed(float t, AnimationSmoothMode mode) {
    // Any mode but Basic leaves t as it is.
    return mode == AnimationSmoothMode::Basic ? Curves::Smooth().Evaluate(t) : t;
}
