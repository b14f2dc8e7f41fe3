#pragma once
#include <vector>

#include "engine/scene/component.h"
#include "pawns/actions/interactable.h"
#include "world/resources/resource_type.h"

namespace NavMesh {
class NavPoint;
}
class CarPitStopSequence;
class ResourcePickup;

/// A part of a job: a place on the car where a pawn works. It heeds pawns only between its activation and its
/// completion, so it must itself undo what it has done to the pawn that finishes it. A pawn that was already standing
/// in it when it opened counts as arriving at its next stay.
class CarSequenceInteractable : public engine::Component, public IInteractable {
public:
    static void Describe(engine::Type<CarSequenceInteractable>& type);

    bool Active() const { return active; }
    bool Completed() const { return completed; }
    bool IsServing(const Pawn& pawn) const { return pawnInteract.Get() == &pawn; }
    /// The job that activated it.
    engine::Ref<CarPitStopSequence> Sequence() const { return sequence; }
    /// Where a worker stands.
    engine::Ref<NavMesh::NavPoint> NavPoint() const { return navPoint; }
    /// Where any pawn stands to be served: on the ring drawn on the floor, not at the wheel or on the car.
    engine::Vec3 StandPlace() const;

    void Activate(CarPitStopSequence& job);
    void Complete();

    void OnInteractionEnter(Pawn& pawn) final;
    void OnInteractionStay(Pawn& pawn) final;
    void OnInteractionExit(Pawn& pawn) final;

    engine::Event<> onActivated;
    engine::Event<> onCompleted;
    /// For code. No part has anything to report with the first; a delivery point raises the second after each item.
    engine::Event<> OnSequenceStarted;
    engine::Event<> OnSequenceCompleted;

protected:
    virtual void InteractEnter(Pawn&) { onInteractEnter.Raise(); }
    virtual void InteractStay(Pawn& pawn) = 0;
    virtual void InteractExit(Pawn& pawn) = 0;
    virtual void InteractCompleted() {}
    virtual void InteractActivated() {}

    bool IsOpen() const { return active && !completed; }
    bool IsHere(const Pawn& pawn) const;
    /// Takes an item off the car and puts it on the served pawn's stack. One that finds no room there comes down on the
    /// floor in front of that pawn, inside its reach, and goes to whichever pawn next stands here with room for it.
    void HandOver(ResourcePickup& item);
    /// Destroys the topmost item of that kind on the pawn's stack. False when it has none.
    static bool UseUp(Pawn& pawn, ResourceType type);

    engine::Ref<Pawn> pawnInteract;  ///< The pawn being served.

private:
    /// Hands on what came down here for want of room, unless someone has picked it up meanwhile; and scrap, such as an
    /// old tyre, that came down at this place beside an earlier car, which has left since.
    void OfferFallen(Pawn& pawn) const;

    engine::Ref<NavMesh::NavPoint> navPoint;
    bool active = false;
    bool completed = false;
    engine::Ref<CarPitStopSequence> sequence;
    std::vector<engine::Ref<Pawn>> arrived;  ///< Those that have had `InteractEnter` and not left since.
};
