#pragma once
#include <span>
#include <vector>

#include "engine/scene/component.h"
#include "state/level/zone_type.h"

class Construction;
class ResourceRewardedPickup;

/// Has the rewarded stack on its object offer about what the constructions around it cost, for as long as there are
/// any. The remote `resourceRewardedPickupType` switches it on and picks the pricing rule.
class ConstructionRewardedPickup : public engine::Component {
public:
    static constexpr int lowestPrice = 150;

    static void Describe(engine::Type<ConstructionRewardedPickup>& type);

    int GetNearbyConstructionPrice() const { return GetConstructionPrice(GetConstructionsInRadius()); }
    /// Those of its zone that are for sale now.
    std::vector<engine::Ref<Construction>> GetConstructionsInRadius() const;
    /// Under the highest-ever rule, a new highest price is saved.
    static int GetConstructionPrice(std::span<const engine::Ref<Construction>> constructions);

private:
    static constexpr float refreshCooldown = 4;  ///< Seconds of game time.

    void OnCreate() override;
    void OnFrame() override;

    void Refresh();
    void Offer(const std::string& placement, int price);

    engine::Ref<ResourceRewardedPickup> rewardedPickup;
    float constructionRadius = 5;
    ZoneType zoneType = ZoneType::None;  ///< Under a `LevelZone`, that zone counts instead.

    float refreshTimer = refreshCooldown;
};
