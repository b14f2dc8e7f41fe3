#pragma once
#include <string>

#include "engine/render/texture.h"

namespace engine {

/// One colour emoji, centred in a square.
class EmojiTexture final : public Texture {
public:
    static void Describe(Type<EmojiTexture>& type);
    Pixels Paint() const override;

private:
    std::string emoji;
};

}  // namespace engine
