/*
 * Turns the gestures that the manager reports into player commands: one scheme steers through the
 * joystick, the other works a car's throttle. For steering, the direction comes from the finger's
 * travel since the press, and the joystick supplies only the strength.
 */
#include "pawns/input/controls.h"

#include "engine/render/camera.h"
#include "pawns/input/controls_manager.h"
#include "pawns/input/joystick.h"
#include "pawns/player/player_manager.h"
#include "ui/camera/camera_manager.h"
#include "ui/screens/game_ui.h"
#include "ui/screens/gameplay_screen.h"

namespace {

/// A finger nearer than this to where it came down, in screen widths, points nowhere.
constexpr float DeadZone = 0.001f;

}  // namespace

void TouchControls::Setup(ControlsManager& manager) {
    ControlsBase::Setup(manager);
    joystick = GameUI::I()->GameplayScreen()->Joystick();
}

void TouchControls::OnPressed(const TouchData& touch) {
    // This comes back at once as OnReleased, before any move has been asked for.
    if (GameUI::IsPointerOverUI()) return controlsManager->ReleaseFromInterface();
    if (joystick->Object().IsActive()) joystick->Activate(touch.ViewportPosition());
}

void TouchControls::Holding(const TouchData& touch) {
    joystick->UpdatePosition(touch.ViewportPosition());
    // The knob has moved already, but a travel of 0.0005 has no usable direction to normalise.
    if (engine::Length(touch.Delta()) < DeadZone) return;
    PlayerManager::I()->TryPlayerJoystickMove(engine::Normalized(touch.Delta()) * joystick->Response());
}

void TouchControls::OnResumed(const TouchData& touch) {
    // The base goes to where the finger came down, and Holding then pushes the knob out to where
    // it is now.
    if (joystick->Object().IsActive()) joystick->Activate(touch.ViewportStartPosition());
    Holding(touch);
}

void TouchControls::OnReleased(const TouchData&) {
    PlayerManager::I()->PlayerJoystickReleased();
}

engine::Vec3 TouchControls::GetWorldPosition(const TouchData& touch, engine::Vec3 planePoint,
                                             std::optional<engine::Vec3> planeNormal) {
    const engine::Camera& camera = *CameraManager::I()->Camera();
    // The normal need not have unit length, since its length cancels out in the division below.
    const engine::Vec3 normal = planeNormal.value_or(camera.Object().Position() - planePoint);
    const engine::Ray ray = camera.ScreenPointToRay(touch.ScreenPosition());
    const float approach = engine::Dot(ray.direction, normal);
    // From 10 above a level plane, looking straight down with the normal up, this is -10 / -1 =
    // 10. A ray along the plane gets 0, and a plane behind the camera gets a negative distance;
    // both end as the zero vector.
    const float distance = approach == 0 ? 0 : engine::Dot(planePoint - ray.origin, normal) / approach;
    return distance > 0 ? ray.At(distance) : engine::Zero;
}

void DriveHoldControls::Holding(const TouchData&) {
    PlayerManager::I()->TryPlayerCarAccelerate();
}

void DriveHoldControls::OnReleased(const TouchData&) {
    PlayerManager::I()->TryPlayerCarStopAccelerate();
}
