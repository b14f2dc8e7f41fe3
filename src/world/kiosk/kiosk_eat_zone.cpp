/*
 * Hands out places on a circle to clients that come to eat, and separately tracks which of them
 * have arrived. A client first gets an entry with a spot index and a position, which it can then
 * ask for. Arrival is recorded in a second list, which neither depends on the entries nor changes
 * with them.
 */
#include "world/kiosk/kiosk_eat_zone.h"

#include <cmath>
#include <numbers>

#include "core/helpers/collection_ext.h"
#include "engine/data/type.h"
#include "pawns/clients/client.h"
#include "world/kiosk/zone_registry.h"

void KioskEatZone::Describe(engine::Type<KioskEatZone>& type) {
    type.Field("eatZoneRadius", &KioskEatZone::eatZoneRadius)
        .Field("numberOfEatZoneSpots", &KioskEatZone::numberOfEatZoneSpots)
        .Field("zoneType", &KioskEatZone::zoneType)
        .State("standingClients", &KioskEatZone::standingClients);
}

engine::Ref<KioskEatZone> KioskEatZone::GetKioskEatZoneByZoneType(ZoneType zone) {
    return CollectionExt::ElementAtOrDefault(ZoneRegistry<KioskEatZone>::In(zone), 0);
}

void KioskEatZone::OnEnable() {
    ZoneRegistry<KioskEatZone>::Add(*this);
}

void KioskEatZone::OnDisable() {
    ZoneRegistry<KioskEatZone>::Remove(*this);
}

void KioskEatZone::AddClientToKioskEatZone(Client& client) {
    if (FindEntry(client)) return;
    const int index = GetClientIndex();
    // The position is worked out once and stored, so moving this object later does not move the
    // spots already held.
    clientGroupEntries.push_back({client, index, GetSpotPosition(index)});
}

void KioskEatZone::RemoveClientFromKioskEatZone(Client& client) {
    // This frees the spot only. A client that was registered as standing still counts until it is
    // unregistered too.
    std::erase_if(clientGroupEntries, [&](const ClientGroupEntry& entry) { return entry.client.Get() == &client; });
}

engine::Vec3 KioskEatZone::GetClientPosition(const Client& client) const {
    const ClientGroupEntry* const entry = FindEntry(client);
    return entry ? entry->spotPosition : engine::Zero;
}

void KioskEatZone::RegisterStandingClient(Client& client) {
    CollectionExt::AddIfNotContains(standingClients, client);
}

void KioskEatZone::UnregisterStandingClient(Client& client) {
    std::erase(standingClients, engine::Ref<Client>(client));
}

int KioskEatZone::GetClientIndex() const {
    std::vector<int> vacant;
    for (int index = 0; index < SpotCount(); ++index) {
        // A shared spot has several entries and becomes vacant again only when the last of its
        // holders has gone.
        if (std::ranges::count(clientGroupEntries, index, &ClientGroupEntry::index) == 0) vacant.push_back(index);
    }
    return vacant.empty() ? engine::Random::Shared().Range(0, SpotCount()) : CollectionExt::GetRandomElement(vacant);
}

engine::Vec3 KioskEatZone::GetSpotPosition(int index) const {
    // Spots are spread evenly, starting at +z and turning towards +x. With 4 spots and a radius of
    // 10, spot 1 has an angle of a quarter turn and lies at x + 10, and spot 2 lies at z - 10.
    const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(index) / static_cast<float>(SpotCount());
    return Object().Position() + engine::Vec3(std::sin(angle), 0, std::cos(angle)) * eatZoneRadius;
}

// The result points into the vector, so it must not be kept across adding or removing a client.
const ClientGroupEntry* KioskEatZone::FindEntry(const Client& client) const {
    const auto found =
        std::ranges::find(clientGroupEntries, &client, [](const auto& entry) { return entry.client.Get(); });
    return found == clientGroupEntries.end() ? nullptr : &*found;
}

int KioskEatZone::SpotCount() const {
    // At least one spot, even if the field holds zero or less, so the angle never divides by zero.
    return std::max(numberOfEatZoneSpots, 1);
}
