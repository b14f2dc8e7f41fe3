/*
 * Remembers the car whose rigid body last stayed in the trigger. Leaving does not clear it, and
 * colliders without a body or a `Car` are ignored.
 */
#include "cars/model/car_in_garage_check.h"

#include "cars/model/car.h"
#include "engine/data/type.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"

void CarInGarageCheck::Describe(engine::Type<CarInGarageCheck>& type) {
    type.State("car", &CarInGarageCheck::car);
}

void CarInGarageCheck::OnTriggerStay(engine::Collider& other) {
    const auto body = other.AttachedBody();
    if (const auto found = body ? body->GetComponent<Car>() : nullptr) car = found;
}
