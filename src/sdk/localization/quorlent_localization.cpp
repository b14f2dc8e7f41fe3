/*
 * Keeps the table of texts and the current language, and answers lookups from them. `Setup` fills
 * the table and picks the language by the device's locale; before it, every key counts as missing.
 * A lookup goes from the key to a row and from the language to a column of that row, then puts in
 * the values and turns escapes into real line breaks and tabs.
 */
#include "sdk/localization/quorlent_localization.h"

#include <map>

#include "engine/data/enum_names.h"
#include "engine/platform/device.h"
#include "engine/platform/log.h"
#include "engine/scene/per_run.h"

namespace QuorlentSpace::QuorlentLocalization {
namespace {

using enum QuorlentLanguages;
using Column = std::string LocalizationData::*;

struct State {
    QuorlentLanguages currentLanguage = English;
    std::map<std::string, LocalizationData> localizationTexts;
};

engine::PerRun<State> state;

/// Null for a language that is not supported.
Column ColumnOf(QuorlentLanguages language) {
    switch (language) {
        case Arabic: return &LocalizationData::ar;
        case German: return &LocalizationData::de;
        case English: return &LocalizationData::en;
        case French: return &LocalizationData::fr;
        case Hindi: return &LocalizationData::hi;
        case Italian: return &LocalizationData::it;
        case Japanese: return &LocalizationData::jp;
        case Korean: return &LocalizationData::ko;
        case Portuguese: return &LocalizationData::pt;
        case Russian: return &LocalizationData::ru;
        case Spanish: return &LocalizationData::sp;
        case Turkish: return &LocalizationData::tr;
        case Chinese:
        case ChineseSimplified:
        case ChineseTraditional: return &LocalizationData::zh;
        default: return nullptr;
    }
}

QuorlentLanguages ChooseLanguage() {
    const QuorlentLanguages language = LanguageOf(engine::Device::Get().locale);
    if (ColumnOf(language)) return language;
    // An unknown locale falls back to English without a warning, as there is no language to name.
    if (language != Unknown) {
        engine::Log::Warning("Lanugage: {} is not supported! Changing to English!", engine::NameOf(language));
    }
    return English;
}

// The search resumes behind the inserted text, so a value that itself contains "{1}" cannot keep
// the loop going forever.
void ReplaceAll(std::string& text, std::string_view what, std::string_view with) {
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size())) {
        text.replace(at, what.size(), with);
    }
}

}  // namespace

void Setup(std::span<const LocalizationData> rows) {
    state->currentLanguage = ChooseLanguage();
    state->localizationTexts.clear();
    // Of two rows with the same code, the later one wins.
    for (const LocalizationData& row : rows) state->localizationTexts[row.code] = row;
}

QuorlentLanguages CurrentLanguage() {
    return state->currentLanguage;
}

void OverrideLanguage(QuorlentLanguages language) {
    state->currentLanguage = language;
}

bool NoLocalizationKey(const std::string& key) {
    return !state->localizationTexts.contains(key);
}

std::string GetLocalizedText(const std::string& key, const Values& values) {
    if (NoLocalizationKey(key)) return fmt::format("NOT FOUND[{}]", key);

    const Column column = ColumnOf(CurrentLanguage());
    // `OverrideLanguage` accepts a language that has no column; English is read for it.
    std::string text = state->localizationTexts.at(key).*(column ? column : &LocalizationData::en);
    // The number also advances past a missing value, so the second entry belongs to "{2}" even
    // when the first is empty.
    for (int number = 1; const std::optional<std::string>& value : values) {
        if (value) ReplaceAll(text, fmt::format("{{{}}}", number), *value);
        ++number;
    }
    // The table writes a line break as two characters, a backslash and an n. Values are already in
    // place, so their escapes are turned as well.
    ReplaceAll(text, "\\n", "\n");
    ReplaceAll(text, "\\t", "\t");
    return text;
}

}  // namespace QuorlentSpace::QuorlentLocalization
