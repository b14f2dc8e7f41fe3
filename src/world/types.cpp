#include "world/types.h"

#include "engine/data/type.h"

void RegisterWorldTypes([[maybe_unused]] engine::TypeRegistry& types) {
    // The types that content can name.
}
