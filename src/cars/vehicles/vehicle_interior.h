#pragma once
#include <optional>
#include <vector>

#include "cars/vehicles/vehicle.h"

/// Holds one pawn, which is out of physics for as long as it sits there.
class VehicleInteriorSeat : public engine::Component {
public:
    static void Describe(engine::Type<VehicleInteriorSeat>& description);

    VehicleInteriorSeatType Type() const { return type; }
    engine::Ref<Pawn> OccupiedPawn() const { return occupiedPawn; }
    bool IsSeatFree() const { return !occupiedPawn; }

    /// Throws out whoever sits there.
    void Occupy(Pawn& pawn);
    void KickOccupiedPawn();

private:
    friend class VehicleInterior;

    VehicleInteriorSeatType type = VehicleInteriorSeatType::Passenger;
    engine::Ref<engine::SceneObject> pawnHolder;
    engine::Ref<engine::SceneObject> pawnEnterPoint;  ///< Where a pawn is put when it leaves.

    engine::Ref<VehicleInterior> interior;
    engine::Ref<Pawn> occupiedPawn;
};

/// A vehicle's seats. Each search gives the first that fits, or nothing.
class VehicleInterior : public VehicleComponent {
public:
    static void Describe(engine::Type<VehicleInterior>& type);

    /// Free or not.
    engine::Ref<VehicleInteriorSeat> GetDriverSeat() const;
    engine::Ref<VehicleInteriorSeat> GetFreePassengerSeat() const;
    engine::Ref<VehicleInteriorSeat> GetSeatByOccupiedPawn(const Pawn& pawn) const;
    engine::Vec3 GetInteriorPawnScale() const { return overridePawnScale.value_or(engine::One); }

private:
    void OnSetup() override;

    std::optional<engine::Vec3> overridePawnScale;
    std::vector<engine::Ref<VehicleInteriorSeat>> seats;
};
