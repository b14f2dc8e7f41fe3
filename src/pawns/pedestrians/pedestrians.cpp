/*
 * Keeps a level supplied with pedestrians and sends them along random paths. The manager's frame
 * check spawns one pawn per delay until its list reaches the maximum. A walker puts its bot at the
 * first point of a path and hands the points to the pathfinder, whose arrival event then picks the
 * next path, so the walker needs no frame code.
 */
#include "pawns/pedestrians/pedestrians.h"

#include "core/helpers/collection_ext.h"
#include "engine/data/type.h"
#include "engine/motion/spline.h"
#include "pawns/bots/bot.h"
#include "pawns/bots/bot_pathfinder.h"
#include "pawns/graphics/pawn_graphics.h"
#include "pawns/graphics/pawn_skin.h"
#include "state/level/level.h"
#include "state/level/level_manager.h"

void PedestrianManager::Describe(engine::Type<PedestrianManager>& type) {
    type.Field("pedestrianTemplate", &PedestrianManager::pedestrianTemplate)
        .Field("maxPedestrianCount", &PedestrianManager::maxPedestrianCount)
        .Field("pedestrianSpawnDelay", &PedestrianManager::pedestrianSpawnDelay)
        .State("spawnedPeds", &PedestrianManager::spawnedPeds);
}

void PedestrianManager::OnFrame() {
    // With the defaults of 5 and 5, pedestrians appear at about 5, 10, 15, 20 and 25 after
    // creation, and then the count ends it.
    if (std::ssize(spawnedPeds) >= maxPedestrianCount || engine::Time::Now() < spawnCooldown) return;
    RestartCooldown();
    spawnedPeds.push_back(SpawnPed());
}

void PedestrianManager::RestartCooldown() {
    spawnCooldown = engine::Time::Now() + pedestrianSpawnDelay;
}

engine::Ref<Pawn> PedestrianManager::SpawnPed() {
    return engine::Instantiate(*pedestrianTemplate, {.position = engine::Zero, .rotation = engine::NoRotation});
}

void PedWalker::OnStart() {
    bot = GetPawn().As<Bot>();
    bot->Pathfinder()->onReachedTargetPoint.Add(this, &PedWalker::FindNewPath);
    FindNewPath();
}

void PedWalker::FindNewPath() {
    const auto path = CollectionExt::GetRandomOrDefault(Levels::LevelManager::I()->CurrentLevel()->PedPaths());
    if (!path || path->PointCount() == 0) return;
    WayPoints points;
    for (int index = 0; index < path->PointCount(); ++index) points.push_back(path->Point(index));

    bot->Graphics()->CurrentSkin()->SetNewClothes();
    // The first point has to be read before the list is moved into the pathfinder.
    Object().SetPosition(points.front());
    bot->Pathfinder()->SetPoints(std::move(points));
}
