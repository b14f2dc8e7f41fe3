#include "world/resources/idle_money_spawner.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "engine/platform/log.h"
#include "engine/platform/wall_clock.h"
#include "engine/scene/scenes.h"
#include "sdk/config/remote_game_config.h"
#include "sdk/quorlent.h"
#include "state/save/game_data_manager.h"
#include "world/holders/saveable_holders.h"
#include "world/items/resource_pickup.h"
#include "world/resources/resource_data.h"

namespace World::Resources {
namespace {

constexpr int NoteValue = 4;
/// For one stack. A sum that would need more comes in larger notes.
constexpr int MostNotes = 500;

/// Later levels share the last entry.
int EntryFor(int level, const std::vector<int>& list) {
    return list.empty() ? 0 : list[std::clamp(level, 0, static_cast<int>(list.size()) - 1)];
}

}  // namespace

std::int64_t IdleMoneySpawner::TimeDifference(int level) {
    auto& timestamps = GameDataManager::I()->Profile().popupIdleMoneyTakeTimestamps;
    const auto stored = timestamps.find(level);
    if (stored != timestamps.end() && stored->second >= 0) return GameDataManager::ServerTime() - stored->second;
    timestamps[level] = engine::WallClock::Get().UnixSeconds();
    return 0;
}

int IdleMoneySpawner::CalculateIdleMoneyForLevel(int level, std::int64_t seconds) {
    const int rate = EntryFor(level, QuorlentSpace::Quorlent::RemoteConfig().idleOfflineEarningsPerHour);
    // Whatever its key says, the rate is earned every 24 minutes.
    const double earned = static_cast<float>(seconds) / 60 / 24 * static_cast<float>(rate);
    return static_cast<int>(std::clamp<double>(earned, std::numeric_limits<int>::min(), IdleLimit(level)));
}

int IdleMoneySpawner::IdleMoney(int level) {
    return std::max(0, CalculateIdleMoneyForLevel(level, TimeDifference(level)));
}

int IdleMoneySpawner::IdleLimit(int level) {
    return EntryFor(level, QuorlentSpace::Quorlent::RemoteConfig().idleLimits);
}

void IdleMoneySpawner::OnStart() {
    const int level = GameDataManager::I()->Profile().currentLevelIndex;
    const int money = CalculateIdleMoneyForLevel(level, GameDataManager::LoginTimeDifference());
    engine::Log::Info("Earned money level start: {}", money);

    // Stacks that are not built yet count too: a garage earns in step with how much of it is open.
    const auto stacks = engine::FindAll<SaveableResourceStacker>(engine::Inactive::Include);
    for (const auto& stack : stacks) {
        if (stack->Object().IsActive()) PayInto(*stack, money / static_cast<int>(stacks.size()));
    }
}

void IdleMoneySpawner::PayInto(SaveableResourceStacker& stack, int amount) {
    const auto& kinds = stack.AllowedResources();
    if (amount <= 0 || kinds.empty() || kinds.front()->Type() != ResourceType::Money) return;
    std::vector<engine::Ref<ResourcePickup>> notes;
    const int noteValue = std::max(NoteValue, (amount - 1) / MostNotes + 1);
    for (; amount > 0; amount -= noteValue)
        notes.push_back(kinds.front()->CreateItem(stack.Object().Position(), std::min(amount, noteValue)));
    stack.ForceAdd(notes);
    laidNotes.insert(laidNotes.end(), notes.begin(), notes.end());
}

void IdleMoneySpawner::TakeBack() {
    for (const engine::Ref<ResourcePickup>& note : std::exchange(laidNotes, {})) {
        if (!note || !note->AssignedHolder() || !note->AssignedHolder()->Take(note)) continue;
        // It is still there until the end of the frame, and must not be collected meanwhile.
        note->SetLocked(true);
        engine::Destroy(note->Object());
    }
}

}  // namespace World::Resources
