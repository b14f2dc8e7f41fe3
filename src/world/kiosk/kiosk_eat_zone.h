#pragma once
#include <vector>

#include "engine/scene/component.h"
#include "state/level/zone_type.h"

class Client;

/// A client and the spot that it holds.
struct ClientGroupEntry {
    engine::Ref<Client> client;
    int index = -1;
    engine::Vec3 spotPosition = engine::Zero;
};

/// A ring of spots round this object, where a kiosk's clients stand to eat.
class KioskEatZone : public engine::Component {
public:
    static void Describe(engine::Type<KioskEatZone>& type);

    /// The zone's first enabled one, or none.
    static engine::Ref<KioskEatZone> GetKioskEatZoneByZoneType(ZoneType zone);
    ZoneType Zone() const { return zoneType; }

    /// Gives it a spot, unless it has one.
    void AddClientToKioskEatZone(Client& client);
    void RemoveClientFromKioskEatZone(Client& client);
    /// Zero for a client without a spot.
    engine::Vec3 GetClientPosition(const Client& client) const;

    /// Those that have reached their spot.
    void RegisterStandingClient(Client& client);
    void UnregisterStandingClient(Client& client);
    int NumberOfStandingClients() const { return static_cast<int>(standingClients.size()); }

    /// Any free spot, or one to share when all are held.
    int GetClientIndex() const;
    /// Spot 0 lies along the world's z axis, however the object is turned.
    engine::Vec3 GetSpotPosition(int index) const;

private:
    void OnEnable() override;
    void OnDisable() override;

    const ClientGroupEntry* FindEntry(const Client& client) const;
    int SpotCount() const;

    float eatZoneRadius = 10;
    int numberOfEatZoneSpots = 10;
    ZoneType zoneType = ZoneType::None;

    std::vector<ClientGroupEntry> clientGroupEntries;
    std::vector<engine::Ref<Client>> standingClients;
};
