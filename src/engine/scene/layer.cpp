#include "engine/scene/layer.h"

#include <algorithm>
#include <array>
#include <stdexcept>

namespace engine {
namespace {

/// For the whole process, so that a layer kept in a static stays right in the next run.
std::array<std::string, Layer::Capacity>& Names() {
    static std::array<std::string, Layer::Capacity> names{"Default"};
    return names;
}

}  // namespace

Layer Layer::Named(std::string_view name) {
    auto& names = Names();
    const auto slot =
        std::ranges::find_if(names, [name](const std::string& known) { return known == name || known.empty(); });
    if (slot == names.end()) throw std::length_error("there are too many layers");
    if (slot->empty()) *slot = name;

    Layer layer;
    layer.index = static_cast<int>(slot - names.begin());
    return layer;
}

const std::string& Layer::Name() const {
    return Names()[index];
}

LayerMask LayerMask::Named(std::initializer_list<std::string_view> names) {
    LayerMask mask;
    for (const std::string_view name : names) mask = mask | Of(Layer::Named(name));
    return mask;
}

}  // namespace engine
