#pragma once
#include <functional>
#include <string>

#include "cars/pitstop/car_pit_stop.h"
#include "cars/pitstop/pitstop.h"
#include "support/world_test.h"

/// The game with a bay called "Bay" on the origin. The player starts in front of it, clear of the cars.
class BayTest : public WorldTest {
protected:
    static constexpr engine::Vec3 Forecourt{0, 0, -16};

    /// `with` and `fields` are JSON members: of the bay's parameters, and laid over its `Pitstop`.
    /// `others` are more objects, each after a comma.
    void BootBay(const std::string& kind, const std::string& with, const std::string& fields = "",
                 const std::string& others = "");
    /// A lift that only this car comes to, played until its order has started.
    void BootWithOrder(const std::string& car);

    Pitstop& Bay() { return Get<Pitstop>("Bay"); }
    CarPitStop& TheCar() { return *Bay().PitStopCar(); }
    /// On the car in the bay, by the path of its object.
    template <class T>
    T& Part(std::string_view path) {
        return *TheCar().Object().Find(path)->GetComponent<T>();
    }
    ResourceHolder& Cash() { return Get<ResourceHolder>("Bay/Cash"); }

    /// Throws unless it comes true in time.
    void Await(const std::function<bool()>& condition, double seconds = 20);
    void AwaitOrder();
    /// Waits for an order and declares each of its stages done.
    void WaveOrderThrough();
};
