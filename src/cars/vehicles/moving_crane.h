#pragma once
#include "cars/vehicles/vehicle_interior.h"
#include "cars/vehicles/vehicle_physics.h"

/// The scrap yard's crane.
class MovingCrane final : public Vehicle {};
class MovingCraneInput final : public VehicleInput {};
class MovingCraneInterior final : public VehicleInterior {};
class MovingCraneSeat final : public VehicleInteriorSeat {};

/// Rolls straight ahead and swings toward the wanted direction, both as fast as the joystick is pushed far. The wheels
/// turn only for show, and only the body's drag stops it.
class MovingCranePhysics final : public VehiclePhysics {
public:
    static void Describe(engine::Type<MovingCranePhysics>& type);

    /// Each makes one physics step's part of the motion.
    void Move();
    void LocalRotateToDirection(engine::Vec3 direction);
    void RotateToDirection(engine::Vec3 direction);
    void RotateToAngle(float angle);

private:
    void OnPhysicsStep() override { Move(); }
    void OnFrame() override;

    float speed = 20;
    float rotatingSpeed = 2;  ///< The share of the remaining turn made in a second, while that is small.
};
