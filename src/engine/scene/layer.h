#pragma once
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

/// A named group of objects, for collisions, queries and cameras. Content may use those in `content/layers.jsonc`.
class Layer {
public:
    static constexpr int Capacity = 32;

    /// "Default".
    constexpr Layer() = default;
    /// The same name always gives the same layer.
    static Layer Named(std::string_view name);

    const std::string& Name() const;
    constexpr int Index() const { return index; }
    friend constexpr bool operator==(Layer, Layer) = default;

private:
    int index = 0;
};

/// A set of layers; empty to begin with.
struct LayerMask {
    std::uint32_t bits = 0;

    static constexpr LayerMask All() { return {~0u}; }
    static constexpr LayerMask Of(Layer layer) { return {1u << layer.Index()}; }
    static LayerMask Named(std::initializer_list<std::string_view> names);

    constexpr bool Contains(Layer layer) const { return (bits & Of(layer).bits) != 0; }
    friend constexpr LayerMask operator|(LayerMask a, LayerMask b) { return {a.bits | b.bits}; }
    friend constexpr LayerMask operator~(LayerMask mask) { return {~mask.bits}; }
    friend constexpr bool operator==(LayerMask, LayerMask) = default;
};

}  // namespace engine
