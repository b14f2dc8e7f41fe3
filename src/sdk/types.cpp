#include "sdk/types.h"

#include "engine/data/type.h"

void RegisterSdkTypes([[maybe_unused]] engine::TypeRegistry& types) {
    // The types that content can name.
}
