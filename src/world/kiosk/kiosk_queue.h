#pragma once
#include <vector>

#include "engine/physics/physics.h"
#include "engine/scene/component.h"
#include "state/level/zone_type.h"

class Client;

/// The line at a kiosk. It runs backwards from this object, and tells each client its place whenever it changes.
class KioskQueue : public engine::Component {
public:
    static void Describe(engine::Type<KioskQueue>& type);

    /// The zone's first enabled one, or none.
    static engine::Ref<KioskQueue> GetKioskQueueByZoneType(ZoneType zone);
    ZoneType Zone() const { return zoneType; }

    /// Both are harmless to repeat.
    void AddClientToKioskQueue(Client& client);
    void RemoveClientFromKioskQueue(Client& client);
    void UpdateKioskQueue();

    int NumberOfClientsInKioskQueue() const { return static_cast<int>(clientsInKioskQueue.size()); }
    /// Throws for a client that is not queueing.
    engine::Vec3 GetClientPosition(const Client& client) const;
    engine::Vec3 GetSpotPosition(int index) const;
    /// How far from the front a client can claim it.
    float OverlapSphereRadius() const;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnPhysicsStep() override;

    int IndexOf(const Client& client) const;
    void UpdateSpotPositions();
    void InformClientsAboutKioskQueueUpdate();
    engine::Ref<Client> FindClientNearestTheFront();
    void MoveClientOnTopOfQueue(Client& client);

    float distanceBetweenQueueMembers = 5;
    /// Lets whoever is nearest go first, so that the counter does not wait for someone who is still far off.
    bool arrangeClientsByProximityToQueue = true;
    engine::LayerMask pawnLayerMask;
    ZoneType zoneType = ZoneType::None;
    /// Optional: where the front client stands. The second then stands at this object.
    engine::Ref<engine::SceneObject> resourceReceivePointTransform;

    std::vector<engine::Ref<Client>> clientsInKioskQueue;  ///< Front first.
    std::vector<engine::Vec3> spotPositions;
    engine::ColliderList nearby;
};
