#pragma once
#include <vector>

#include "state/level/zone_type.h"
#include "world/zones/zone_surfaces.h"

class Decors;

/// Keeps the walls, doors, floors and furniture of the zone above it in that zone's design.
class ZoneUpgradeManager : public engine::Component {
public:
    static void Describe(engine::Type<ZoneUpgradeManager>& type);

    /// With `save` the design is chosen for good. Without, it shows until the next call or the next load.
    void Upgrade(int level, int variant, bool save);

private:
    void OnCreate() override;
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;

    engine::Routine Redecorate(int level, int variant);
    void Animate(engine::Ref<ColorUpgradable> item);
    void PaintFloors() const;

    engine::Ref<ZoneUpgradeManager> relatedFrom;  ///< Optional: another zone's, whose choices this one follows.
    engine::Ref<Decors> decors;                   ///< Optional.
    std::vector<engine::Ref<ColorUpgradable>> items;
    std::vector<engine::Ref<Floor>> floor;
    bool listRemainingParts = false;  ///< Adds whatever else in the zone belongs in those two lists.

    engine::Event<int, int, bool> onUpgrade;
    ZoneDesign design;  ///< The one that shows, or is about to.
    ZoneType zoneType = ZoneType::None;
};
