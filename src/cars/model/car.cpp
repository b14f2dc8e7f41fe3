/*
 * Creating a car sets up the parts on its object, and each part looks up the car there for itself.
 * A driver is handed its car and links the two both ways.
 */
#include "cars/model/car.h"

#include "cars/driving/car_data.h"
#include "cars/driving/car_input.h"
#include "cars/driving/car_physics.h"
#include "cars/model/car_interior.h"
#include "cars/pitstop/car_pit_stop.h"
#include "engine/data/type.h"
#include "engine/render/mesh_renderer.h"

void Car::Describe(engine::Type<Car>& type) {
    type.Field("physics", &Car::physics)
        .Field("input", &Car::input)
        .Field("interior", &Car::interior)
        .Field("pitStop", &Car::pitStop)
        .Field("bodyMeshRenderer", &Car::bodyMeshRenderer)
        .Field("engineData", &Car::engineData);
}

void Car::Initialise() {
    for (const engine::Ref<CarComponent>& part : Object().GetComponents<CarComponent>()) part->Setup();
}

void CarComponent::Setup() {
    car = GetComponent<Car>();
}

// As a friend it writes the car's own `driver`, so the latest driver set up is the one `GetDriver`
// returns.
void Cars::Driver::Setup(Car& drivenCar) {
    car = drivenCar;
    drivenCar.driver = this;
}
