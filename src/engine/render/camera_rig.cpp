#include "engine/render/camera_rig.h"

#include "engine/data/type.h"

namespace engine {
namespace {

PerRun<std::vector<Ref<RigCamera>>> rigCameras;

/// Closer than this to its target, and slower, a trail has arrived: what is left is far below a pixel. Chasing it
/// would move the view by a few bits every frame for good, since a body at rest still wanders by that much, and every
/// label on screen would be measured again each time.
constexpr float ArrivedDistance = 1e-3f;
constexpr float ArrivedSpeed = 1e-2f;

/// A change of projection cannot be blended, so it happens halfway.
CameraShot Mix(const CameraShot& from, const CameraShot& to, float weight) {
    return {LerpUnclamped(from.position, to.position, weight),
            SlerpUnclamped(from.rotation, to.rotation, weight),
            {LerpUnclamped(from.lens.orthographicSize, to.lens.orthographicSize, weight),
             LerpUnclamped(from.lens.fieldOfView, to.lens.fieldOfView, weight),
             (weight < 0.5f ? from : to).lens.orthographic}};
}

}  // namespace

void CameraBlend::Describe(Type<CameraBlend>& type) {
    type.Field("style", &CameraBlend::style)
        .Field("time", &CameraBlend::time)
        .Field("customCurve", &CameraBlend::customCurve);
}

float CameraBlend::Weight(float elapsed) const {
    if (elapsed >= time) return 1;
    const float progress = elapsed / time;
    switch (style) {
        case Style::Cut: return 1;
        case Style::EaseInOut: return Evaluate(Ease::InOutSine, progress);
        case Style::EaseIn: return Evaluate(Ease::InSine, progress);
        case Style::EaseOut: return Evaluate(Ease::OutSine, progress);
        case Style::Linear: return progress;
        case Style::Custom: return customCurve.Evaluate(progress);
    }
    return 1;
}

void RigCamera::Describe(Type<RigCamera>& type) {
    type.Field("priority", &RigCamera::priority)
        .Field("follow", &RigCamera::follow)
        .Field("lookAt", &RigCamera::lookAt)
        .Field("followOffset", &RigCamera::followOffset)
        .Field("aimOffset", &RigCamera::aimOffset)
        .Field("damping", &RigCamera::damping)
        .Field("lens", &RigCamera::lens)
        .Action("SetPriority", &RigCamera::SetPriority);
}

void RigCamera::OnEnterWorld() {
    rigCameras->emplace_back(this);
    trailed.reset();
}

void RigCamera::OnLeaveWorld() {
    std::erase(*rigCameras, Ref<RigCamera>(this));
}

void RigCamera::SetFollow(Ref<SceneObject> target) {
    if (target != follow) trailed.reset();
    follow = target;
}

void RigCamera::Track(float delta) {
    if (follow) {
        const Vec3 goal = follow->DrawPosition();
        if (!trailed || damping <= 0) {
            trailed = goal;
            trailVelocity = Zero;
        } else if (Distance(*trailed, goal) < ArrivedDistance && Length(trailVelocity) < ArrivedSpeed) {
            trailVelocity = Zero;
        } else if (delta > 0) {
            trailed = SmoothDamp(*trailed, goal, trailVelocity, damping, delta);
        }
        Object().SetPosition(*trailed + followOffset);
    }
    // Aiming at the trailed point keeps the view from swaying as its target starts and stops.
    if (lookAt) Object().LookAt((lookAt == follow ? *trailed : lookAt->DrawPosition()) + aimOffset);
}

void CameraRig::Describe(Type<CameraRig>& type) {
    type.Field("defaultBlend", &CameraRig::defaultBlend)
        .State("live", &CameraRig::Live)
        .State("blending", &CameraRig::IsBlending);
}

void CameraRig::OnLateFrame() {
    for (const Ref<RigCamera>& camera : *rigCameras) camera->Track(Time::Delta());
    const Ref<RigCamera> best = Best();
    if (!best) return;
    if (best != live) SwitchTo(best);

    shown = blending ? Blend(live->Shot()) : live->Shot();
    Object().SetPose(shown->position, shown->rotation);
    GetComponent<Camera>()->SetLens(shown->lens);
}

Ref<RigCamera> CameraRig::Best() const {
    Ref<RigCamera> best = live && live->IsActiveAndEnabled() ? live : nullptr;
    for (const Ref<RigCamera>& camera : *rigCameras) {
        if (!best || camera->Priority() > best->Priority()) best = camera;
    }
    return best;
}

void CameraRig::SwitchTo(Ref<RigCamera> next) {
    if (shown) {
        CameraBlend blend = defaultBlend;
        blendOverride(blend);
        blending = Blending{blend, *shown, blending ? nullptr : live};
    }
    live = next;
}

CameraShot CameraRig::Blend(const CameraShot& to) {
    if (blending->fromCamera) blending->from = blending->fromCamera->Shot();
    blending->elapsed += Time::Delta();
    const CameraShot mixed = Mix(blending->from, to, blending->blend.Weight(blending->elapsed));
    if (blending->elapsed >= blending->blend.time || blending->blend.style == CameraBlend::Style::Cut) blending.reset();
    return mixed;
}

}  // namespace engine
