/*
 * Picks a random car from `pitStopCars` after leaving out those the player cannot yet supply. One
 * locked resource in any stage rules a car out, unless it is scrap, which needs no unlocking.
 */
#include "cars/pitstop/pitstop_settings.h"

#include <algorithm>

#include "cars/driving/car_spline_follow_point.h"
#include "cars/pitstop/car_pit_stop.h"
#include "core/helpers/collection_ext.h"
#include "engine/data/type.h"
#include "state/save/game_data_manager.h"
#include "world/resources/resource_data.h"

namespace {

bool IsAccessible(const ResourceRequirement& requirement) {
    const ResourceData& kind = *requirement.resourceData;
    return kind.IsScrap() || Core::Storage::GameDataManager::I()->Profile().IsResourceUnlocked(kind.Type());
}

bool CanBeServed(const engine::Ref<Car>& car) {
    // `all_of` holds for an empty range, so a car without stages, or a stage without resources,
    // passes.
    return std::ranges::all_of(car->PitStop()->PitStopStages(), [](const CarPitStopStage& stage) {
        return std::ranges::all_of(stage.requirements.resources, IsAccessible);
    });
}

}  // namespace

void PitstopSettings::Describe(engine::Type<PitstopSettings>& type) {
    type.Field("progressionCars", &PitstopSettings::progressionCars)
        .Field("pitStopCars", &PitstopSettings::pitStopCars)
        .Field("forceDebugCar", &PitstopSettings::forceDebugCar)
        .Field("splineFollowPoint", &PitstopSettings::splineFollowPoint);
}

engine::Ref<Car> PitstopSettings::GetRandomCarWithAccessibleResources() const {
    // Filtered anew on each call, because the profile's unlocks change during play. When nothing
    // passes, `Pitstop::NextCarTemplate` falls back to the whole list.
    std::vector<engine::Ref<Car>> candidates;
    std::ranges::copy_if(pitStopCars, std::back_inserter(candidates), CanBeServed);
    return CollectionExt::GetRandomOrDefault(candidates);
}
