#pragma once
#include "engine/scene/component.h"

namespace Buffs {

/// A timed boost for the player. The `BuffAdButton` on its object starts and ends it.
class Buff : public engine::Component {
public:
    static void Describe(engine::Type<Buff>& type);

    /// Its length in seconds.
    int Time() const { return time; }

    virtual void Activate() = 0;
    virtual void Deactivate() = 0;

protected:
    int time = 0;
};

/// The player runs faster, and leaves a trail.
class PlayerSpeedBuff final : public Buff {
public:
    void Activate() override;
    void Deactivate() override;

private:
    void OnCreate() override;
};

/// The bays pay more.
class PlayerIncomeBuff final : public Buff {
public:
    void Activate() override;
    void Deactivate() override;

private:
    void OnCreate() override;
};

}  // namespace Buffs
