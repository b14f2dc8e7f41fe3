#pragma once
#include <vector>

#include "engine/scene/component.h"
#include "pawns/actions/interactable.h"
#include "world/resources/resource_type.h"

class ResourcePickup;

/// What a bin does about one kind, for tutorials and goals.
struct ResourceTypeEvent {
    static void Describe(engine::Type<ResourceTypeEvent>& type);

    bool onlyPlayer = true;
    ResourceType resourceType = ResourceType::None;
    int amount = 1;  ///< At least this many within one physics step.
    engine::Event<> action;
};

/// Takes from a pawn's stack whatever may be binned, wherever it lies, and leaves the rest, which closes up.
class ResourceTrashBin : public engine::Component, public IInteractable {
public:
    static void Describe(engine::Type<ResourceTrashBin>& type);

    void OnInteractionEnter(Pawn& pawn) override;
    void OnInteractionStay(Pawn& pawn) override;
    void OnInteractionExit(Pawn& pawn) override;

private:
    /// Gives the kind of each item that went in.
    std::vector<ResourceType> DumpFrom(Pawn& pawn);
    void Swallow(ResourcePickup& item);
    void RaiseDumpEvents(const Pawn& pawn, const std::vector<ResourceType>& dumped) const;

    engine::Event<> onTrashDumped;
    std::vector<ResourceTypeEvent> trashTypeEvents;
};
