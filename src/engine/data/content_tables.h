#pragma once
#include <map>
#include <string>
#include <vector>

#include "engine/data/json.h"
#include "engine/scene/component.h"

namespace engine {

/// `content/palette.jsonc`: the colours that content can name.
struct Palette {
    static constexpr std::string_view File = "palette";
    static void Describe(Type<Palette>& type);

    std::map<std::string, Json> colors;
};

/// `content/layers.jsonc`: the layers that content can name, each with the layers that it touches.
struct LayerTable {
    static constexpr std::string_view File = "layers";
    static void Describe(Type<LayerTable>& type);

    /// Naming it on either side is enough.
    LayerMask TouchedBy(Layer layer) const;

    std::map<std::string, std::vector<std::string>> layers;
};

}  // namespace engine
