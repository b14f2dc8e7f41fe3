#pragma once
#include "engine/scene/component.h"
#include "state/level/zone_type.h"

class Cook;
namespace engine {
class ParticleSystem;
}

/// Where a hired cook appears. It also takes the cook away when the shift is over.
class CookStation : public engine::Component {
public:
    static void Describe(engine::Type<CookStation>& type);

    /// Both begin with a puff, and take effect after their delay.
    void SpawnCook();
    /// Does nothing without a cook.
    void DespawnCook();
    /// The shift has ended.
    void ResetCookStation();

private:
    engine::Routine SpawnSequence();
    void SetupCook();

    ZoneType zoneType = ZoneType::None;
    float delayBeforeCookSpawn = 1;
    float delayBeforeCookDespawn = 1;
    engine::Ref<engine::ParticleSystem> cookSpawnEffect;
    engine::Ref<engine::ParticleSystem> cookDespawnEffect;
    engine::Ref<Cook> cookTemplate;
    engine::Event<> onReset;  ///< Another cook may be hired.

    engine::Ref<Cook> cookInstance;
};
