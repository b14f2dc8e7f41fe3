/*
 * Passes a pawn's presence in a zone on to its inventory, which does the actual exchange with the
 * storage. All three callbacks first ask `Serves`, so a pawn of the wrong type, or a zone not yet
 * set up, causes neither an exchange nor an event.
 */
#include "world/holders/resource_storage_interactable.h"

#include "engine/data/type.h"
#include "pawns/inventory/pawn_stack_inventory.h"
#include "pawns/navigation/nav_point.h"
#include "pawns/pawn.h"
#include "pawns/workers/errands.h"
#include "world/holders/resource_storage.h"

void ResourceStorageInteractable::Describe(engine::Type<ResourceStorageInteractable>& type) {
    DescribeEvents(type);
    type.Field("permissions", &ResourceStorageInteractable::permissions)
        .Field("navPoint", &ResourceStorageInteractable::navPoint)
        .Field("allowedToInteractPawnType", &ResourceStorageInteractable::allowedToInteractPawnType);
}

bool ResourceStorageInteractable::Serves(const Pawn& pawn) const {
    return storage && HasFlag(allowedToInteractPawnType, pawn.Type());
}

void ResourceStorageInteractable::OnInteractionEnter(Pawn& pawn) {
    if (Serves(pawn)) onInteractEnter.Raise();
}

void ResourceStorageInteractable::OnInteractionStay(Pawn& pawn) {
    // Also guards the dereferences of `storage` below.
    if (!Serves(pawn)) return;
    // A worker returning goods takes a path of its own, which is not given the zone's permissions.
    if (WorkerPutBack::IsPuttingBack(pawn, *storage)) {
        pawn.Inventory()->PutBack(*storage);
    } else {
        pawn.Inventory()->StorageInteract(*storage, permissions);
    }
    // Raised for each served call, whether or not an item changed hands.
    onInteractStay.Raise();
}

void ResourceStorageInteractable::OnInteractionExit(Pawn& pawn) {
    if (Serves(pawn)) onInteractExit.Raise();
}
