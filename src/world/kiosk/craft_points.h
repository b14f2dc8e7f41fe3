#pragma once
#include "pawns/actions/interactable.h"
#include "state/level/level_element.h"
#include "world/resources/required_resource.h"

class Cook;
class KioskUI;
class Player;
class ResourceHolder;
class ResourceSpawner;
class SaveableResourceStorage;
namespace OffScreenTargets {
class OffScreenTarget;
}
namespace NavMesh {
class NavPoint;
}

/// Where a pawn stands to make a kiosk's food, one item after another. Stepping away loses the unfinished one.
class KioskCraftPoint : public LevelElement, public IInteractable {
public:
    static void Describe(engine::Type<KioskCraftPoint>& type);
    void Initialize(Levels::Level& level, engine::Callback<> onInitialized) override;

    void OnInteractionEnter(Pawn&) override { ResetInteractable(); }
    void OnInteractionStay(Pawn& pawn) override { Interact(pawn); }
    void OnInteractionExit(Pawn&) override { ResetInteractable(); }

    /// Begins the next item, if there is room for it and this is the kind of pawn that works here.
    virtual void Interact(Pawn& pawn) = 0;
    void ResetInteractable();

protected:
    /// Does this frame's part of the work. False, having done nothing, once the item is ready.
    bool Work();
    void MakeItem();

    engine::Ref<ResourceSpawner> resourceSpawner;  ///< Makes the food, into the kiosk's storage.
    float interactProgress = 0;
    engine::RoutineHandle interactSequence;

private:
    float interactDuration = 1;  ///< Seconds an item. The remote configuration sets it.
};

/// The player's craft point. It also counts the stock and pays for each sale, even while a cook has taken over.
class KioskResourceCraftInteractable : public KioskCraftPoint {
public:
    static void Describe(engine::Type<KioskResourceCraftInteractable>& type);

    void OnInteractionExit(Pawn& pawn) override;
    void Interact(Pawn& pawn) override;

    const RequiredResource& Stock() const { return requiredResource; }
    /// Counts one more item, without any show.
    void CountItemMade();

    /// Points the player here exactly if the stock is empty.
    void UpdateKioskOffScreenTarget();
    void ToggleOffScreenTarget(bool on);

    /// For the construction that opens the kiosk: when it is bought, and when it is loaded as bought.
    void OnConstructionComplete() { filledResourceStorageCompletelyOnce = false; }
    void OnConstructionCompleted();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void InitializeRequiredResources(int count);
    engine::Routine Craft(engine::Ref<Player> player);
    void CompleteInteraction();
    void OnResourceAddedToStorage();
    void OnResourceWithdrawedFromStorage();
    void RefreshDisplay();
    void ReportFilled();

    engine::Ref<KioskUI> kioskUI;
    engine::Ref<SaveableResourceStorage> saveableResourceStorage;
    RequiredResource requiredResource;  ///< Its total should be the storage's capacity.
    engine::Ref<ResourceSpawner> moneySpawner;
    engine::Ref<OffScreenTargets::OffScreenTarget> offScreenTarget;  ///< Optional.
    engine::Event<> onFilledResourceStorageCompletelyForTheFirstTime;

    bool filledResourceStorageCompletelyOnce = false;
};

/// The cook's craft point, active only during a shift. The shift's last item ends it.
class CookKioskResourceCraftInteractable : public KioskCraftPoint {
public:
    static void Describe(engine::Type<CookKioskResourceCraftInteractable>& type);

    void Interact(Pawn& pawn) override;
    /// Where the cook stands.
    engine::Ref<NavMesh::NavPoint> NavPoint() const { return navPoint; }

private:
    engine::Routine Craft(engine::Ref<Cook> cook);
    void CompleteInteraction(Cook& cook);
    void OnResourceAddedToStorage();

    engine::Ref<ResourceHolder> resourceHolder;  ///< The kiosk's storage.
    engine::Ref<NavMesh::NavPoint> navPoint;
    engine::Ref<KioskResourceCraftInteractable> kioskResourceCraftInteractable;
};
