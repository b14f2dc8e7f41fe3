#include "pawns/types.h"

#include "engine/data/type.h"
#include "pawns/pawn_audio.h"

void RegisterPawnTypes(engine::TypeRegistry& types) {
    types.Add<PawnAudio>();
}
