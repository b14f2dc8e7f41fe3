#include "ui/types.h"

#include "engine/data/type.h"

void RegisterUITypes([[maybe_unused]] engine::TypeRegistry& types) {
    // The types that content can name.
}
