/*
 * Adds the state layer's scene, level, milestone and configuration types to the registry that the
 * caller passes in. Each type is named at compile time as a template argument, so nothing is
 * discovered at run time and a new type needs its own line and its header.
 */
#include "state/types.h"

#include "engine/data/type.h"
#include "state/boot/game_manager.h"
#include "state/boot/loading_screen.h"
#include "state/boot/scene_controller.h"
#include "state/config/asset_manager.h"
#include "state/config/environment_data.h"
#include "state/config/feature_data.h"
#include "state/level/level.h"
#include "state/level/level_data.h"
#include "state/level/level_manager.h"
#include "state/level/level_zone.h"
#include "state/milestones/milestone.h"
#include "state/milestones/milestone_listener.h"
#include "state/milestones/tutorial_step.h"
#include "state/save/game_data_manager.h"

// The entries are sorted by qualified name without regard to case, which makes a missing or
// doubled one easy to spot.
void RegisterStateTypes(engine::TypeRegistry& types) {
    types.Add<ColorCollectionData>();
    types.Add<Core::AssetManager>();
    types.Add<Core::SceneManagement::SceneController>();
    types.Add<Data::CompassData>();
    types.Add<Data::LevelData>();
    types.Add<Data::LevelProgressionData>();
    types.Add<Data::StarterPackData>();
    types.Add<GameConfig>();
    types.Add<GameDataManager>();
    types.Add<GameManager>();
    types.Add<LevelEnvironmentData>();
    types.Add<LevelEnvironmentUpgradeData>();
    types.Add<Levels::Level>();
    types.Add<Levels::LevelManager>();
    types.Add<LevelZone>();
    types.Add<LevelZoneBounds>();
    types.Add<LoadingScreen>();
    types.Add<Milestone>();
    types.Add<MilestoneListener>();
    types.Add<TutorialStep>();
}
