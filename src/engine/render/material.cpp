/*
 * Maps property names onto the fields of a material and refuses unknown ones with an exception.
 * Names are checked before anything is written, so a failed call leaves the material as it was.
 * Emission and visibility can be set at any time, but show only while `emits` and `fades` are on,
 * which `EnableKeyword` sees to.
 */
#include "engine/render/material.h"

#include <stdexcept>

#include <fmt/core.h>

#include "engine/data/type.h"
#include "engine/render/texture.h"

namespace engine {
namespace {

[[noreturn]] void NoSuch(std::string_view kind, std::string_view name) {
    throw std::invalid_argument(fmt::format("materials have no {} {}", kind, name));
}

// Gives a pointer to member, so the caller picks the object. `NoSuch` does not return, hence no
// value at the end.
Color Material::* ColorField(PropertyId property) {
    if (property.name == "_Color") return &Material::color;
    if (property.name == "_PaintColor") return &Material::paint;
    if (property.name == "_EmissionColor") return &Material::emission;
    NoSuch("colour", property.name);
}

void RequireMainTexture(PropertyId property) {
    if (property.name != "_MainTex") NoSuch("texture", property.name);
}

}  // namespace

void Material::Describe(Type<Material>& type) {
    type.Field("color", &Material::color)
        .Field("paint", &Material::paint)
        .Field("emission", &Material::emission)
        .Field("emits", &Material::emits)
        .Field("visibility", &Material::visibility)
        .Field("fades", &Material::fades)
        .Field("texture", &Material::texture)
        .Field("tiling", &Material::tiling)
        .Field("transparent", &Material::transparent)
        .Field("unlit", &Material::unlit);
}

void Material::SetColor(PropertyId property, Color value) {
    this->*ColorField(property) = value;
}

void Material::SetFloat(PropertyId property, float value) {
    if (property.name != "_Visibility") NoSuch("number", property.name);
    visibility = value;
}

void Material::SetTexture(PropertyId property, Asset<Texture> value) {
    RequireMainTexture(property);
    texture = std::move(value);
}

void Material::EnableKeyword(std::string_view keyword) {
    if (keyword == "_EMISSION") {
        emits = true;
    } else if (keyword == "TRANSPARENCY") {
        fades = true;
    } else {
        NoSuch("keyword", keyword);
    }
}

// Takes the same single name as the material's setter. `LookOf` in the mesh renderer falls back to
// the material's texture while this one is empty.
void PropertySet::SetTexture(PropertyId property, Asset<Texture> value) {
    RequireMainTexture(property);
    texture = std::move(value);
}

}  // namespace engine
