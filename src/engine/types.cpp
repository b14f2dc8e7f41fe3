#include "engine/types.h"

#include "engine/data/content_tables.h"
#include "engine/data/type.h"

namespace engine {

void RegisterEngineTypes(TypeRegistry& types) {
    types.Add<Palette>();
    types.Add<LayerTable>();
}

}  // namespace engine
