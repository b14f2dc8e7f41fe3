/*
 * Reads and writes colours as hex text, and blends them.
 */
#include "engine/math/color.h"

#include <charconv>
#include <cstdint>

#include <fmt/core.h>

#include "engine/math/scalar.h"

namespace engine {

std::optional<Color> Color::Parse(std::string_view hex) {
    if (!hex.starts_with('#')) return {};
    hex.remove_prefix(1);
    if (hex.size() != 6 && hex.size() != 8) return {};

    std::uint32_t bits = 0;
    const char* end = hex.data() + hex.size();
    // Parsing stops at the first character that is not a hex digit, so "#12G456" ends early and is
    // refused.
    if (std::from_chars(hex.data(), end, bits, 16).ptr != end) return {};
    // Six digits get an opaque alpha, FF8000 becoming FF8000FF, so both lengths share the shifts
    // below.
    if (hex.size() == 6) bits = bits << 8 | 0xFF;

    const auto channel = [bits](int shift) { return static_cast<float>(bits >> shift & 0xFF) / 255; };
    return Color{channel(24), channel(16), channel(8), channel(0)};
}

std::string Color::Hex() const {
    // Clamping keeps a channel to two digits: 0.5 gives 127.5, which rounds to 128, or "80".
    const auto byte = [](float channel) { return RoundToInt(Clamp01(channel) * 255); };
    return fmt::format("{:02X}{:02X}{:02X}", byte(r), byte(g), byte(b));
}

Color Lerp(Color from, Color to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}

}  // namespace engine
