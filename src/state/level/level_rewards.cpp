// The level's rewarded stacks.
#include <algorithm>
#include <optional>

#include "pawns/player/player.h"
#include "pawns/player/player_manager.h"
#include "state/level/level.h"
#include "world/rewards/construction_rewarded_pickup.h"
#include "world/rewards/resource_rewarded_pickup.h"

namespace Levels {
namespace {

/// Seconds of game time.
constexpr float RewardSyncInterval = 4;

}  // namespace

// The timer starts at 0, so the first frame syncs. Counting down and syncing happen in different
// frames: at 0.5 seconds a frame, eight frames bring 4 down to 0 and the ninth syncs.
void Level::OnFrame() {
    if (rewardSyncTimer > 0) {
        rewardSyncTimer -= engine::Time::Delta();
    } else {
        rewardSyncTimer = RewardSyncInterval;
        SyncActiveRewardPickupAmountByType(RewardedPickupType::Construction);
    }
}

Level::RewardedPickups Level::GetRewardedPickupsByType(RewardedPickupType type, bool includeInactive) const {
    RewardedPickups found;
    std::ranges::copy_if(rewardedPickups, std::back_inserter(found), [&](const auto& pickup) {
        // The reference is tested before anything is read through it. The methods below build on
        // this list and so use its pickups without another test.
        return pickup && pickup->Type() == type && (includeInactive || pickup->Object().IsActive());
    });
    return found;
}

Level::RewardedPickups Level::GetActiveRewardedPickupsByType(RewardedPickupType type) const {
    RewardedPickups found = GetRewardedPickupsByType(type, false);
    std::erase_if(found, [](const auto& pickup) { return !pickup->Active(); });
    return found;
}

engine::Ref<ResourceRewardedPickup> Level::GetClosestRewardedPickupByType(RewardedPickupType type,
                                                                          const Pawn& pawn) const {
    return pawn.GetClosestObject(GetRewardedPickupsByType(type, false));
}

bool Level::IsActiveRewardedPickupByType(RewardedPickupType type) const {
    return std::ranges::any_of(GetRewardedPickupsByType(type, true),
                               [](const auto& pickup) { return pickup->Active(); });
}

// Needs an existing player, from whose pawn the distance is measured. Without a pickup that is
// switched on, nothing happens.
void Level::ActivateClosestRewardedPickupByType(RewardedPickupType type) {
    if (const auto closest = GetClosestRewardedPickupByType(type, *PlayerManager::I()->PlayerInstance())) {
        closest->ConfirmCreate();
    }
}

void Level::SyncActiveRewardPickupAmountByType(RewardedPickupType type) const {
    const RewardedPickups offers = GetActiveRewardedPickupsByType(type);
    // Stays unset until an offer with a construction price turns up, which keeps "no price" apart
    // from a price of 0.
    std::optional<int> amount;
    for (const auto& offer : offers) {
        if (const auto pricer = offer->GetComponent<ConstructionRewardedPickup>()) {
            amount = std::max(amount.value_or(0), pricer->GetNearbyConstructionPrice());
        }
    }
    if (!amount) return;
    // A second pass is needed, because the highest price is known only after the first. With
    // prices of 120 and 300 and a third offer without one, all three get 300.
    for (const auto& offer : offers) offer->SetBaseRewardAmount(*amount);
}

}  // namespace Levels
