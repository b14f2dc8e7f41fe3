#pragma once
#include "cars/vehicles/vehicle_interior.h"
#include "cars/vehicles/vehicle_physics.h"

/// A car for the player.
class VehicleCar final : public Vehicle {};
class VehicleCarInput final : public VehicleInput {};
class VehicleCarInterior final : public VehicleInterior {};
class VehicleCarSeat final : public VehicleInteriorSeat {};

/// Drives on the forces of its wheels. The forward part of the wanted direction is the throttle, and the sideways part
/// the steering, so pointing behind the car reverses it.
class VehicleCarPhysics final : public VehiclePhysics {
private:
    void OnFrame() override;
    void OnPhysicsStep() override;
};
