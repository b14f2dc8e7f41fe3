#include "pawns/types.h"

#include "engine/data/type.h"

void RegisterPawnTypes([[maybe_unused]] engine::TypeRegistry& types) {
    // The types that content can name.
}
