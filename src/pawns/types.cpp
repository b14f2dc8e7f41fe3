/*
 * Adds the pawn types to the engine's type registry in one function that the program has to call.
 * The list takes in components, pawns and settings alike, and the long run of includes is there
 * because each entry names its type as a template argument. A new type of this kind needs both its
 * include and its line in the list.
 */
#include "pawns/types.h"

#include "engine/data/type.h"
#include "pawns/actions/pawn_actions.h"
#include "pawns/boosts/buff_manager.h"
#include "pawns/boosts/player_buffs.h"
#include "pawns/bots/bot.h"
#include "pawns/bots/bot_pathfinder.h"
#include "pawns/bots/worker_point_setter.h"
#include "pawns/buffs/pawn_buff_timer.h"
#include "pawns/buffs/pawn_buffs.h"
#include "pawns/clients/client.h"
#include "pawns/clients/client_actions.h"
#include "pawns/cooks/cook.h"
#include "pawns/cooks/cook_actions.h"
#include "pawns/graphics/pawn_chat_bubble.h"
#include "pawns/graphics/pawn_graphics.h"
#include "pawns/graphics/pawn_skin.h"
#include "pawns/graphics/pawn_skin_clothes_set.h"
#include "pawns/input/controls_manager.h"
#include "pawns/input/joystick.h"
#include "pawns/inventory/carry_inventory_content_ui.h"
#include "pawns/inventory/pawn_stack_inventory.h"
#include "pawns/inventory/stack_inventory_settings.h"
#include "pawns/navigation/nav_point.h"
#include "pawns/navigation/pathfind_grid.h"
#include "pawns/navigation/pathfinder.h"
#include "pawns/pawn.h"
#include "pawns/pawn_audio.h"
#include "pawns/pawn_car_manager.h"
#include "pawns/pawn_physics.h"
#include "pawns/pawn_physics_settings.h"
#include "pawns/pedestrians/pedestrians.h"
#include "pawns/player/player.h"
#include "pawns/player/player_actions.h"
#include "pawns/player/player_manager.h"
#include "pawns/workers/work_behaviours.h"
#include "pawns/workers/worker.h"
#include "pawns/workers/worker_actions.h"

// The list is not sorted with bases first: Bot stands before Pawn, although a pawn can be cast to
// it.
void RegisterPawnTypes(engine::TypeRegistry& types) {
    types.Add<Core::Storage::BuffManager>();
    types.Add<Buffs::PlayerSpeedBuff>();
    types.Add<Buffs::PlayerIncomeBuff>();

    types.Add<Bot>();
    types.Add<BotPathfinder>();
    types.Add<WorkerPointSetter>();
    types.Add<Worker>();
    types.Add<BotWorkerActions>();
    // The tasks for single car jobs, such as WorkerPainting, have no entry here. They are
    // constructed in code with the sequence they serve.
    types.Add<WorkerMechanicBehaviour>();
    types.Add<WorkerTuningBehaviour>();
    types.Add<WorkerStandFiller>();
    types.Add<Client>();
    types.Add<ClientActions>();
    types.Add<Cook>();
    types.Add<CookActions>();
    types.Add<PedestrianManager>();
    // PedWalker declares no Describe of its own, unlike PedestrianManager, and is listed all the
    // same.
    types.Add<PedWalker>();
    types.Add<NavMesh::NavPoint>();
    types.Add<PathfindGrid>();
    types.Add<Pathfinder>();
    types.Add<Pawn>();
    types.Add<PawnCarManager>();
    types.Add<PawnPhysics>();
    types.Add<PawnPhysicsSettings>();
    types.Add<PawnActions>();
    types.Add<PawnStackInventory>();
    types.Add<StackInventorySettings>();
    types.Add<CarryInventoryContentUI>();
    types.Add<PawnGraphics>();
    types.Add<PawnSkin>();
    types.Add<PawnSkinClothesSet>();
    types.Add<PawnChatBubble>();
    types.Add<PawnBuffs>();
    types.Add<PawnBuffTimer>();
    types.Add<PawnSpeedBuffSettings>();
    types.Add<PawnInventoryBuffSettings>();
    // Describe names Pawn as the base of Player, and PawnActions as that of PlayerActions. Both
    // bases have entries of their own above.
    types.Add<Player>();
    types.Add<PlayerActions>();
    types.Add<PlayerManager>();
    types.Add<ControlsManager>();
    types.Add<Joystick>();
    types.Add<PawnAudio>();
}
