/*
 * Moves the crane's body from the joystick in physics steps, and steers its wheels in frames. The
 * wanted direction comes from the vehicle's input in the vehicle's own frame, and is turned into a
 * world direction and then into a heading.
 */
#include "cars/vehicles/moving_crane.h"

#include "engine/data/type.h"
#include "engine/physics/rigid_body.h"
#include "pawns/input/joystick.h"
#include "ui/screens/game_ui.h"
#include "ui/screens/gameplay_screen.h"

namespace {

float Deflection() {
    const auto screen = GameUI::I()->GameplayScreen();
    return screen ? screen->Joystick()->Magnitude01() : 0;  // The level may not have started yet.
}

}  // namespace

void MovingCranePhysics::Describe(engine::Type<MovingCranePhysics>& type) {
    type.Base<VehiclePhysics>()
        .Field("speed", &MovingCranePhysics::speed)
        .Field("rotatingSpeed", &MovingCranePhysics::rotatingSpeed);
}

void MovingCranePhysics::Move() {
    const engine::Vec3 direction = GetVehicle()->Input()->MoveDirection();
    if (direction == engine::Zero) return;

    LocalRotateToDirection(engine::Normalized(direction));
    // The velocity follows where the body points now, not where the stick points, so the crane
    // drives a curve until the turn is complete.
    rb->SetVelocity(Object().Forward() * speed * Deflection());
}

void MovingCranePhysics::LocalRotateToDirection(engine::Vec3 direction) {
    RotateToDirection(Object().TransformDirection(direction));
}

void MovingCranePhysics::RotateToDirection(engine::Vec3 direction) {
    RotateToAngle(engine::EulerAngles(engine::LookRotation(direction)).y);
}

void MovingCranePhysics::RotateToAngle(float angle) {
    // At full push, with a step of 0.02 s and a rotatingSpeed of 2, the share is 0.04: of 90
    // degrees still to turn, this step makes 3.6.
    const float share = Deflection() * engine::Time::PhysicsStep() * rotatingSpeed;
    rb->MoveRotation(engine::Slerp(rb->Rotation(), engine::Euler(0, angle, 0), share));
}

void MovingCranePhysics::OnFrame() {
    const float steering = Deflection() * GetVehicle()->Input()->MoveDirection().x;
    for (const VehicleWheelAxle& axle : axles) axle.Steer(axle.invertRotation ? -steering : steering, axle.rotateSpeed);
}
