#pragma once

namespace DeviceInfo {

/// The quality tier for a player who has not chosen one: 0 on a weak device, else 2.
int QualityTier();

}  // namespace DeviceInfo
