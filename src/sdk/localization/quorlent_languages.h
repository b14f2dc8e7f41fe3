/*
 * Lists the languages that a locale can be resolved to, and declares the function that does it.
 */
#pragma once
#include <string_view>

namespace QuorlentSpace {

// An entry here does not mean that there are texts for it: `ColumnOf` decides that, and English
// stands in for the rest.
enum class QuorlentLanguages {
    Afrikaans,
    Arabic,
    Basque,
    Belarusian,
    Bulgarian,
    Catalan,
    Chinese,
    Czech,
    Danish,
    Dutch,
    English,
    Estonian,
    Faroese,
    Finnish,
    French,
    German,
    Greek,
    Hebrew,
    Hungarian,
    Icelandic,
    Indonesian,
    Italian,
    Japanese,
    Korean,
    Latvian,
    Lithuanian,
    Norwegian,
    Polish,
    Portuguese,
    Romanian,
    Russian,
    SerboCroatian,
    Slovak,
    Slovenian,
    Spanish,
    Swedish,
    Thai,
    Turkish,
    Ukrainian,
    Vietnamese,
    ChineseSimplified,
    ChineseTraditional,
    // The result for a locale that matches no code.
    Unknown,
    Hindi,
};

/// The language of a locale such as "pt_BR".
QuorlentLanguages LanguageOf(std::string_view locale);

}  // namespace QuorlentSpace
