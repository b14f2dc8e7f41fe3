#pragma once
#include "engine/scene/component.h"
#include "pawns/buffs/pawn_buff_settings.h"

class Pawn;

/// An upgrade that one pawn has been given.
class PawnBuff {
public:
    PawnBuff(Pawn& pawn, engine::Asset<PawnBuffSettings> settings, engine::Callback<> completedCallback);
    virtual ~PawnBuff() = default;

    const engine::Asset<PawnBuffSettings>& Settings() const { return settings; }
    bool Active() const { return active; }
    bool Completed() const { return completed; }

    void Activate();
    void Complete();
    /// Counts a frame off its duration, if it has one. Upgrades last as long as their worker, so the game never does.
    void Update();

protected:
    /// Has the pawn work out anew the figure that this kind of buff changes.
    virtual void Refresh(Pawn& target) const = 0;

private:
    engine::Ref<Pawn> pawn;
    engine::Asset<PawnBuffSettings> settings;
    engine::Callback<> completedCallback;
    float timer;
    bool active = false;
    bool completed = false;
};

class PawnSpeedBuff final : public PawnBuff {
public:
    using PawnBuff::PawnBuff;
    const PawnSpeedBuffSettings& SpeedSettings() const {
        return dynamic_cast<const PawnSpeedBuffSettings&>(*Settings());
    }

private:
    void Refresh(Pawn& target) const override;
};

class PawnInventoryBuff final : public PawnBuff {
public:
    using PawnBuff::PawnBuff;
    const PawnInventoryBuffSettings& InventorySettings() const {
        return dynamic_cast<const PawnInventoryBuffSettings&>(*Settings());
    }

private:
    void Refresh(Pawn& target) const override;
};
