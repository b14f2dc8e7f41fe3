#pragma once
#include <vector>

#include "cars/jobs/car_pit_stop_sequence.h"
#include "cars/jobs/car_sequence_interactable.h"
#include "core/values/optional.h"

namespace engine {
class Animator;
}
class Blinker;
class Player;
class TransparencyInteractable;

/// A wheel. Its old tyre comes off onto a pawn's stack; once the car has no old tyre left and the stage asks for new
/// ones, a new one can go on. Either begins as soon as it can for a pawn at the wheel, which need not step off first.
class ChangableCarTire : public CarSequenceInteractable {
public:
    static void Describe(engine::Type<ChangableCarTire>& type);

    ResourceType NewTireType() const { return newTireType; }
    ResourceType OldTireType() const { return oldTireType; }
    /// Empty once it is off.
    engine::Ref<ResourcePickup> OldTirePickup() const { return oldTirePickup; }
    bool CanTakeOldTire() const { return static_cast<bool>(oldTirePickup); }
    /// A new tyre is on, or on its way.
    bool Confirmed() const { return confirmed; }
    /// Something can be done here at this stage: the old tyre pulled, or a new one put on.
    bool NeedsWork() const;

    /// Each with the served pawn, if there is one.
    engine::Event<engine::Ref<Pawn>> onOldTireRemoveStart;
    engine::Event<engine::Ref<Pawn>> onOldTireRemoveComplete;
    engine::Event<engine::Ref<Pawn>> onNewTirePlaceStart;
    engine::Event<engine::Ref<Pawn>> onNewTirePlaceComplete;

private:
    void OnCreate() override;
    void OnFrame() override;
    void InteractActivated() override;
    void InteractCompleted() override;
    void InteractEnter(Pawn& pawn) override;
    void InteractStay(Pawn& pawn) override;
    void InteractExit(Pawn& pawn) override;

    /// Starts whatever the wheel needs now and the pawn can do. False when that is nothing.
    bool Serve(Pawn& pawn);
    /// No wheel of the car has its old tyre, and the stage asks for new ones.
    bool ReadyForNewTire() const;
    bool CanMount(const Pawn& pawn) const;
    void BreakOffRemoval();
    void HideRing();
    engine::Routine StartRemoveOldTireSequence();
    engine::Routine StartNewTireSequence(engine::Ref<Pawn> fitter);
    engine::Routine ResetProgressSequence();

    engine::Ref<engine::Animator> animator;
    engine::Ref<Blinker> blinker;           ///< Optional.
    engine::Ref<engine::SceneObject> ring;  ///< Optional: shown while the wheel `NeedsWork`.
    ResourceType newTireType = ResourceType::Tire;
    ResourceType oldTireType = ResourceType::OldTire;
    Optional<float> resetProgressCooldown{3};  ///< Real seconds for which a broken-off removal keeps its progress.
    engine::Ref<engine::SceneObject> tireHolder;
    engine::Ref<ResourcePickup> oldTirePickup;
    engine::Vec3 tireLocalEuler;
    engine::Vec3 tireLocalScale = engine::One;

    bool confirmed = false;
    float oldTireRemoveProgress = 0;
    std::vector<engine::Ref<Pawn>> pawnsAtWheel;  ///< The latest to arrive is the one served.
    engine::Ref<Player> ringOwner;
    engine::RoutineHandle removeOldTireSequence;
    engine::RoutineHandle resetProgressSequence;
};

/// Changes tyres. Its stages end through their counters; wire the last one's `onCompleted` to `Complete`.
class CarTireChangeSequence : public CarPitStopSequence {
public:
    static void Describe(engine::Type<CarTireChangeSequence>& type);

    const std::vector<engine::Ref<ChangableCarTire>>& Tires() const { return tires; }
    /// The first such wheel, if any.
    engine::Ref<ChangableCarTire> GetTireWithOldPickup() const;
    engine::Ref<ChangableCarTire> GetIncompletedTire() const { return FirstIncomplete(tires); }
    int GetIncompletedTireCount() const;
    bool NewTireStageReady(ResourceType tireType) const;

    void OnOldTireCompleted(ResourceType oldTireType);

    /// A wheel with its old tyre still on comes first.
    std::optional<engine::Vec3> NextPlace(engine::Vec3 from) const override;

private:
    void OnActivated() override;
    void OnCompleted() override;
    void OnInteractableStart(CarSequenceInteractable& part) override;
    void OnInteractableComplete(CarSequenceInteractable& part) override;

    engine::Ref<TransparencyInteractable> carTransparency;  ///< Optional.
    std::vector<engine::Ref<ChangableCarTire>> tires;
};
