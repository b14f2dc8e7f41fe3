/*
 * Turns rows of the remote balance tables into typed overrides and finds them again by element,
 * kind or object name. A price text is taken apart into stages, items and kinds, and the helpers
 * for these throw `std::invalid_argument` at what they cannot read. The construction and resource
 * parsers catch that for each row, so one bad row does not stop the rest. Lookups return pointers
 * into the lists, which go stale when the same list is parsed again.
 */
#include "state/level/level_overrides.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <ranges>
#include <stdexcept>

#include "engine/data/enum_names.h"
#include "engine/platform/log.h"
#include "state/config/asset_manager.h"
#include "state/text.h"

namespace {

// The parts are views into `text`, which must outlive them. Empty parts are kept: "Money,150;"
// gives a second, empty item, which `ParseRequirement` refuses.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    for (const auto part : std::views::split(text, separator)) parts.push_back(Trimmed({part.begin(), part.end()}));
    return parts;
}

std::optional<int> ParseInteger(std::string_view text) {
    // `std::from_chars` reads a minus sign but no plus sign, so the plus is dropped first.
    if (text.starts_with('+')) text.remove_prefix(1);
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The number must fill the whole text: "12" gives 12, but "12a" stops early and "99999999999"
    // does not fit an `int`, so both give nothing.
    return error == std::errc() && end == text.data() + text.size() ? std::optional(number) : std::nullopt;
}

/// By its name or its number.
ResourceType ParseKind(std::string_view text) {
    const auto names = engine::EnumNames<ResourceType>().first(ResourceTypeCount);
    // For an unknown name the search ends at `names.end()`, which makes the result
    // `ResourceTypeCount`. The range check below then refuses it just like a number out of range.
    const auto kind = ParseInteger(text).value_or(static_cast<int>(std::ranges::find(names, text) - names.begin()));
    if (kind < 0 || kind >= ResourceTypeCount)
        throw std::invalid_argument(fmt::format("\"{}\" is no resource kind", text));
    return static_cast<ResourceType>(kind);
}

ResourceRequirement ParseRequirement(std::string_view item) {
    const auto parts = Split(item, ',');
    if (parts.size() < 2) throw std::invalid_argument(fmt::format("\"{}\" is not a kind and an amount", item));
    const auto data = Core::AssetManager::I()->Config().GetResourceDataByType(ParseKind(parts[0]));
    if (!data) throw std::invalid_argument(fmt::format("the game has no \"{}\"", parts[0]));
    // A negative amount also becomes 0, so "Tire,-4" asks for none. Parts after the second are
    // ignored.
    return {.resourceData = data, .amount = std::max(ParseInteger(parts[1]).value_or(0), 0)};
}

ResourceCollection ParseStage(std::string_view text) {
    // A stage that asks for nothing would give the construction away.
    if (text.empty()) throw std::invalid_argument("a stage is empty");
    ResourceCollection stage;
    // A text of spaces passes the check above, but its only item is empty once trimmed, and
    // `ParseRequirement` throws.
    for (const std::string_view item : Split(text, ';')) stage.resources.push_back(ParseRequirement(item));
    return stage;
}

template <class Override, class Key>
const Override* FindFirst(const std::vector<Override>& list, Key Override::* member, const auto& key) {
    const auto found = std::ranges::find(list, key, member);
    return found == list.end() ? nullptr : &*found;
}

}  // namespace

void LevelOverrides::ParseConstructionOverrides(std::span<const ConstructionRequirementData> constructionRequirements) {
    constructionOverrides.clear();
    for (const ConstructionRequirementData& entry : constructionRequirements) {
        try {
            // All stages are parsed before the entry is added, so an error in the last of three
            // stages leaves nothing of it in the list.
            constructionOverrides.push_back({entry.i, entry.u, ParseResourceCollections(entry.s)});
        } catch (const std::invalid_argument& problem) {
            engine::Log::Warning("The remote price of construction {} is ignored: {}", entry.i, problem.what());
        }
    }
}

void LevelOverrides::ParseResourceOverrides(std::span<const ResourceBalanceData> resourceBalanceDatas) {
    resourceOverrides.clear();
    for (const ResourceBalanceData& entry : resourceBalanceDatas) {
        try {
            resourceOverrides.push_back({ParseKind(Trimmed(entry.r)), entry.m});
        } catch (const std::invalid_argument& problem) {
            engine::Log::Warning("A remote money value is ignored: {}", problem.what());
        }
    }
}

void LevelOverrides::ParseResourceStorageOverrides(
    std::span<const ResourceStorageOverrideData> resourceStorageOverridesData) {
    resourceStorageOverrides.clear();
    for (const ResourceStorageOverrideData& entry : resourceStorageOverridesData) {
        // The values are taken over as they come, without parsing, so there is nothing to catch.
        resourceStorageOverrides.push_back({entry.o, entry.a, entry.s});
    }
}

// An exception passes through to the caller, and the stages read so far are lost with it. No texts
// give an empty list.
std::vector<ResourceCollection> LevelOverrides::ParseResourceCollections(
    std::span<const std::string> resourceCollections) {
    std::vector<ResourceCollection> stages;
    for (const std::string& text : resourceCollections) stages.push_back(ParseStage(text));
    return stages;
}

const ConstructionOverride* LevelOverrides::GetConstructionOverrideByElementId(int elementId) const {
    return FindFirst(constructionOverrides, &ConstructionOverride::elementID, elementId);
}

const ResourceOverride* LevelOverrides::GetResourceOverrideByType(ResourceType type) const {
    return FindFirst(resourceOverrides, &ResourceOverride::resourceType, type);
}

const ResourceStorageOverride* LevelOverrides::GetResourceStorageOverrideByObjectName(
    std::string_view objectName) const {
    return FindFirst(resourceStorageOverrides, &ResourceStorageOverride::objectName, objectName);
}
