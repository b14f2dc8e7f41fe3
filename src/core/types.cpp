#include "core/types.h"

#include "engine/data/type.h"

void RegisterCoreTypes([[maybe_unused]] engine::TypeRegistry& types) {
    // The types that content can name.
}
