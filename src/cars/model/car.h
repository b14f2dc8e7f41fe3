#pragma once
#include "engine/scene/component.h"

namespace engine {
class MeshRenderer;
}
class CarInput;
class CarInterior;
class CarPhysics;
class CarPitStop;
struct CarEngineData;
namespace Cars {
class Driver;
}

/// A car that the game drives: a client's, or a racer's. What it can do lies in its parts.
class Car : public engine::Component {
public:
    static void Describe(engine::Type<Car>& type);

    engine::Ref<CarPhysics> Physics() const { return physics; }
    engine::Ref<CarInput> Input() const { return input; }
    /// Empty for a car without seats.
    engine::Ref<CarInterior> Interior() const { return interior; }
    /// Only a client's car has one.
    engine::Ref<CarPitStop> PitStop() const { return pitStop; }
    /// Its material carries the paint colour.
    engine::Ref<engine::MeshRenderer> BodyMeshRenderer() const { return bodyMeshRenderer; }
    const engine::Asset<CarEngineData>& EngineData() const { return engineData; }

    /// Empty until someone has taken the car over.
    engine::Ref<Cars::Driver> GetDriver() const { return driver; }

protected:
    void OnCreate() override { Initialise(); }
    /// Sets up the parts on the car's own object.
    virtual void Initialise();

private:
    friend class Cars::Driver;

    engine::Ref<CarPhysics> physics;
    engine::Ref<CarInput> input;
    engine::Ref<CarInterior> interior;
    engine::Ref<CarPitStop> pitStop;
    engine::Ref<engine::MeshRenderer> bodyMeshRenderer;
    engine::Asset<CarEngineData> engineData;

    engine::Ref<Cars::Driver> driver;
};

/// A part of a car, on the car's own object.
class CarComponent : public engine::Component {
public:
    /// An override calls this first.
    virtual void Setup();

    engine::Ref<Car> GetCar() const { return car; }

private:
    engine::Ref<Car> car;
};

namespace Cars {

/// Decides where a car goes. Whoever takes a car over adds one to its object.
class Driver : public engine::Component {
public:
    /// An override calls this first.
    virtual void Setup(Car& drivenCar);

    engine::Ref<Car> GetCar() const { return car; }
    bool SetupDone() const { return static_cast<bool>(car); }

private:
    engine::Ref<Car> car;
};

}  // namespace Cars
