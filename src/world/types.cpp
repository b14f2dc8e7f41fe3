#include "world/types.h"

#include "engine/data/type.h"
#include "world/props/garage_door_animation.h"

void RegisterWorldTypes([[maybe_unused]] engine::TypeRegistry& types) {
    types.Add<GarageDoorAnimation>();
}
