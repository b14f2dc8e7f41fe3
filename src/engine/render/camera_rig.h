#pragma once
#include <optional>

#include "engine/render/camera.h"

namespace engine {

/// How the rig gets from one camera to the next.
struct CameraBlend {
    enum class Style { Cut, EaseInOut, EaseIn, EaseOut, Linear, Custom };

    static void Describe(Type<CameraBlend>& type);

    /// How far the blend is after `elapsed` seconds, from 0 to 1.
    float Weight(float elapsed) const;

    Style style = Style::EaseInOut;
    float time = 1;     ///< Seconds of game time.
    Curve customCurve;  ///< Over [0, 1], for `Custom`.
};

/// Where a camera stands and what it sees.
struct CameraShot {
    Vec3 position;
    Quat rotation = NoRotation;
    Lens lens;
};

/// A virtual camera: it draws nothing, but offers the `CameraRig` a shot. Without targets that is its object's pose.
class RigCamera : public Component {
public:
    static void Describe(Type<RigCamera>& type);

    int Priority() const { return priority; }
    void SetPriority(int value) { priority = value; }

    Ref<SceneObject> Follow() const { return follow; }
    /// It jumps to a new target, and trails it from then on.
    void SetFollow(Ref<SceneObject> target);
    Ref<SceneObject> LookAt() const { return lookAt; }
    void SetLookAt(Ref<SceneObject> target) { lookAt = target; }

    /// Both offsets are along the world's axes.
    Vec3 FollowOffset() const { return followOffset; }
    void SetFollowOffset(Vec3 offset) { followOffset = offset; }
    Vec3 AimOffset() const { return aimOffset; }
    void SetAimOffset(Vec3 offset) { aimOffset = offset; }
    float OrthographicSize() const { return lens.orthographicSize; }
    void SetOrthographicSize(float size) { lens.orthographicSize = size; }

private:
    friend class CameraRig;

    void OnEnterWorld() override;
    void OnLeaveWorld() override;

    /// Moves its object after the targets.
    void Track(float delta);
    CameraShot Shot() const { return {Object().Position(), Object().Rotation(), lens}; }

    int priority = 0;
    Ref<SceneObject> follow;
    Ref<SceneObject> lookAt;
    Vec3 followOffset;
    Vec3 aimOffset;
    float damping = 0.15f;  ///< Roughly the seconds by which it trails its target.
    Lens lens;

    std::optional<Vec3> trailed;  ///< The followed position, smoothed.
    Vec3 trailVelocity;
};

/// Beside a `Camera`: moves it, late in each frame, to the active `RigCamera` with the highest priority.
/// The one in use keeps its place on a tie.
class CameraRig : public Component {
public:
    static void Describe(Type<CameraRig>& type);

    /// Called as each blend starts, with the default blend, which it may change.
    void SetBlendOverride(Callback<CameraBlend&> hook) { blendOverride = std::move(hook); }

    Ref<RigCamera> Live() const { return live; }
    bool IsBlending() const { return blending.has_value(); }

private:
    struct Blending {
        CameraBlend blend;
        CameraShot from;
        Ref<RigCamera> fromCamera;  ///< Keeps `from` moving. Empty when the blend broke into another.
        float elapsed = 0;
    };

    void OnLateFrame() override;

    Ref<RigCamera> Best() const;
    void SwitchTo(Ref<RigCamera> next);
    CameraShot Blend(const CameraShot& to);

    CameraBlend defaultBlend;

    Callback<CameraBlend&> blendOverride;
    Ref<RigCamera> live;
    std::optional<CameraShot> shown;
    std::optional<Blending> blending;
};

}  // namespace engine
