#pragma once
#include "engine/scene/component.h"

class Car;

/// Notes which car was last seen inside its trigger.
class CarInGarageCheck : public engine::Component {
public:
    static void Describe(engine::Type<CarInGarageCheck>& type);

private:
    void OnTriggerStay(engine::Collider& other) override;

    engine::Ref<Car> car;
};
