#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "engine/platform/seam.h"

namespace engine {

/// What the game may know about the device it runs on.
struct Device : Seam<Device> {
    /// Asks the system.
    static Device Detect();

    /// An imaginary, capable device: the same on every machine for the same seed.
    static Device Simulated(std::uint64_t seed);

    std::string model;
    std::string operatingSystem;

    /// 32 hexadecimal digits, drawn anew for each run so that nothing identifies the machine. Whoever needs a
    /// lasting identifier stores the first one.
    std::string uniqueId;

    /// The user's language and region as in "pt_BR"; empty when the system does not tell.
    std::string locale;

    int systemMemoryMB = 0;
    int graphicsMemoryMB = 0;  ///< Where the system does not tell, half of the system memory, which the chip shares.
    std::string graphicsName;  ///< Empty when unknown.
    std::optional<int> androidApiLevel;  ///< None on other systems.
};

}  // namespace engine
