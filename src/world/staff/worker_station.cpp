/*
 * Makes one worker for a station and hands it its zone, upgrades and behaviour. OnEnable starts
 * Hire, which waits, asks for the path grid to be baked and calls SetupWorker. Start and idle
 * points get SetWorkBehaviour as their callback, which leads the worker back to its work. The list
 * of upgrades serves a worker who is present as well as one still to come, and
 * WorkerStationUpgrade adds to it through ApplyUpgrade.
 */
#include "world/staff/worker_station.h"

#include <algorithm>

#include "core/helpers/collection_ext.h"
#include "engine/data/type.h"
#include "pawns/bots/worker_point_setter.h"
#include "pawns/buffs/pawn_buffs.h"
#include "pawns/graphics/pawn_graphics.h"
#include "pawns/graphics/pawn_skin.h"
#include "pawns/navigation/nav_point.h"
#include "pawns/navigation/pathfind_grid.h"
#include "pawns/workers/work_behaviours.h"
#include "pawns/workers/worker.h"
#include "state/level/level.h"
#include "world/upgrade_switch.h"

namespace {

constexpr float SecondsUntilWorkerAppears = 1;

}  // namespace

void WorkerStation::Describe(engine::Type<WorkerStation>& type) {
    type.Field("workerSpawnPoint", &WorkerStation::workerSpawnPoint)
        .Field("workerTemplate", &WorkerStation::workerTemplate)
        .Field("workerZone", &WorkerStation::workerZone)
        .Field("startWorkPoint", &WorkerStation::startWorkPoint)
        .Field("idleWaitPoints", &WorkerStation::idleWaitPoints)
        .Field("workBehaviour", &WorkerStation::workBehaviour)
        .Field("upgrades", &WorkerStation::upgrades)
        .State("WorkerInstance", &WorkerStation::workerInstance)
        .Check(&WorkerStation::CheckWiring);
}

WorkerStation::WorkerStation() = default;
WorkerStation::~WorkerStation() = default;

void WorkerStation::OnEnable() {
    if (!workerInstance) Start(Hire());
}

engine::Routine WorkerStation::Hire() {
    co_await engine::Seconds(SecondsUntilWorkerAppears);
    // So that the worker's first search sees whatever was built with the station.
    PathfindGrid::OnBakeGrid().Raise();
    co_await engine::NextPhysicsStep{};
    SetupWorker();
}

void WorkerStation::SetupWorker() {
    // If two hires overlap, the later one ends here and adds no second worker.
    if (workerInstance) return;
    workerInstance = engine::Instantiate(*workerTemplate,
                                         {.position = workerSpawnPoint->Position(), .rotation = engine::NoRotation});
    // Zone, station and upgrades come before the first behaviour, which therefore starts with all
    // of them in place.
    workerInstance->SetZoneType(workerZone);
    workerInstance->SetStation(this);
    InitUpgrades();
    if (!startWorkPoint) return SetWorkBehaviour();
    startWorkPoint->SetBehaviour(*workerInstance, {this, &WorkerStation::SetWorkBehaviour});
}

void WorkerStation::SetWorkBehaviour() {
    // Without a wired behaviour the worker keeps the one it has.
    if (workerInstance && workBehaviour) workerInstance->SetBehaviour(workBehaviour->Copy());
}

void WorkerStation::ResetWorker() {
    if (!workerInstance) return;
    // Stopped before it is moved, so that the old walk does not go on from the new place.
    workerInstance->StopMovement(true);
    workerInstance->Object().SetPosition(workerSpawnPoint->Position());
    SetWorkBehaviour();
}

bool WorkerStation::SetRandomIdlePoint() {
    const auto point = GetRandomIdlePoint();
    // Needs a worker who has already appeared. With no idle points the result is empty, and the
    // caller gets false.
    if (point) point->SetBehaviour(*workerInstance, {this, &WorkerStation::SetWorkBehaviour});
    return static_cast<bool>(point);
}

engine::Ref<WorkerPointSetter> WorkerStation::GetRandomIdlePoint() const {
    return CollectionExt::GetRandomOrDefault(idleWaitPoints);
}

bool WorkerStation::ApplyUpgrade(const engine::Asset<PawnBuffSettings>& upgrade) {
    // An upgrade counts once. With A in the list, giving B returns true and leaves A and B; giving
    // B again returns false and changes nothing.
    if (!AreUpgradesEnabled() || std::ranges::count(upgrades, upgrade) > 0) return false;
    upgrades.push_back(upgrade);
    // Only this one, or the earlier ones that stack would count again.
    if (workerInstance) GiveUpgrade(upgrade);
    return true;
}

void WorkerStation::InitUpgrades() {
    // Wired upgrades are given even when upgrades are switched off, as only ApplyUpgrade asks for
    // the switch.
    for (const auto& upgrade : upgrades) GiveUpgrade(upgrade);
}

void WorkerStation::GiveUpgrade(const engine::Asset<PawnBuffSettings>& upgrade) {
    workerInstance->Buffs()->CreateNewBuff(upgrade);
    // Upgrades are given in list order, so the last one with a skin decides the look.
    if (upgrade->overrideSkin) workerInstance->Graphics()->AssignSkin(*upgrade->overrideSkin);
}

void WorkerStation::CheckWiring(std::vector<std::string>& problems) const {
    const auto level = Object().GetComponentInParent<Levels::Level>();
    // A station outside a level has no points to search, so it reports nothing.
    if (!level) return;
    const auto isBin = [this](const engine::Ref<NavMesh::NavPoint>& point) {
        return point->Zone() == workerZone && point->PointType() == NavPointType::Trash;
    };
    // Points that are switched off at the time of the check count as well.
    const auto points = level->Object().GetComponentsInChildren<NavMesh::NavPoint>(engine::Inactive::Include);
    if (std::ranges::none_of(points, isBin))
        problems.emplace_back("its zone has no bin, so its worker would wait for ever");
}

void WorkerStationUpgrade::Describe(engine::Type<WorkerStationUpgrade>& type) {
    type.Field("workerStation", &WorkerStationUpgrade::workerStation)
        .Field("upgrade", &WorkerStationUpgrade::upgrade)
        .Field("onUpgraded", &WorkerStationUpgrade::onUpgraded)
        .Action("Upgrade", &WorkerStationUpgrade::Upgrade);
}

void WorkerStationUpgrade::OnCreate() {
    DeactivateIfUpgradesAreOff(Object());
}

void WorkerStationUpgrade::Upgrade() {
    // Tested here too, because wiring can call this action before OnCreate has run.
    if (DeactivateIfUpgradesAreOff(Object())) return;
    if (workerStation && workerStation->ApplyUpgrade(upgrade)) onUpgraded.Raise();
}
