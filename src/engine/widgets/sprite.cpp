/*
 * Converts between an icon's name and the path that its asset is loaded by. `Named` and the codec
 * build the path with `AssetPath`, and `Name` has to undo exactly what that does.
 */
#include "engine/widgets/sprite.h"

#include <algorithm>

#include "engine/data/content.h"
#include "engine/data/type.h"
#include "engine/widgets/art/sprite_art.h"

namespace engine {
namespace {

constexpr std::string_view SheetFolder = "ui/sprites/";

std::string AssetPath(std::string_view name) {
    std::string entry(name);
    // "Hud/Coin" becomes "ui/sprites/Hud#Coin".
    std::ranges::replace(entry, '/', '#');
    return std::string(SheetFolder) + entry;
}

}  // namespace

Sprite Sprite::Named(std::string_view name) {
    Sprite sprite;
    sprite.art = Content::Load<widgets::SpriteArt>(AssetPath(name));
    return sprite;
}

std::string Sprite::Name() const {
    std::string name = Content::PathOf(art.Get());
    name.erase(0, SheetFolder.size());
    std::ranges::replace(name, '#', '/');
    return name;
}

void Codec<Sprite>::Read(const Json& json, Sprite& sprite, Reader& reader) {
    if (json.IsObject()) return ReadValue(json, sprite.art, reader);
    Json path = AssetPath(json.AsString());
    // The rebuilt value would otherwise lose the origin of the one it replaces.
    path.origin = json.origin;
    ReadValue(path, sprite.art, reader);
}

}  // namespace engine
