#pragma once
#include <cstdint>
#include <vector>

#include "engine/scene/component.h"

class ResourcePickup;
class SaveableResourceStacker;

namespace World::Resources {

/// Works out what a garage has earned while it was left alone, and lays that on its money stacks when it starts.
class IdleMoneySpawner : public engine::Component {
public:
    /// Seconds from when the level's idle earnings began to the server's time: negative when the server did not
    /// answer. Earnings that have not begun begin now.
    static std::int64_t TimeDifference(int level);
    /// Up to the level's limit. Negative for a negative time.
    static int CalculateIdleMoneyForLevel(int level, std::int64_t seconds);

    /// What there is to collect from that level: never below 0.
    static int IdleMoney(int level);
    static int IdleLimit(int level);

    /// For when the idle money has been paid out some other way: removes the notes that it laid and that still lie
    /// there. What the player has earned on the same stacks stays.
    void TakeBack();

private:
    void OnStart() override;
    void PayInto(SaveableResourceStacker& stack, int amount);

    std::vector<engine::Ref<ResourcePickup>> laidNotes;
};

}  // namespace World::Resources

using World::Resources::IdleMoneySpawner;
