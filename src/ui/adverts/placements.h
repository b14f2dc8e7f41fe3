#pragma once
#include <string>
#include <string_view>

#include "state/level/zone_type.h"

/// What the rewarded offers tell the publisher about where they are.
namespace Placements {

/// "ad_rewarded_cook" in the second garage's `Zone2` is "ad_rewarded_cook_lvl1_zone2".
std::string InZone(std::string_view placement, ZoneType zone);
std::string WithAmount(std::string_view placement, int amount);

/// An analytics event that carries only the garage's number, counted from 1.
void Report(const std::string& eventName);

}  // namespace Placements
