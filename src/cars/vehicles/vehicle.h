#pragma once
#include <vector>

#include "cars/driving/car_data.h"
#include "pawns/actions/interactable.h"

namespace engine {
class Canvas;
}
class Player;
class VehicleInput;
class VehicleInterior;
class VehicleInteriorSeat;
class VehiclePhysics;

enum class VehicleInteriorSeatType : int { Passenger, Driver };

// The player's vehicles roll on the same wheel forces as the game's own cars.
using VehicleEngineData = CarEngineData;
using VehicleWheelSuspensionData = CarSuspensionData;
using VehicleWheelTireData = CarTireData;

/// Something that the player can board and steer with the joystick. What it can do lies in its parts.
class Vehicle : public engine::Component, public IInteractable {
public:
    static void Describe(engine::Type<Vehicle>& type);

    const engine::Asset<VehicleEngineData>& EngineData() const { return engineData; }
    engine::Ref<VehiclePhysics> Physics() const { return physics; }
    engine::Ref<VehicleInput> Input() const { return input; }
    engine::Ref<VehicleInterior> Interior() const { return interior; }

    /// A locked vehicle cannot be boarded.
    bool Locked() const { return locked; }
    void SetLocked(bool on) { locked = on; }

    /// For the prompt's button: puts the player who stands by in the driver's seat.
    void TryEnterPlayer();
    /// Does nothing when there is no such seat. Whoever is in the driver's is thrown out.
    void TryPawnEnter(Pawn& pawn, VehicleInteriorSeatType targetSeatType);
    void PawnEnter(Pawn& pawn, VehicleInteriorSeat& seat);
    /// For `Pawn::ExitVehicle`, which is the way out.
    void PawnExit(Pawn& pawn);

    void OnInteractionEnter(Pawn&) override {}
    void OnInteractionStay(Pawn& pawn) override;
    void OnInteractionExit(Pawn& pawn) override;

protected:
    Vehicle() = default;

    void OnCreate() override { Initialise(); }

private:
    void Initialise();

    engine::Asset<VehicleEngineData> engineData;
    engine::Ref<VehiclePhysics> physics;
    engine::Ref<VehicleInput> input;
    engine::Ref<VehicleInterior> interior;
    engine::Ref<engine::SceneObject> playerEnterUiBillboard;
    engine::Ref<engine::Canvas> playerEnterUiCanvas;

    bool locked = false;
    std::vector<engine::Ref<Pawn>> pawnsInVehicle;
    engine::Ref<Player> nearbyInteractPlayer;  ///< Whom the prompt is shown to.
};

/// A part of a vehicle, on the vehicle's own object.
class VehicleComponent : public engine::Component {
public:
    void Setup();

    engine::Ref<Vehicle> GetVehicle() const { return vehicle; }

protected:
    virtual void OnSetup() = 0;

private:
    engine::Ref<Vehicle> vehicle;
};

/// Where the driver wants to go.
class VehicleInput : public VehicleComponent {
public:
    static void Describe(engine::Type<VehicleInput>& type);

    /// In the vehicle's own frame; of length 1, or zero.
    engine::Vec3 MoveDirection() const { return moveDirection; }
    void SetMoveDirection(engine::Vec3 direction) { moveDirection = direction; }
    /// As someone looking at the vehicle from `point` would mean it: forward is away from them.
    void SetMoveDirectionRelativeToPoint(engine::Vec3 localDirection, engine::Vec3 point);

    /// A throttle in [-1, 1], for vehicles that are not driven by direction alone.
    float Acceleration() const { return acceleration; }
    /// Ignored while the input is locked.
    void Accelerate(float amount);
    bool Locked() const { return locked; }
    void Toggle(bool lock) { locked = lock; }

private:
    void OnSetup() override {}

    engine::Vec3 moveDirection;
    float acceleration = 0;
    bool locked = false;
};
