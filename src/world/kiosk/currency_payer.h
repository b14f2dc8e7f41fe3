#pragma once
#include "engine/scene/component.h"
#include "state/level/zone_type.h"

class ResourceSpawner;

/// Pays for a kiosk's sales straight into the wallet, but only while the player is in its zone.
class CurrencyPayer : public engine::Component {
public:
    static void Describe(engine::Type<CurrencyPayer>& type);

    ZoneType Zone() const { return zoneType; }
    /// Wire it to be called once for each item sold.
    void PayMoneyForPickedResource();

private:
    void OnCreate() override;

    ZoneType zoneType = ZoneType::None;
    engine::Ref<ResourceSpawner> resourceSpawner;  ///< Its kind of item sets the price.

    bool playerIsInsideZone = false;
};
