#include "pawns/types.h"

#include "engine/data/type.h"
#include "pawns/bots/bot.h"
#include "pawns/bots/bot_pathfinder.h"
#include "pawns/navigation/nav_point.h"
#include "pawns/navigation/pathfind_grid.h"
#include "pawns/navigation/pathfinder.h"
#include "pawns/pawn_audio.h"

void RegisterPawnTypes(engine::TypeRegistry& types) {
    types.Add<Bot>();
    types.Add<BotPathfinder>();
    types.Add<NavMesh::NavPoint>();
    types.Add<PathfindGrid>();
    types.Add<Pathfinder>();
    types.Add<PawnAudio>();
}
