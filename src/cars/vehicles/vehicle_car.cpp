/*
 * Steers the car's wheels every frame and pushes its body with the wheels' forces every physics
 * step.
 */
#include "cars/vehicles/vehicle_car.h"

#include "cars/driving/wheel_forces.h"
#include "engine/physics/rigid_body.h"

void VehicleCarPhysics::OnFrame() {
    const float steering = GetVehicle()->Input()->MoveDirection().x;
    for (const VehicleWheelAxle& axle : axles) axle.Steer(steering, WheelForces::CarSteeringDegreesPerSecond);
}

void VehicleCarPhysics::OnPhysicsStep() {
    for (const VehicleWheelAxle& axle : axles) {
        // Applied at the wheel and not at the centre of mass, so unequal wheel forces also turn
        // the body.
        rb->AddForceAtPosition(axle.GetLeftWheelForces(), axle.leftWheel->Object().Position());
        rb->AddForceAtPosition(axle.GetRightWheelForces(), axle.rightWheel->Object().Position());
    }
}
