#pragma once
#include <optional>

#include "world/items/pickup.h"
#include "world/resources/resource_data.h"

namespace engine {
class TrailRenderer;
}

class ResourceHolder;

/// An item that is a resource. It is loose, in one holder, on one pawn's stack, or flying to whatever will destroy it.
class ResourcePickup : public Pickup {
public:
    static void Describe(engine::Type<ResourcePickup>& type);

    const engine::Asset<ResourceData>& Data() const { return data; }
    void SetResourceData(engine::Asset<ResourceData> newData) { data = std::move(newData); }
    ResourceType Type() const { return data->Type(); }

    /// How many units of its kind it stands for.
    int ResourceValue() const { return resourceValue; }
    void SetResourceValue(int value) { resourceValue = value; }

    /// False while a processing station is still working on it.
    bool Ready() const { return ready; }
    void SetReady(bool value) { ready = value; }

    /// A locked item can be neither picked up nor taken from a holder.
    bool Locked() const;
    /// Holds until it is set again or `LockCooldown` is called.
    void SetLocked(bool value);
    /// Locks it for `duration` seconds of game time from now, and no longer. Stopping its routines changes nothing.
    void LockCooldown(float duration);
    /// Ends a `LockCooldown` early. A lock that `SetLocked` has put on since stays.
    void EndLockCooldown() { lockedUntil = 0; }

    engine::Ref<ResourceHolder> AssignedHolder() const { return assignedHolder; }
    /// It lies in the level, or is on its way down there, for anyone to pick up: in no holder and on no stack.
    bool Loose() const;
    /// Leaving a holder, it remembers which.
    void AssignResourceHolder(engine::Ref<ResourceHolder> holder) {
        if (!holder) takenFrom = assignedHolder;
        assignedHolder = holder;
    }
    /// The holder that it last left: where a worker that cannot use it puts it back.
    engine::Ref<ResourceHolder> TakenFrom() const { return takenFrom; }

    /// Sends it to the pawn's stack or, if it is consumable, the player's wallet. False when it stays where it is.
    bool Pickup(Pawn& pawn, bool forceDisableCooldown);
    void ToggleTrail(bool toggle);

    void OnInteractionStay(Pawn& pawn) override { Pickup(pawn, false); }

    /// Raised when a pawn takes or consumes it.
    engine::Event<> onPicked;

private:
    void OnCreate() override;

    bool GiveTo(Pawn& pawn, bool forceDisableCooldown);

    engine::Asset<ResourceData> data;
    std::optional<int> overrideValue;
    engine::Ref<engine::TrailRenderer> trail;
    bool ready = true;

    int resourceValue = 1;
    bool locked = false;
    double lockedUntil = 0;  ///< Game time.
    engine::Ref<ResourceHolder> assignedHolder;
    engine::Ref<ResourceHolder> takenFrom;
};
