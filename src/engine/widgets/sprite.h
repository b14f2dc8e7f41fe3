#pragma once
#include <string>
#include <string_view>

#include "engine/data/codec.h"

namespace engine {

namespace widgets {
struct SpriteArt;
}

/// A square icon, named "Sheet/Icon" after its entry in content/ui/sprites/Sheet.jsonc. Cheap to copy; may be empty.
class Sprite {
public:
    Sprite() = default;
    /// Throws `ContentError` when there is no such icon.
    static Sprite Named(std::string_view name);

    explicit operator bool() const { return static_cast<bool>(art); }
    std::string Name() const;
    const widgets::SpriteArt& Art() const { return *art; }

    friend bool operator==(const Sprite&, const Sprite&) = default;

private:
    friend struct Codec<Sprite>;

    Asset<widgets::SpriteArt> art;
};

template <>
struct Codec<Sprite> : PlainCopy<Sprite> {
    static void Read(const Json& json, Sprite& sprite, Reader& reader);
    static Json Write(const Sprite& sprite) { return sprite.Name(); }
};

}  // namespace engine
