#include "state/types.h"

#include "engine/data/type.h"

void RegisterStateTypes([[maybe_unused]] engine::TypeRegistry& types) {
    // The types that content can name.
}
