#include "services/types.h"

#include "engine/data/type.h"

void RegisterServiceTypes([[maybe_unused]] engine::TypeRegistry& types) {
    // The types that content can name.
}
