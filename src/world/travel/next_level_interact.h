#pragma once
#include "pawns/actions/interactable.h"
#include "ui/displays/world_display.h"

namespace engine {
class RectTransform;
}
class Car;
class NextLevelInteractUI;

/// The gate to the next garage. A player who stands in it is shown a button, and pressing that drives off for free.
class NextLevelInteract : public engine::Component, public IInteractable {
public:
    static void Describe(engine::Type<NextLevelInteract>& type);

    bool Active() const { return active; }
    bool IsDeparting() const { return static_cast<bool>(departure); }
    void Toggle(bool toggle) { active = toggle; }
    /// Unlocks the garage and leaves for it, if the gate is active.
    void OnEnter();

    void OnInteractionEnter(Pawn& pawn) override;
    void OnInteractionStay(Pawn& pawn) override;
    void OnInteractionExit(Pawn& pawn) override;

private:
    void OnCreate() override;

    engine::Routine Depart();
    void DriveOff() const;

    engine::Ref<NextLevelInteractUI> interactUI;
    engine::Ref<Car> car;
    int unlockLevelId = 0;
    engine::Event<> onStart;

    bool active = false;
    engine::RoutineHandle departure;
};

/// The gate's button, on a canvas in the world.
class NextLevelInteractUI : public WorldDisplay {
public:
    static void Describe(engine::Type<NextLevelInteractUI>& type);

    void Setup(NextLevelInteract& gate);
    void UpdateVisibility(bool show, bool animate);
    void Pressed() { interact->OnEnter(); }

private:
    engine::Ref<engine::Component> Body() const override;

    engine::Ref<engine::RectTransform> rect;

    engine::Ref<NextLevelInteract> interact;
};
