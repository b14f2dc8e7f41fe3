/*
 * Enters the car types in the engine's type registry, with one Add call for each. Components such
 * as RaceManager and plain structs such as RaceData go through the same call. The race and vehicle
 * types describe their fields, states and actions in a static Describe, either their own or one
 * inherited from a base class.
 */
#include "cars/types.h"

#include "cars/driving/car_data.h"
#include "cars/driving/car_input.h"
#include "cars/driving/car_physics.h"
#include "cars/driving/car_spline_follow_point.h"
#include "cars/driving/car_wheel.h"
#include "cars/driving/spline_helpers.h"
#include "cars/jobs/automatic.h"
#include "cars/jobs/delivery.h"
#include "cars/jobs/first_job_lessons.h"
#include "cars/jobs/job_pointer.h"
#include "cars/jobs/painting.h"
#include "cars/jobs/timed_hold.h"
#include "cars/jobs/tire_change.h"
#include "cars/model/car.h"
#include "cars/model/car_graphics.h"
#include "cars/model/car_in_garage_check.h"
#include "cars/model/car_interior.h"
#include "cars/pitstop/car_pit_stop.h"
#include "cars/pitstop/end_car_chooser.h"
#include "cars/pitstop/next_level_pit_stop.h"
#include "cars/pitstop/pitstop.h"
#include "cars/pitstop/pitstop_driver.h"
#include "cars/pitstop/pitstop_order_ui.h"
#include "cars/pitstop/pitstop_settings.h"
#include "cars/races/race.h"
#include "cars/races/race_manager.h"
#include "cars/races/race_start.h"
#include "cars/races/racer.h"
#include "cars/vehicles/moving_crane.h"
#include "cars/vehicles/vehicle_car.h"
#include "cars/vip/rewarded_pit_stop.h"
#include "cars/vip/vip_car_cutscene_listener.h"
#include "cars/vip/vip_client_ui.h"
#include "cars/vip/vip_hud.h"
#include "engine/data/type.h"

// Each type is named at compile time and nothing here searches for types, so a new one needs its
// header above and a line of its own below.
void RegisterCarTypes(engine::TypeRegistry& types) {
    types.Add<RewardedPitStop>();
    types.Add<RewardedPitStopSettings>();
    types.Add<VipClientUI>();
    types.Add<VIPClientTimerUI>();
    types.Add<FocusOnVIPCarButton>();
    types.Add<VIPCarCutsceneListener>();

    types.Add<CarEngineData>();
    types.Add<CarSuspensionData>();
    types.Add<CarTireData>();
    types.Add<CarInput>();
    types.Add<CarPhysics>();
    types.Add<CarSplineFollowPoint>();
    types.Add<CarWheel>();
    types.Add<CarSpeedMultiplier>();
    types.Add<CarStringControll>();
    types.Add<CarGenericAutomaticTimeSequence>();
    types.Add<PitStopGenericAutomaticTime>();
    types.Add<GenericResourceInteractSequence>();
    types.Add<GenericResourceInteractable>();
    types.Add<CarPaintingSequence>();
    types.Add<CarPaintingInteractable>();
    types.Add<CarTimeSequence>();
    types.Add<CarTimeInteractable>();
    types.Add<CarTireChangeSequence>();
    types.Add<ChangableCarTire>();
    types.Add<JobPointer>();
    types.Add<FirstJobLessons>();
    // Race, Racer and RacerPlayer are marked as added by code in their Describe, and RaceManager
    // creates them when it sets up a race. They are registered like the rest all the same.
    types.Add<Race>();
    // Not a component: RaceManager and RaceStartInteract hold it as an asset, and its track and
    // cars are templates from which a race is built.
    types.Add<RaceData>();
    types.Add<RaceManager>();
    types.Add<Racer>();
    // Its Describe builds on that of Racer through Base, yet both types have an entry of their
    // own.
    types.Add<RacerPlayer>();
    types.Add<RaceStartInteract>();
    types.Add<RaceTrack>();
    types.Add<StartRaceUI>();
    types.Add<VehicleWheel>();
    types.Add<VehicleCar>();
    types.Add<VehicleCarInput>();
    types.Add<VehicleCarInterior>();
    types.Add<VehicleCarPhysics>();
    types.Add<VehicleCarSeat>();
    // The crane has a class for each of its parts, even where the body is empty. MovingCrane takes
    // its Describe from Vehicle, and MovingCranePhysics has its own for the two speeds.
    types.Add<MovingCrane>();
    types.Add<MovingCraneInput>();
    types.Add<MovingCraneInterior>();
    types.Add<MovingCranePhysics>();
    types.Add<MovingCraneSeat>();
    types.Add<Car>();
    types.Add<CarGraphics>();
    types.Add<CarColorSet>();
    types.Add<CarSpeed>();
    types.Add<CarInGarageCheck>();
    types.Add<CarInterior>();
    types.Add<CarInteriorSeat>();
    types.Add<CarPitStop>();
    types.Add<World::EndCarChooser>();
    types.Add<NextLevelPitStop>();
    types.Add<Pitstop>();
    types.Add<PitstopDriver>();
    types.Add<PitstopOrderUI>();
    types.Add<PitstopSettings>();
}
