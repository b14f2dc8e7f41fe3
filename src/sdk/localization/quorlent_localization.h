#pragma once
#include <array>
#include <optional>
#include <span>
#include <string>

#include "sdk/localization/localization_data.h"
#include "sdk/localization/quorlent_languages.h"

/// The table of translated texts that comes with the remote configuration.
namespace QuorlentSpace::QuorlentLocalization {

/// What stands in for "{1}" to "{5}". A placeholder without a value is left as it is.
using Values = std::array<std::optional<std::string>, 5>;

/// Replaces the table, and chooses the language from the device again.
void Setup(std::span<const LocalizationData> rows);

QuorlentLanguages CurrentLanguage();
/// Holds until the next `Setup`.
void OverrideLanguage(QuorlentLanguages language);

bool NoLocalizationKey(const std::string& key);

/// "NOT FOUND[key]" for a key that the table lacks. An empty translation stays empty.
std::string GetLocalizedText(const std::string& key, const Values& values = {});

}  // namespace QuorlentSpace::QuorlentLocalization
