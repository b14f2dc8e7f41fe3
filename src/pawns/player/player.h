#pragma once
#include "pawns/pawn.h"

class GenericLoadingUI;

/// The pawn under the player's finger.
class Player : public Pawn {
public:
    static void Describe(engine::Type<Player>& type);

    /// Has the on-foot camera follow the player, and switches to it unless the camera is locked.
    void TakeCamera();
    void EnterVehicle(engine::Ref<Vehicle> vehicle) override;
    void ExitVehicle() override;

    /// The progress ring over the player's head; `value` is in [0, 1].
    void UpdateLoadUI(bool visible, float value);
    /// Fills the ring over `duration` seconds and then hides it.
    engine::Routine LoadingSequence(float duration);

    /// The rewarded income boost.
    bool IncreasedIncome() const { return increasedIncome; }
    void SetIncreasedIncome(bool on) { increasedIncome = on; }
    /// What every payout is multiplied by.
    float GetIncomeCoefficient() const;

private:
    void Initialise() override;
    void OnFrame() override;

    /// Moves a standing offer of a rewarded stack to the nearest bay.
    void RefreshRewardedPickup() const;

    engine::Ref<GenericLoadingUI> loadUI;
    /// Over the player's head while no more fits on its stack, where the player looks when something it walked up
    /// to comes down at its feet instead.
    engine::Ref<engine::SceneObject> fullTag;

    bool increasedIncome = false;
    float rewardRefreshTimer = 0;
};
