/*
 * Binds the two tables to their JSON fields and answers which layers touch a given one.
 */
#include "engine/data/content_tables.h"

#include "engine/data/type.h"

namespace engine {

void Palette::Describe(Type<Palette>& type) {
    type.Field("colors", &Palette::colors);
}

void LayerTable::Describe(Type<LayerTable>& type) {
    type.Field("layers", &LayerTable::layers);
}

LayerMask LayerTable::TouchedBy(Layer layer) const {
    LayerMask touched;
    for (const auto& [name, others] : layers) {
        for (const std::string& other : others) {
            // If the table lists only "wall" under "car", asking for "car" gives "wall", and
            // asking for "wall" gives "car".
            if (name == layer.Name()) touched = touched | LayerMask::Named({other});
            if (other == layer.Name()) touched = touched | LayerMask::Named({name});
        }
    }
    return touched;
}

}  // namespace engine
