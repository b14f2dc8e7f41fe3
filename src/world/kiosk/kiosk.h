#pragma once
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "state/level/zone_type.h"

class CookKioskResourceCraftInteractable;
class CurrencyPayer;
class KioskEatZone;
class KioskQueue;
class KioskResourceCraftInteractable;
class ResourceStorage;
namespace NavMesh {
class NavPoint;
}

/// Sells food to the clients of its zone while their cars are served. It ties the parts of one stand together.
class Kiosk : public engine::Component {
public:
    static void Describe(engine::Type<Kiosk>& type);

    /// Any one of the zone's enabled kiosks, or none.
    static engine::Ref<Kiosk> GetKioskByZoneType(ZoneType zone);
    static engine::Event<>& OnNewKioskEnabled();

    ZoneType Zone() const { return zoneType; }
    engine::Ref<KioskQueue> Queue() const { return kioskQueue; }
    engine::Ref<KioskEatZone> EatZone() const { return kioskEatZone; }
    engine::Ref<ResourceStorage> Storage() const { return resourceStorage; }
    /// The player's craft point and the cook's. A kiosk that is stocked some other way has neither.
    engine::Ref<KioskResourceCraftInteractable> ResourceCraftInteractable() const {
        return kioskResourceCraftInteractable;
    }
    engine::Ref<CookKioskResourceCraftInteractable> CookCraftInteractable() const {
        return cookKioskResourceCraftInteractable;
    }
    /// Then the front client steps up without waiting for stock.
    bool ResourceIsSpawnedOnDemand() const { return !kioskResourceCraftInteractable; }

private:
    void OnEnable() override;
    void OnDisable() override;

    void BakeKioskSilhouetteIntoPathfindGrid() const;
    void CheckWiring(std::vector<std::string>& problems) const;

    ZoneType zoneType = ZoneType::None;
    engine::Ref<KioskQueue> kioskQueue;
    engine::Ref<KioskEatZone> kioskEatZone;
    engine::Ref<KioskResourceCraftInteractable> kioskResourceCraftInteractable;
    engine::Ref<CookKioskResourceCraftInteractable> cookKioskResourceCraftInteractable;
    engine::Ref<ResourceStorage> resourceStorage;
    engine::Ref<NavMesh::NavPoint> navPoint;
    engine::Ref<CurrencyPayer> currencyPayer;  ///< Optional.
};

/// Hands its kiosk's crafting to the cook for the length of a shift in that zone, and then back to the player.
class KioskResourceCraftPermitter : public engine::Component {
public:
    static void Describe(engine::Type<KioskResourceCraftPermitter>& type);

    void PermitCookToCraftResource() { Permit(true); }
    void PermitPlayerToCraftResource() { Permit(false); }
    /// These two ignore other zones.
    void TryPermitCookToCraftResource(ZoneType zone);
    void TryPermitPlayerToCraftResource(ZoneType zone);

private:
    void OnCreate() override;
    void Permit(bool cook);

    engine::Ref<KioskResourceCraftInteractable> resourceCraftInteractableForPlayer;
    engine::Ref<CookKioskResourceCraftInteractable> resourceCraftInteractableForCook;

    engine::Ref<Kiosk> kiosk;
};
