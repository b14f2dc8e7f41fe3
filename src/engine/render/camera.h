#pragma once
#include <optional>

#include "engine/scene/component.h"

namespace engine {

class RenderTexture;

struct Lens {
    static void Describe(Type<Lens>& type);

    float orthographicSize = 30;  ///< Half the height of the view, in units.
    float fieldOfView = 40;       ///< Degrees from the bottom of the view to the top, when not orthographic.
    /// Keep it last: Clang 19 has been seen to corrupt a constant float that shares a register with a leading bool.
    bool orthographic = true;

    friend bool operator==(const Lens&, const Lens&) = default;
};

/// Looks along its object's forward. Screen points are pixels from the bottom left and viewport points run from 0 to 1;
/// the z of both is the distance in front of the camera. Needs no GL.
class Camera : public Component {
public:
    static void Describe(Type<Camera>& type);

    /// The one that the screen shows: of the active cameras without a target, the first with the highest `priority`.
    static Ref<Camera> Main();
    /// The active ones.
    static std::span<const Ref<Camera>> All();

    const Lens& GetLens() const { return lens; }
    void SetLens(Lens newLens) { lens = newLens; }
    LayerMask Layers() const { return layers; }
    Color Background() const { return background; }

    /// With a target it draws there, for as long as something shows the texture, and not to the screen.
    const Asset<RenderTexture>& Target() const { return target; }
    void SetTarget(Asset<RenderTexture> texture) { target = std::move(texture); }
    /// Of the target or the screen.
    Vec2 PixelSize() const;

    Mat4 ViewProjection() const;
    Vec3 WorldToScreenPoint(Vec3 point) const;
    Vec3 WorldToViewportPoint(Vec3 point) const;
    Vec2 ScreenToViewportPoint(Vec2 pixel) const { return pixel / PixelSize(); }
    Vec3 ScreenToWorldPoint(Vec3 point) const;
    /// Starts on the near plane.
    Ray ScreenPointToRay(Vec2 pixel) const;
    Ray ViewportPointToRay(Vec2 point) const;

private:
    void OnEnterWorld() override;
    void OnLeaveWorld() override;

    Vec2 HalfViewAt(float distance) const;
    Vec3 ViewportToWorldPoint(Vec2 point, float distance) const;
    /// Everything that the matrix is made from, for telling whether the kept one still holds.
    struct ViewInputs {
        Vec3 position;
        Quat rotation;
        Vec2 pixels;
        Lens lens;
        float minimumAspect = 0, nearClip = 0, farClip = 0;
        friend bool operator==(const ViewInputs&, const ViewInputs&) = default;
    };
    ViewInputs CurrentViewInputs() const;

    Lens lens;
    float minimumAspect = 0;  ///< Width over height. A narrower view keeps that width and shows more above and below.
    float nearClip = 1;
    float farClip = 400;
    LayerMask layers = LayerMask::All();
    Color background{0.56f, 0.83f, 1, 1};
    int priority = 0;

    Asset<RenderTexture> target;

    // The widgets of world canvases ask for the matrix many times in a frame.
    mutable ViewInputs keptInputs;
    mutable std::optional<Mat4> keptViewProjection;
};

}  // namespace engine
