#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "state/level/zone_type.h"

class Worker;
class WorkerPointSetter;
class WorkerWorkBehaviour;
struct PawnBuffSettings;

/// Employs one worker, who appears a second after the station is switched on and stays as long as the level.
class WorkerStation : public engine::Component {
public:
    static void Describe(engine::Type<WorkerStation>& type);

    WorkerStation();
    ~WorkerStation() override;

    /// Empty until the worker has appeared.
    engine::Ref<Worker> WorkerInstance() const { return workerInstance; }

    /// Gives the worker a fresh copy of the work behaviour.
    void SetWorkBehaviour();
    /// Puts a stuck worker back where it first appeared.
    void ResetWorker();
    /// Sends the worker on a stroll. False when there is nowhere to go.
    bool SetRandomIdlePoint();
    engine::Ref<WorkerPointSetter> GetRandomIdlePoint() const;

    /// Kept for a worker who has yet to appear. False when the station has it already, or upgrades are switched off.
    bool ApplyUpgrade(const engine::Asset<PawnBuffSettings>& upgrade);

private:
    void OnEnable() override;

    engine::Routine Hire();
    void SetupWorker();
    void InitUpgrades();
    void GiveUpgrade(const engine::Asset<PawnBuffSettings>& upgrade);
    void CheckWiring(std::vector<std::string>& problems) const;

    engine::Ref<engine::SceneObject> workerSpawnPoint;
    engine::Ref<Worker> workerTemplate;
    ZoneType workerZone = ZoneType::None;
    engine::Ref<WorkerPointSetter> startWorkPoint;  ///< Optional: where it walks first.
    std::vector<engine::Ref<WorkerPointSetter>> idleWaitPoints;
    std::unique_ptr<WorkerWorkBehaviour> workBehaviour;  ///< Only ever copied.
    std::vector<engine::Asset<PawnBuffSettings>> upgrades;

    engine::Ref<Worker> workerInstance;
};

/// One upgrade for a station's worker, given by wiring. It is not saved, so wire it to each load too.
class WorkerStationUpgrade : public engine::Component {
public:
    static void Describe(engine::Type<WorkerStationUpgrade>& type);

    void Upgrade();

private:
    void OnCreate() override;

    engine::Ref<WorkerStation> workerStation;
    engine::Asset<PawnBuffSettings> upgrade;
    engine::Event<> onUpgraded;
};
