/*
 * Turns an object either at a steady rate or leg by leg between two angles, on top of the play,
 * stop and delay handling in PlaybackAnimator. StartPlayback sets the direction, the starting
 * rotation and the first rest. After that, UpdatePlayback waits out the rest, moves the object
 * through UpdateRotation and, on arrival, lets SetNextTarget stop, jump back or turn round.
 * rotateFromState holds where the current leg began, so it has to be renewed at each change of
 * leg.
 */
#include "core/animation/animated_rotation.h"

#include <glm/ext/quaternion_geometric.hpp>

#include "engine/data/type.h"

using engine::Quat;

namespace {

using Module = AnimatedRotationPlaybackModule;

/// The dot product above which two rotations are the same.
constexpr float SameRotation = 0.999999f;

// Each axis is drawn by itself. With the default angles and the range switched on, y falls between
// 10 and 15 degrees a second while x and z stay at 0.
engine::Vec3 DrawRate(const Module& settings) {
    engine::Vec3 rate = settings.constantRotationAngle;
    if (!settings.useMaxConstantRotationAngleForRange) return rate;
    for (int axis = 0; axis < rate.length(); ++axis) {
        rate[axis] = engine::Random::Shared().Range(rate[axis], settings.maxConstantRotationAngle[axis]);
    }
    return rate;
}

}  // namespace

void AnimatedRotationPlaybackModule::Describe(engine::Type<Module>& type) {
    type.Field("duration", &Module::duration)
        .Field("durationMode", &Module::durationMode)
        .Field("smoothMode", &Module::smoothMode)
        .Field("rotationMode", &Module::rotationMode)
        .Field("space", &Module::space)
        .Field("resetRotationOnPlay", &Module::resetRotationOnPlay)
        .Field("constantRotationAngle", &Module::constantRotationAngle)
        .Field("maxConstantRotationAngle", &Module::maxConstantRotationAngle)
        .Field("useMaxConstantRotationAngleForRange", &Module::useMaxConstantRotationAngleForRange)
        .Field("fromRotationAngle", &Module::fromRotationAngle)
        .Field("toRotationAngle", &Module::toRotationAngle)
        .Field("delayBeforeStart", &Module::delayBeforeStart)
        .Field("delayBeforeRotation", &Module::delayBeforeRotation);
}

void AnimatedRotationCallbackModule::Describe(engine::Type<AnimatedRotationCallbackModule>& type) {
    type.Base<PlaybackCallbackModule>()
        .Field("onFirstRotationStarted", &AnimatedRotationCallbackModule::onFirstRotationStarted)
        .Field("onRotationStarted", &AnimatedRotationCallbackModule::onRotationStarted)
        .Field("onTargetReached", &AnimatedRotationCallbackModule::onTargetReached);
}

void AnimatedRotation::Describe(engine::Type<AnimatedRotation>& type) {
    type.Base<PlaybackAnimator>()
        .Field("playbackModule", &AnimatedRotation::playbackModule)
        .Field("callbackModule", &AnimatedRotation::callbackModule);
}

void AnimatedRotation::StartPlayback() {
    isRotatingTo = true;
    rotateFromState = GetRotation();
    // This comes before the delay, so the object waits out delayBeforeStart already at
    // fromRotationAngle, in constant mode too. Without the reset, the first leg begins from the
    // rotation read just above.
    if (playbackModule.resetRotationOnPlay) TeleportToStart();
    BeginLeg(playbackModule.delayBeforeStart);
    finalConstantRotationAngle = DrawRate(playbackModule);
}

void AnimatedRotation::UpdatePlayback(float deltaTime) {
    if (playbackModule.duration > 0) legClock += deltaTime / playbackModule.duration;
    if (!WaitOutRest(deltaTime, callbackModule.onFirstRotationStarted, callbackModule.onRotationStarted)) return;
    if (UpdateRotation(deltaTime)) SetNextTarget();
}

bool AnimatedRotation::UpdateRotation(float deltaTime) {
    if (playbackModule.rotationMode == AnimationRotationMode::Constant) {
        // Multiplying on the right turns about the object's own axes: 10 degrees a second over a
        // frame of 0.5 seconds adds 5. Normalizing keeps rounding errors from building up, since
        // each frame's result feeds the next.
        SetRotation(glm::normalize(GetRotation() * engine::Euler(finalConstantRotationAngle * deltaTime)));
        return false;
    }

    const Quat target = engine::Euler(isRotatingTo ? playbackModule.toRotationAngle : playbackModule.fromRotationAngle);
    if (playbackModule.durationMode == Module::AnimationDurationMode::TimeToTarget) {
        const float share = Smoothed(legClock, playbackModule.smoothMode);
        SetRotation(engine::Lerp(rotateFromState, target, share));
        return share >= 1;
    }

    if (playbackModule.duration <= 0) return false;
    // The last argument limits the step: a duration of 90 and a frame of 0.5 seconds allow 45
    // degrees.
    const Quat turned = engine::RotateTowards(GetRotation(), target, playbackModule.duration * deltaTime);
    SetRotation(turned);
    // A quaternion and its negative are the same rotation, hence the absolute value. The dot
    // product is the cosine of half the angle between the two, so the threshold accepts a gap of
    // about 0.16 degrees.
    return std::abs(glm::dot(turned, target)) > SameRotation;
}

void AnimatedRotation::SetNextTarget() {
    BeginLeg(playbackModule.delayBeforeRotation);
    rotateFromState = GetRotation();
    callbackModule.onTargetReached.Raise();

    switch (playbackModule.rotationMode) {
        case AnimationRotationMode::Constant: break;
        case AnimationRotationMode::ToSingle: Stop(); break;
        // The jump happens now, so delayBeforeRotation is spent at the start angle.
        case AnimationRotationMode::ToLooped: TeleportToStart(); break;
        case AnimationRotationMode::ToAndBackLooped: isRotatingTo = !isRotatingTo; break;
        case AnimationRotationMode::ToAndBackSingle:
            // The first arrival finds true, clears it and so heads back; the second finds false
            // and stops.
            if (!std::exchange(isRotatingTo, false)) Stop();
            break;
    }
}

void AnimatedRotation::TeleportToStart() {
    rotateFromState = engine::Euler(playbackModule.fromRotationAngle);
    SetRotation(rotateFromState);
}

// Must read in the same space that SetRotation writes, or a leg would blend between unrelated
// frames of reference.
Quat AnimatedRotation::GetRotation() const {
    const engine::SceneObject& turned = AnimateTransform();
    return playbackModule.space == Module::Space::Local ? turned.LocalRotation() : turned.Rotation();
}

void AnimatedRotation::SetRotation(Quat rotation) {
    engine::SceneObject& turned = AnimateTransform();
    playbackModule.space == Module::Space::Local ? turned.SetLocalRotation(rotation) : turned.SetRotation(rotation);
}
