#pragma once
#include <algorithm>
#include <array>
#include <optional>

#include "world/resources/resource_type.h"

/// What a tuner takes off a car, and what the table gives back for each, in the same order.
inline constexpr std::array OldParts{ResourceType::OldSpoiler, ResourceType::OldBackBumper,
                                     ResourceType::OldFrontBumper, ResourceType::OldBodyKitLeft,
                                     ResourceType::OldBodyKitRight};
inline constexpr std::array TunedParts{ResourceType::TunedSpoiler, ResourceType::TunedBackBumper,
                                       ResourceType::TunedFrontBumper, ResourceType::TunedBodyKitLeft,
                                       ResourceType::TunedBodyKitRight};

/// The part that a machine makes `newPart` of, when a car hands that over to come back as `newPart`.
inline std::optional<ResourceType> OldPartOf(ResourceType newPart) {
    if (newPart == ResourceType::CarBattery_Charged) return ResourceType::CarBattery;
    const auto tuned = std::ranges::find(TunedParts, newPart);
    if (tuned == TunedParts.end()) return std::nullopt;
    return OldParts.at(static_cast<std::size_t>(tuned - TunedParts.begin()));
}
