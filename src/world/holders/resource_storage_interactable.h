#pragma once
#include "engine/scene/component.h"
#include "pawns/actions/interactable.h"
#include "pawns/pawn_type.h"
#include "world/holders/storage_permissions.h"

namespace NavMesh {
class NavPoint;
}

class ResourceStorage;

/// Where a pawn stands to put items into a storage, or to take them out.
class ResourceStorageInteractable : public engine::Component, public IInteractable {
public:
    static void Describe(engine::Type<ResourceStorageInteractable>& type);

    /// Called by the storage. Until then the zone serves nobody.
    void Setup(engine::Ref<ResourceStorage> servedStorage) { storage = servedStorage; }
    engine::Ref<ResourceStorage> Storage() const { return storage; }
    /// Where a worker stands to use it.
    engine::Ref<NavMesh::NavPoint> NavPoint() const { return navPoint; }

    void OnInteractionEnter(Pawn& pawn) override;
    void OnInteractionStay(Pawn& pawn) override;
    void OnInteractionExit(Pawn& pawn) override;

private:
    static constexpr auto EveryPawnType = static_cast<PawnType>(0x7FFFFFFF);

    bool Serves(const Pawn& pawn) const;

    StoragePermissions permissions = StoragePermissions::None;
    engine::Ref<NavMesh::NavPoint> navPoint;
    PawnType allowedToInteractPawnType = EveryPawnType;

    engine::Ref<ResourceStorage> storage;
};
