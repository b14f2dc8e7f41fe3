#pragma once
#include <vector>

#include "pawns/pawn_component.h"

class Bot;

/// Sends out passers-by, one at a time, until there are enough. They stay for good.
class PedestrianManager : public engine::Component {
public:
    static void Describe(engine::Type<PedestrianManager>& type);

    engine::Ref<Pawn> SpawnPed();

private:
    void OnCreate() override { RestartCooldown(); }
    void OnFrame() override;
    void RestartCooldown();

    engine::Ref<Pawn> pedestrianTemplate;
    int maxPedestrianCount = 5;
    float pedestrianSpawnDelay = 5;

    std::vector<engine::Ref<Pawn>> spawnedPeds;
    double spawnCooldown = 0;  ///< The game time of the next one.
};

/// Walks one of the level's pedestrian paths, and at its end turns up at the start of another as someone else.
class PedWalker : public PawnComponent {
public:
    /// Does nothing in a level without such paths.
    void FindNewPath();

private:
    void OnStart() override;

    engine::Ref<Bot> bot;
};
