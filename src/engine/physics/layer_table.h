#pragma once
#include <array>
#include <map>
#include <string>
#include <vector>

#include "engine/scene/layer.h"

namespace engine {

template <class T>
class Type;

/// `content/layers.jsonc`: the layers that content may name, and which of them meet.
class LayerTable {
public:
    static void Describe(Type<LayerTable>& type);
    /// Without the file, every layer meets every other.
    static LayerTable Load();

    /// The layers whose colliders bump into, or set off, those of `layer`. Queries pay it no heed.
    LayerMask Meets(Layer layer) const { return meets[static_cast<std::size_t>(layer.Index())]; }
    float Gravity() const { return gravity; }

private:
    void BuildMatrix();

    float gravity = 30;  ///< Downward, in units a second squared.
    /// Each layer with those that it meets. Naming a pair on one side is enough.
    std::map<std::string, std::vector<std::string>> layers;

    std::array<LayerMask, Layer::Capacity> meets;
};

}  // namespace engine
