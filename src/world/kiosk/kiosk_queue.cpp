/*
 * Keeps an ordered line of clients, gives each a spot behind the front and lets the nearest one
 * take the lead. Joining, leaving and moving to the front all end in the same update, which drops
 * dead references, recalculates the spots and then informs the clients. On physics steps, an
 * optional search round the front looks for a queueing client that is closer than the one in first
 * place.
 */
#include "world/kiosk/kiosk_queue.h"

#include <limits>

#include "core/helpers/collection_ext.h"
#include "engine/data/type.h"
#include "engine/physics/collider.h"
#include "pawns/clients/client.h"
#include "world/kiosk/zone_registry.h"

using engine::Ref;
using engine::Vec3;

void KioskQueue::Describe(engine::Type<KioskQueue>& type) {
    type.Field("distanceBetweenQueueMembers", &KioskQueue::distanceBetweenQueueMembers)
        .Field("arrangeClientsByProximityToQueue", &KioskQueue::arrangeClientsByProximityToQueue)
        .Field("pawnLayerMask", &KioskQueue::pawnLayerMask)
        .Field("zoneType", &KioskQueue::zoneType)
        .Field("resourceReceivePointTransform", &KioskQueue::resourceReceivePointTransform)
        .State("clientsInKioskQueue", &KioskQueue::clientsInKioskQueue);
}

Ref<KioskQueue> KioskQueue::GetKioskQueueByZoneType(ZoneType zone) {
    return CollectionExt::ElementAtOrDefault(ZoneRegistry<KioskQueue>::In(zone), 0);
}

void KioskQueue::OnEnable() {
    ZoneRegistry<KioskQueue>::Add(*this);
}

void KioskQueue::OnDisable() {
    ZoneRegistry<KioskQueue>::Remove(*this);
}

void KioskQueue::AddClientToKioskQueue(Client& client) {
    if (CollectionExt::AddIfNotContains(clientsInKioskQueue, client)) UpdateKioskQueue();
}

void KioskQueue::RemoveClientFromKioskQueue(Client& client) {
    if (std::erase(clientsInKioskQueue, Ref<Client>(client)) > 0) UpdateKioskQueue();
}

void KioskQueue::UpdateKioskQueue() {
    // The order matters. Dead references go first, because the spots are counted from the list and
    // informing dereferences each entry. Spots come before informing, so that a client asking for
    // its position in the callback gets the new one.
    CollectionExt::RemoveNulls(clientsInKioskQueue);
    UpdateSpotPositions();
    InformClientsAboutKioskQueueUpdate();
}

Vec3 KioskQueue::GetClientPosition(const Client& client) const {
    // Reads the spots stored by the last update, so moving the queue's object has no effect here
    // until the next one.
    return spotPositions.at(static_cast<std::size_t>(IndexOf(client)));
}

Vec3 KioskQueue::GetSpotPosition(int index) const {
    if (resourceReceivePointTransform && index == 0) return resourceReceivePointTransform->Position();
    // With a receive point, index 0 stands there and the line proper starts at index 1. At a
    // spacing of 5, index 3 is then 10 units behind this object; without a receive point it is 15.
    const int stepsBack = resourceReceivePointTransform ? index - 1 : index;
    return Object().Position() - Object().Forward() * (distanceBetweenQueueMembers * static_cast<float>(stepsBack));
}

float KioskQueue::OverlapSphereRadius() const {
    // The reach grows with the line: three clients at a spacing of 5 give 15 units.
    return distanceBetweenQueueMembers * static_cast<float>(NumberOfClientsInKioskQueue());
}

int KioskQueue::IndexOf(const Client& client) const {
    const auto found = std::ranges::find(clientsInKioskQueue, &client, &Ref<Client>::Get);
    return found == clientsInKioskQueue.end() ? Client::NotInQueue
                                              : static_cast<int>(found - clientsInKioskQueue.begin());
}

void KioskQueue::UpdateSpotPositions() {
    spotPositions.clear();
    for (int index = 0; index < NumberOfClientsInKioskQueue(); ++index) spotPositions.push_back(GetSpotPosition(index));
}

void KioskQueue::InformClientsAboutKioskQueueUpdate() {
    // The walk goes from the back to the front. Erasing an entry shifts only those behind it,
    // which have already had their turn.
    CollectionExt::ForEachReversed(clientsInKioskQueue, [](Ref<Client> client, int index) {
        client->SetCurrentIndexInQueue(index);
        client->OnKioskQueueUpdated();
    });
}

void KioskQueue::OnPhysicsStep() {
    if (!arrangeClientsByProximityToQueue || clientsInKioskQueue.empty()) return;
    const Ref<Client> nearest = FindClientNearestTheFront();
    // Nothing happens while the nearest client already leads, which spares the whole line a fresh
    // update on every physics step.
    if (nearest && nearest->CurrentIndexInQueue() != 0) MoveClientOnTopOfQueue(*nearest);
}

Ref<Client> KioskQueue::FindClientNearestTheFront() {
    const Vec3 front = GetSpotPosition(0);
    engine::Physics::OverlapSphere(front, OverlapSphereRadius(), pawnLayerMask, nearby);
    Ref<Client> nearest;
    float least = std::numeric_limits<float>::infinity();
    for (const Ref<engine::Collider>& collider : nearby) {
        const auto client = collider->Object().GetComponentInParent<Client>();
        // The sphere can also catch pawns that are not clients, or clients that are not in this
        // line. They have no index to swap, so they must be skipped.
        if (!client || IndexOf(*client) == Client::NotInQueue) continue;
        // Squared distances rank the same as real ones and need no square root. On a tie, the
        // first one found stays.
        const float distance = engine::LengthSquared(client->Object().Position() - front);
        if (distance >= least) continue;
        least = distance;
        nearest = client;
    }
    return nearest;
}

void KioskQueue::MoveClientOnTopOfQueue(Client& client) {
    // This is a swap, not a shift. If D is nearest in A, B, C, D, the line becomes D, B, C, A: the
    // old leader drops to D's former place while B and C keep theirs.
    CollectionExt::Swap(clientsInKioskQueue, 0, IndexOf(client));
    UpdateKioskQueue();
}
