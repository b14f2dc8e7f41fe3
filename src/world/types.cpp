/*
 * Enters the world's components and data types into the engine's type registry, in one function
 * with one line for each type. The types are passed as template arguments, which is why the header
 * of each group is included here. The groups are for the reader and follow use rather than folder,
 * and some types stand ahead of the base that their description names.
 */
#include "world/types.h"

#include "engine/data/type.h"
#include "world/construction/compass.h"
#include "world/construction/construction.h"
#include "world/construction/construction_ui.h"
#include "world/construction/construction_zone.h"
#include "world/construction/constructions_settings.h"
#include "world/construction/interactable_marker.h"
#include "world/holders/holder_upgrade.h"
#include "world/holders/legacy_holders.h"
#include "world/holders/resource_storage_interactable.h"
#include "world/holders/saveable_holders.h"
#include "world/items/flight_settings.h"
#include "world/items/resource_pickup.h"
#include "world/kiosk/cook_progress.h"
#include "world/kiosk/cook_station.h"
#include "world/kiosk/craft_points.h"
#include "world/kiosk/currency_payer.h"
#include "world/kiosk/kiosk.h"
#include "world/kiosk/kiosk_eat_zone.h"
#include "world/kiosk/kiosk_queue.h"
#include "world/kiosk/kiosk_ui.h"
#include "world/pastimes/ball_game.h"
#include "world/pastimes/decorations.h"
#include "world/production/battery_charger.h"
#include "world/production/crafting_station.h"
#include "world/production/parts_painter.h"
#include "world/production/resource_converter.h"
#include "world/production/resource_refinery.h"
#include "world/props/garage_door_animation.h"
#include "world/props/opacity.h"
#include "world/props/see_through.h"
#include "world/props/stand_spawn.h"
#include "world/props/transparency_interactable.h"
#include "world/resources/idle_money_spawner.h"
#include "world/resources/resource_requirement_ui.h"
#include "world/rewards/construction_for_rewarded_ad.h"
#include "world/rewards/construction_rewarded_pickup.h"
#include "world/rewards/resource_rewarded_pickup.h"
#include "world/spawning/resource_interactable_spawner.h"
#include "world/spawning/resource_spawner.h"
#include "world/spawning/spawn_effects.h"
#include "world/staff/worker_station.h"
#include "world/staff/worker_station_upgrader.h"
#include "world/timed/time_interactable.h"
#include "world/trash/magnet.h"
#include "world/trash/resource_trash_bin.h"
#include "world/travel/next_level_interact.h"
#include "world/zones/decors.h"
#include "world/zones/zone_upgrade.h"
#include "world/zones/zone_upgrade_manager.h"

// A new world type needs both its include above and a line here. The function keeps no state of
// its own and writes only to the registry it is given.
void RegisterWorldTypes(engine::TypeRegistry& types) {
    // Rewards
    types.Add<ResourceRewardedPickup>();
    types.Add<ConstructionRewardedPickup>();
    types.Add<ConstructionForRewardedAd>();

    // Resources and items
    types.Add<ResourceData>();
    types.Add<ResourceRequirementUI>();
    types.Add<ResourcePickup>();
    types.Add<ResourceAnimationData>();

    // Holders
    types.Add<ResourceStacker>();
    types.Add<ResourceStorage>();
    types.Add<ResourceStorageInteractable>();
    types.Add<SaveableResourceStacker>();
    types.Add<SaveableResourceStorage>();
    types.Add<ResourceHolderUpgrade>();
    types.Add<ResourceStorageOld>();
    types.Add<ResourceStackerOld>();

    // Spawning
    types.Add<ResourceSpawner>();
    types.Add<ResourceInteractableSpawner>();
    types.Add<ResourceElasticPopEffect>();
    types.Add<ResourceElasticPopEffectData>();
    types.Add<ResourceExplodeEffect>();
    types.Add<ResourceExplodeEffectData>();

    // Production
    types.Add<ResourceConverter>();
    // The function stands at global scope, so types that live in a namespace are written with
    // their full path, here and further down.
    types.Add<World::Resources::TuningTableConverter>();
    types.Add<BatteryCharger>();
    types.Add<World::Resources::PartsPainter>();
    types.Add<ResourceRefinery>();
    types.Add<RefineryUI>();
    types.Add<ResourceCraftingStation>();

    // Kiosks
    types.Add<Kiosk>();
    types.Add<KioskQueue>();
    types.Add<KioskEatZone>();
    types.Add<KioskUI>();
    types.Add<KioskResourceCraftPermitter>();
    types.Add<KioskResourceCraftInteractable>();
    types.Add<CookKioskResourceCraftInteractable>();
    types.Add<CurrencyPayer>();
    types.Add<CookStation>();
    types.Add<CookPreparedResourceProgress>();
    types.Add<CookUI>();

    // Props
    types.Add<StandSpawn>();
    types.Add<Opacity>();
    types.Add<SeeThrough>();
    types.Add<TransparencyInteractable>();
    types.Add<GarageDoorAnimation>();

    // Staff
    types.Add<WorkerStation>();
    types.Add<WorkerStationUpgrade>();
    types.Add<WorkerStationUpgrader>();
    // Pastimes
    types.Add<World::Decorations::HueLampInteractable>();
    types.Add<World::Decorations::TVInteractable>();
    types.Add<World::Decorations::RadioInteractable>();
    types.Add<World::Decorations::SlotMachineInteractable>();
    types.Add<World::Minigames::Ball>();
    types.Add<World::Minigames::Gates>();
    // Zone designs
    types.Add<Wall>();
    types.Add<Door>();
    // Unlike Wall and Door, this derives straight from Component, so ZoneUpgradeManager keeps
    // floors in a separate list.
    types.Add<Floor>();
    types.Add<Decors>();
    types.Add<ZoneUpgrade>();
    // Its description builds on GenericTimeInteractable, which is added further down under the
    // timed spots.
    types.Add<ZoneUpgradeInteractable>();
    // Its fields refer to the surfaces and decors above, and to another manager whose upgrades it
    // follows.
    types.Add<ZoneUpgradeManager>();

    // Between garages
    types.Add<IdleMoneySpawner>();
    types.Add<NextLevelInteract>();
    // The gate refers to its button through a field, yet the button is a component in its own
    // right and needs its own line. Its base, WorldDisplay, is not added in this function.
    types.Add<NextLevelInteractUI>();

    // Trash
    types.Add<ResourceTrashBin>();
    types.Add<Magnet>();
    // Declares no Describe of its own, unlike Magnet, so a type can be added without one.
    types.Add<Trash>();

    // Timed spots
    types.Add<GenericTimeInteractable>();
    types.Add<GenericTimeInteractablePool>();
    types.Add<TimeInteractable>();
    types.Add<TimeInteractableSavable>();

    // Constructions
    types.Add<Construction>();
    types.Add<ConstructionUI>();
    types.Add<ConstructionZone>();
    types.Add<ConstructionsSettings>();
    types.Add<InteractableMarker>();
    types.Add<World::Compass>();
}
