/*
 * Keeps a register of the cameras that are in the world, and converts between world, viewport and
 * screen points for each. Cameras enter and leave the register with the world, and the search for
 * the main one walks it. The matrix and the point conversions take the extent of the view from one
 * helper, so a converted point lands where the matrix would draw it.
 */
#include "engine/render/camera.h"

#include "engine/data/type.h"
#include "engine/platform/screen.h"
#include "engine/render/texture.h"

namespace engine {
namespace {

PerRun<std::vector<Ref<Camera>>> cameras;

}  // namespace

void Lens::Describe(Type<Lens>& type) {
    type.Field("orthographic", &Lens::orthographic)
        .Field("orthographicSize", &Lens::orthographicSize)
        .Field("fieldOfView", &Lens::fieldOfView);
}

void Camera::Describe(Type<Camera>& type) {
    type.Field("lens", &Camera::lens)
        .Field("minimumAspect", &Camera::minimumAspect)
        .Field("nearClip", &Camera::nearClip)
        .Field("farClip", &Camera::farClip)
        .Field("layers", &Camera::layers)
        .Field("background", &Camera::background)
        .Field("priority", &Camera::priority);
}

Ref<Camera> Camera::Main() {
    Ref<Camera> main;
    for (const Ref<Camera>& camera : *cameras) {
        // The strict comparison leaves a tie with the camera that entered first: of priorities 0,
        // 5 and 5, the second in the list wins.
        if (!camera->target && (!main || camera->priority > main->priority)) main = camera;
    }
    return main;
}

std::span<const Ref<Camera>> Camera::All() {
    return *cameras;
}

void Camera::OnEnterWorld() {
    cameras->emplace_back(this);
}

void Camera::OnLeaveWorld() {
    std::erase(*cameras, Ref<Camera>(this));
}

Vec2 Camera::PixelSize() const {
    // At least one pixel each way, since the aspect and the viewport conversion divide by it.
    return glm::max(target ? Vec2(target->Width(), target->Height()) : Screen::Size(), 1.f);
}

Vec2 Camera::HalfViewAt(float distance) const {
    const float height = lens.orthographic ? lens.orthographicSize : distance * std::tan(Radians(lens.fieldOfView / 2));
    const Vec2 pixels = PixelSize();
    const float aspect = pixels.x / pixels.y;
    // Both sides grow alike, which keeps the aspect. With a half height of 10, an aspect of 0.5
    // and a minimum of 0.75, the factor is 1.5 and (5, 10) becomes (7.5, 15).
    return Vec2(height * aspect, height) * std::max(minimumAspect / aspect, 1.f);
}

Camera::ViewInputs Camera::CurrentViewInputs() const {
    return {Object().Position(), Object().Rotation(), PixelSize(), lens, minimumAspect, nearClip, farClip};
}

Mat4 Camera::ViewProjection() const {
    const ViewInputs inputs = CurrentViewInputs();
    // Whatever else the matrix comes to depend on must join `ViewInputs`, or a stale one is
    // returned here.
    if (keptViewProjection && inputs == keptInputs) return *keptViewProjection;
    keptInputs = inputs;

    const Vec2 half = HalfViewAt(1);
    const float range = farClip - nearClip;
    Mat4 projection(0);
    projection[0][0] = 1 / half.x;
    projection[1][1] = 1 / half.y;
    if (lens.orthographic) {
        projection[2][2] = 2 / range;
        projection[3] = {0, 0, -(farClip + nearClip) / range, 1};
    } else {
        // The distance goes into w, for the perspective division. With clips of 1 and 400, depth
        // is (401 - 800) / 399 = -1 at the near plane, and 1 at the far one.
        projection[2] = {0, 0, (farClip + nearClip) / range, 1};
        projection[3][2] = -2 * farClip * nearClip / range;
    }
    const Quat toView = Inverse(Object().Rotation());
    keptViewProjection = projection * Compose(toView * -Object().Position(), toView);
    return *keptViewProjection;
}

Vec3 Camera::WorldToViewportPoint(Vec3 point) const {
    const Vec3 seen = Object().InverseTransformDirection(point - Object().Position());
    // A point level with the camera would divide by zero in perspective, so a tiny distance stands
    // in; the z returned is still 0.
    return {Vec2(seen) / HalfViewAt(seen.z == 0 ? VectorTolerance : seen.z) / 2.f + 0.5f, seen.z};
}

Vec3 Camera::WorldToScreenPoint(Vec3 point) const {
    return WorldToViewportPoint(point) * Vec3(PixelSize(), 1);
}

Vec3 Camera::ViewportToWorldPoint(Vec2 point, float distance) const {
    return Object().Position() + Object().TransformDirection({(point * 2.f - 1.f) * HalfViewAt(distance), distance});
}

Vec3 Camera::ScreenToWorldPoint(Vec3 point) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(point), point.z);
}

Ray Camera::ViewportPointToRay(Vec2 point) const {
    const Vec3 origin = ViewportToWorldPoint(point, nearClip);
    // Going through a point on each clip plane suits both projections: orthographic rays come out
    // parallel, perspective ones fan out.
    return {origin, Normalized(ViewportToWorldPoint(point, farClip) - origin)};
}

Ray Camera::ScreenPointToRay(Vec2 pixel) const {
    return ViewportPointToRay(ScreenToViewportPoint(pixel));
}

}  // namespace engine
