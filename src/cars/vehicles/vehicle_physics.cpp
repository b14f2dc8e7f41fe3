/*
 * Passes the vehicle to the wheels of each axle, and changes the body's centre of mass only if the
 * data sets one.
 */
#include "cars/vehicles/vehicle_physics.h"

#include "engine/data/type.h"
#include "engine/physics/rigid_body.h"

void VehiclePhysics::Describe(engine::Type<VehiclePhysics>& type) {
    type.Field("rb", &VehiclePhysics::rb)
        .Field("centerOfMass", &VehiclePhysics::centerOfMass)
        .Field("axles", &VehiclePhysics::axles);
}

void VehiclePhysics::OnSetup() {
    if (centerOfMass) rb->SetCenterOfMass(*centerOfMass);
    for (const VehicleWheelAxle& axle : axles) axle.Setup(*GetVehicle());
}
