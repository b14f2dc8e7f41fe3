/*
 * Describes the device, either as the system reports it or as an invented one that depends only on
 * a seed. Both ways build the identifier with MakeId, from random bits in one case and from the
 * given seed in the other.
 */
#include "engine/platform/device.h"

#include <cstdlib>
#include <random>

#include <SDL.h>
#include <fmt/format.h>
#include <sys/utsname.h>

namespace engine {
namespace {

std::string MakeId(std::uint64_t seed) {
    std::mt19937_64 random(seed);
    // Drawn in a statement of its own, because the order in which arguments are evaluated is not
    // fixed and the halves could swap.
    const std::uint64_t high = random();
    return fmt::format("{:016x}{:016x}", high, random());
}

std::string UserLocale() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        // The first variable that is set and not empty decides, even if it names no language.
        if (!value || !*value) continue;
        std::string locale = value;
        // Cuts off encoding and variant: "pt_BR.UTF-8" becomes "pt_BR".
        locale = locale.substr(0, locale.find_first_of(".@"));
        return locale == "C" || locale == "POSIX" ? "" : locale;
    }
    return "";
}

}  // namespace

Device Device::Detect() {
    utsname system{};
    ::uname(&system);
    std::random_device entropy;

    Device device;
    device.model = fmt::format("Desktop ({})", system.machine);
    device.operatingSystem = fmt::format("{} {}", system.sysname, system.release);
    // Each draw gives 32 bits, so two fill the seed.
    device.uniqueId = MakeId((std::uint64_t{entropy()} << 32U) | entropy());
    device.locale = UserLocale();
    device.systemMemoryMB = SDL_GetSystemRAM();
    device.graphicsMemoryMB = device.systemMemoryMB / 2;
    return device;
}

Device Device::Simulated(std::uint64_t seed) {
    Device device;
    device.model = "Simulated device";
    device.operatingSystem = "Simulated system";
    device.uniqueId = MakeId(seed);
    device.locale = "en_US";
    device.systemMemoryMB = 8192;
    device.graphicsMemoryMB = 4096;
    device.graphicsName = "Simulated graphics";
    return device;
}

}  // namespace engine
