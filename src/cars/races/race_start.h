#pragma once
#include "pawns/actions/interactable.h"

namespace engine {
class Canvas;
}
class StartRaceUI;
struct RaceData;

/// The spot at which the player is offered a race.
class RaceStartInteract : public engine::Component, public IInteractable {
public:
    static void Describe(engine::Type<RaceStartInteract>& type);

    void StartRace();

    void OnInteractionEnter(Pawn& pawn) override;
    void OnInteractionStay(Pawn& pawn) override;
    void OnInteractionExit(Pawn& pawn) override;

private:
    void OnStart() override;

    void RefreshButton();

    engine::Ref<StartRaceUI> ui;
    engine::Asset<RaceData> raceData;

    bool active = false;
};

/// The start button, in the world. It hides by its scale, so put the canvas below it.
class StartRaceUI : public engine::Component {
public:
    static void Describe(engine::Type<StartRaceUI>& type);

    void Initialize(RaceStartInteract& start);
    void Toggle(bool show) { Object().SetLocalScale(show ? engine::One : engine::Zero); }
    void StartRaceButton() { raceStartInteract->StartRace(); }

private:
    engine::Ref<engine::Canvas> canvas;

    engine::Ref<RaceStartInteract> raceStartInteract;
};
