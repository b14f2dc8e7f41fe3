/*
 * Base for turning input into motion: it keeps the body and the axles for its subclasses.
 */
#pragma once
#include <optional>
#include <vector>

#include "cars/vehicles/vehicle_wheel.h"

namespace engine {
class RigidBody;
}

/// Turns a vehicle's input into motion.
class VehiclePhysics : public VehicleComponent {
public:
    static void Describe(engine::Type<VehiclePhysics>& type);

    engine::Ref<engine::RigidBody> Rb() const { return rb; }

protected:
    VehiclePhysics() = default;

    // An override must call this one, or the wheels get no vehicle.
    void OnSetup() override;

    engine::Ref<engine::RigidBody> rb;
    std::vector<VehicleWheelAxle> axles;

private:
    std::optional<engine::Vec3> centerOfMass;
};
