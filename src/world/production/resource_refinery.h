#pragma once
#include "pawns/actions/interactable.h"
#include "world/holders/resource_holder.h"

namespace engine {
class Text;
}

class ResourceSpawner;

/// The two labels of a refinery's sign. They keep the texts that they were authored with.
class RefineryUI : public engine::Component {
public:
    static void Describe(engine::Type<RefineryUI>& type);

private:
    engine::Ref<engine::Text> inputText;
    engine::Ref<engine::Text> outputText;
};

/// Swallows the allowed kinds off a pawn's stack, and turns each batch into new items on its output spawner.
/// It is shut unless content opens it. Nothing of it is saved.
class ResourceRefinery : public ResourceHolder, public IInteractable {
public:
    static void Describe(engine::Type<ResourceRefinery>& type);

    bool IsInteractable() const { return isInteractable; }
    void SetInteractable(bool open) { isInteractable = open; }

    /// One item of each allowed kind at most.
    void TryDepositItems(Pawn& pawn);
    bool CanRefine() const { return isInteractable && !refineSequence && Count() >= requiredAmount; }
    void TryRefine();

    void OnRefresh(bool force) override;
    void OnInteractionEnter(Pawn& pawn) override;
    void OnInteractionStay(Pawn& pawn) override;
    void OnInteractionExit(Pawn& pawn) override;

private:
    void OnAdd(ResourcePickup&) override { OnRefresh(false); }
    void OnTake(ResourcePickup&) override {}

    void DepositItemRefineryAnimation(ResourcePickup& item);
    engine::Routine Refine();

    engine::Ref<engine::SceneObject> resourceFlyPoint;
    float refineTime = 1;  ///< Seconds of game time.
    int requiredAmount = 1;
    engine::Ref<ResourceSpawner> outputSpawner;
    int outputResourceAmount = 1;
    int outputResourceValue = 1;
    engine::Ref<RefineryUI> refineryUI;
    engine::Event<> onRefineStart;
    engine::Event<> onRefineComplete;

    bool isInteractable = false;
    engine::RoutineHandle refineSequence;
};
