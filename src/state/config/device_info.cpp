/*
 * Sorts the device into the weak or the capable tier, where failing a single test is enough for
 * weak.
 */
#include "state/config/device_info.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "engine/platform/device.h"

namespace DeviceInfo {
namespace {

constexpr int weakTier = 0;
constexpr int capableTier = 2;

constexpr int leastSystemMemoryMB = 2048;
constexpr int leastGraphicsMemoryMB = 768;
constexpr int leastAndroidApiLevel = 28;
// Compared with the whole reported name, not a part of it.
constexpr std::array<std::string_view, 2> BAD_GPUS{"Adreno (TM) 308", "Mali-T830"};

}  // namespace

int QualityTier() {
    const engine::Device& device = engine::Device::Get();
    // The limits themselves pass: exactly 2048 MB is not weak. A device without an Android API
    // level skips that test.
    const bool weak = device.systemMemoryMB < leastSystemMemoryMB || device.graphicsMemoryMB < leastGraphicsMemoryMB ||
                      std::ranges::find(BAD_GPUS, device.graphicsName) != BAD_GPUS.end() ||
                      (device.androidApiLevel && *device.androidApiLevel < leastAndroidApiLevel);
    return weak ? weakTier : capableTier;
}

}  // namespace DeviceInfo
