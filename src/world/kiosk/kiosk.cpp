/*
 * Keeps a kiosk findable by zone while it is enabled, checks that its parts are wired
 * consistently, and switches crafting between the player and the cook. Enabling registers the
 * kiosk, asks the pathfinding grid to bake its surroundings and then announces it. The permitter
 * sits on the same object as the kiosk and follows the cooks' shift events, which it filters by
 * the kiosk's zone.
 */
#include "world/kiosk/kiosk.h"

#include "core/helpers/collection_ext.h"
#include "engine/data/type.h"
#include "pawns/cooks/cook.h"
#include "pawns/navigation/nav_point.h"
#include "pawns/navigation/pathfind_grid.h"
#include "world/holders/resource_storage.h"
#include "world/kiosk/craft_points.h"
#include "world/kiosk/currency_payer.h"
#include "world/kiosk/kiosk_eat_zone.h"
#include "world/kiosk/kiosk_queue.h"
#include "world/kiosk/zone_registry.h"

namespace {

engine::PerRun<engine::Event<>> newKioskEnabled;

}  // namespace

void Kiosk::Describe(engine::Type<Kiosk>& type) {
    type.Field("zoneType", &Kiosk::zoneType)
        .Field("kioskQueue", &Kiosk::kioskQueue)
        .Field("kioskEatZone", &Kiosk::kioskEatZone)
        .Field("kioskResourceCraftInteractable", &Kiosk::kioskResourceCraftInteractable)
        .Field("cookKioskResourceCraftInteractable", &Kiosk::cookKioskResourceCraftInteractable)
        .Field("resourceStorage", &Kiosk::resourceStorage)
        .Field("navPoint", &Kiosk::navPoint)
        .Field("currencyPayer", &Kiosk::currencyPayer)
        .Check(&Kiosk::CheckWiring);
}

// Picks at random on each call, so with several kiosks in a zone two calls may give different
// ones. A caller that must stay with one kiosk has to keep the result.
engine::Ref<Kiosk> Kiosk::GetKioskByZoneType(ZoneType zone) {
    return CollectionExt::GetRandomOrDefault(ZoneRegistry<Kiosk>::In(zone));
}

engine::Event<>& Kiosk::OnNewKioskEnabled() {
    return *newKioskEnabled;
}

void Kiosk::OnEnable() {
    // Registration comes before the event, so that a listener looking the kiosk up by zone already
    // finds it.
    ZoneRegistry<Kiosk>::Add(*this);
    BakeKioskSilhouetteIntoPathfindGrid();
    OnNewKioskEnabled().Raise();
}

void Kiosk::OnDisable() {
    ZoneRegistry<Kiosk>::Remove(*this);
}

void Kiosk::BakeKioskSilhouetteIntoPathfindGrid() const {
    const engine::Vec3 position = Object().Position();
    // The size is the distance from the kiosk to the eat zone's centre, rounded to a whole number:
    // 7.6 units apart gives 8. The radius of the ring of spots is not added.
    const int size = engine::RoundToInt(engine::Distance(position, kioskEatZone->Object().Position()));
    PathfindGrid::OnBakeGridPart().Raise(position, size);
}

void Kiosk::CheckWiring(std::vector<std::string>& problems) const {
    if (!kioskQueue || !kioskEatZone || !resourceStorage) {
        problems.emplace_back("a kiosk needs a queue, an eat zone and a storage");
        // The checks below dereference these three parts, so they can run only when all are set.
        return;
    }
    if (kioskQueue->Object().GetComponentInParent<ResourceStorage>() != resourceStorage) {
        problems.emplace_back("the queue must descend from the kiosk's storage");
    }
    // The nav point and the payer may be absent, so their zones are compared only when they are
    // set.
    if (kioskQueue->Zone() != zoneType || kioskEatZone->Zone() != zoneType ||
        (navPoint && navPoint->Zone() != zoneType) || (currencyPayer && currencyPayer->Zone() != zoneType)) {
        problems.emplace_back("the kiosk's parts must be in its zone");
    }
    if (currencyPayer && kioskResourceCraftInteractable) {
        problems.emplace_back("with both a craft point and a payer, every sale is paid twice");
    }
    // Only a permit call switches the two points over. If the cook's began active, it would be
    // open beside the player's until the first shift event.
    if (cookKioskResourceCraftInteractable && cookKioskResourceCraftInteractable->Object().IsActiveSelf()) {
        problems.emplace_back("the cook's craft point must start inactive");
    }
}

void KioskResourceCraftPermitter::Describe(engine::Type<KioskResourceCraftPermitter>& type) {
    using Self = KioskResourceCraftPermitter;
    type.Field("resourceCraftInteractableForPlayer", &Self::resourceCraftInteractableForPlayer)
        .Field("resourceCraftInteractableForCook", &Self::resourceCraftInteractableForCook)
        .Action("PermitCookToCraftResource", &Self::PermitCookToCraftResource)
        .Action("PermitPlayerToCraftResource", &Self::PermitPlayerToCraftResource);
}

void KioskResourceCraftPermitter::OnCreate() {
    kiosk = GetComponent<Kiosk>();
    // Both events report shifts in every zone, hence the filtering handlers instead of the plain
    // permit actions.
    Cook::OnCookStartedWorkShift().Add(this, &KioskResourceCraftPermitter::TryPermitCookToCraftResource);
    Cook::OnCookEndedWorkShift().Add(this, &KioskResourceCraftPermitter::TryPermitPlayerToCraftResource);
}

void KioskResourceCraftPermitter::TryPermitCookToCraftResource(ZoneType zone) {
    if (zone == kiosk->Zone()) PermitCookToCraftResource();
}

void KioskResourceCraftPermitter::TryPermitPlayerToCraftResource(ZoneType zone) {
    if (zone == kiosk->Zone()) PermitPlayerToCraftResource();
}

void KioskResourceCraftPermitter::Permit(bool cook) {
    // One flag drives both objects in opposite directions, so a call leaves exactly one switched
    // on, and repeating it changes nothing.
    resourceCraftInteractableForPlayer->Object().SetActive(!cook);
    resourceCraftInteractableForCook->Object().SetActive(cook);
}
