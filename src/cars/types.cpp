#include "cars/types.h"

#include "engine/data/type.h"

void RegisterCarTypes([[maybe_unused]] engine::TypeRegistry& types) {
    // The types that content can name.
}
