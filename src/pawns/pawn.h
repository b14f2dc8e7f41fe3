#pragma once
#include <limits>
#include <vector>

#include "engine/scene/component.h"
#include "pawns/pawn_type.h"

class PawnActions;
class PawnBuffs;
class PawnCarManager;
class PawnGraphics;
class PawnPhysics;
class PawnStackInventory;
class Vehicle;
enum class PawnSoundType;

/// A character that walks: the player, a worker, a client, a cook or a passer-by. What it can do lies in its parts.
class Pawn : public engine::Component {
public:
    static void Describe(engine::Type<Pawn>& type);

    engine::Ref<PawnPhysics> Physics() const { return physics; }
    engine::Ref<PawnGraphics> Graphics() const { return graphics; }
    engine::Ref<PawnActions> Actions() const { return actions; }
    engine::Ref<PawnStackInventory> Inventory() const { return inventory; }
    engine::Ref<PawnBuffs> Buffs() const { return buffs; }
    /// Only clients have one.
    engine::Ref<PawnCarManager> CarManager() const { return carManager; }
    PawnType Type() const { return pawnType; }
    bool IsPlayer() const { return pawnType == PawnType::Player; }
    /// The sound set of the skin it wears.
    PawnSoundType SoundType() const;

    /// Steers as someone looking at the pawn from `point` would mean it: forward is away from them.
    virtual void MoveInDirectionRelativeToPoint(engine::Vec3 localDirection, engine::Vec3 point, float share = 1);
    /// Turns toward `direction`, in the pawn's own frame, and walks that way at `share` of its speed. Call it every
    /// frame.
    virtual void MoveInDirection(engine::Vec3 direction, float share = 1);

    engine::Ref<Vehicle> OccupiedVehicle() const { return occupiedVehicle; }
    /// A pawn that is seated already stays where it is.
    virtual void EnterVehicle(engine::Ref<Vehicle> vehicle);
    virtual void ExitVehicle();

    /// Of equally near components, the later one. Empty when there are none.
    template <class T>
    engine::Ref<T> GetClosestObject(const std::vector<engine::Ref<T>>& objects) const {
        engine::Ref<T> closest;
        float least = std::numeric_limits<float>::infinity();
        for (const engine::Ref<T>& candidate : objects) {
            const float distance = engine::Distance(candidate->Object().Position(), Object().Position());
            if (distance > least) continue;
            least = distance;
            closest = candidate;
        }
        return closest;
    }

protected:
    void OnCreate() override { Initialise(); }
    /// Sets up the parts on the pawn's own object.
    virtual void Initialise();

private:
    void CheckPartOrder(std::vector<std::string>& problems) const;

    engine::Ref<PawnPhysics> physics;
    engine::Ref<PawnGraphics> graphics;
    engine::Ref<PawnActions> actions;
    engine::Ref<PawnStackInventory> inventory;
    engine::Ref<PawnBuffs> buffs;
    engine::Ref<PawnCarManager> carManager;
    PawnType pawnType = PawnType::None;

    engine::Ref<Vehicle> occupiedVehicle;
};
