#pragma once
#include <string_view>

#include "engine/data/asset.h"
#include "engine/math/color.h"
#include "engine/math/vector.h"

namespace engine {

class Texture;
template <class T>
class Type;

/// Names a material property: "_Color", "_PaintColor", "_EmissionColor", "_Visibility" or "_MainTex".
/// The name must be a literal.
struct PropertyId {
    std::string_view name;

    friend constexpr bool operator==(PropertyId, PropertyId) = default;
};

/// How the shapes in one slot of a model are coloured.
struct Material {
    static void Describe(Type<Material>& type);

    /// The fields below by name. Each throws `std::invalid_argument` when there is no such property of its kind.
    void SetColor(PropertyId property, Color value);
    void SetFloat(PropertyId property, float value);
    void SetTexture(PropertyId property, Asset<Texture> value);
    /// "_EMISSION" sets `emits` and "TRANSPARENCY" `fades`.
    void EnableKeyword(std::string_view keyword);

    Color color = White;     ///< Multiplies the shapes' own colours. An alpha below 1 makes them see-through.
    Color paint = White;     ///< Multiplies the shapes marked "paint".
    Color emission = Black;  ///< Added after lighting, while `emits`.
    bool emits = false;
    float visibility = 1;  ///< Multiplies the alpha, while `fades`.
    bool fades = false;

    Asset<Texture> texture;
    Vec2 tiling{1, 1};         ///< Repeats of the texture across each face of a shape.
    bool transparent = false;  ///< The texture has clear parts.
    bool unlit = false;
};

/// Values to lay over a renderer's materials (`Renderer::SetProperties`).
struct PropertySet {
    void SetTexture(PropertyId property, Asset<Texture> value);

    Asset<Texture> texture;
};

}  // namespace engine
