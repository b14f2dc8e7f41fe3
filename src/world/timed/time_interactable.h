#pragma once
#include <optional>

#include "core/sound/pawn_action.h"
#include "core/sound/sound_types.h"
#include "pawns/actions/interactable.h"
#include "state/level/level_element.h"

class TimeInteractUI;

/// A job that is done once, by standing at it, after it has been unlocked: clearing junk, opening a door.
/// Every pawn that stands there adds its time, and any that leaves loses all of it. One already standing there when it
/// is unlocked, or when its hands come free, need not step off first.
class TimeInteractable : public LevelElement, public IInteractable {
public:
    static void Describe(engine::Type<TimeInteractable>& type);

    void Initialize(Levels::Level& level, engine::Callback<> onInitialized) override;

    bool Unlocked() const { return unlocked; }
    bool Completed() const { return completed; }
    /// In [0, 1].
    float GetTimePercentage() const;

    virtual void Unlock();
    virtual void CompleteInteraction();
    /// Completes it when the time is up, and otherwise brings the display up to date.
    void CheckStatus();
    /// Adds this frame's or step's time.
    void Interact(Pawn& pawn);
    /// Back to how it was placed. The save is left alone.
    void ResetInteractable();

    void OnInteractionEnter(Pawn& pawn) override;
    void OnInteractionStay(Pawn& pawn) override;
    void OnInteractionExit(Pawn& pawn) override;

protected:
    bool unlocked = false;
    bool completed = false;
    engine::Event<> onCompleted;  ///< At each load that finds it done.

private:
    bool IsOpen() const { return unlocked && !completed; }
    /// Sets the pawn to work here, if it is free to. False when it is not.
    bool TakeOn(Pawn& pawn);
    void RefreshDisplay();

    float interactTime = 1;  ///< Seconds of game time.
    bool unlockedInitially = false;
    std::optional<PawnAction> action;  ///< Only a pawn that is free to do this can work here.
    engine::Ref<TimeInteractUI> interactUI;
    engine::Event<> onUnlock;
    engine::Event<> onComplete;  ///< At the moment it is done.
    InteractableSoundType soundType = InteractableSoundType::Junk;

    engine::Ref<Pawn> interactPawn;
    float interactDuration = 0;
};

/// A `TimeInteractable` that stays unlocked, and done, from one visit to the next.
class TimeInteractableSavable : public TimeInteractable, public ISavableElement {
public:
    static void Describe(engine::Type<TimeInteractableSavable>& type);

    void Initialize(Levels::Level& level, engine::Callback<> onInitialized) override;
    void Unlock() override;
    void CompleteInteraction() override;

    SaveList SavedIn() const override { return SaveList::Interactables; }
};
