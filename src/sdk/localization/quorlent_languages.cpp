/*
 * Finds the language of a locale by searching a table of codes, first for the whole locale and
 * then for the part before the underscore.
 */
#include "sdk/localization/quorlent_languages.h"

#include <utility>

namespace QuorlentSpace {
namespace {

using enum QuorlentLanguages;

// Several codes may lead to one language, as "nb", "nn" and "no" do. No code stands twice, so the
// order of the rows does not matter.
constexpr std::pair<std::string_view, QuorlentLanguages> languageCodes[] = {
    {"af", Afrikaans},
    {"ar", Arabic},
    {"eu", Basque},
    {"be", Belarusian},
    {"bg", Bulgarian},
    {"ca", Catalan},
    {"zh", Chinese},
    {"cs", Czech},
    {"da", Danish},
    {"nl", Dutch},
    {"en", English},
    {"et", Estonian},
    {"fo", Faroese},
    {"fi", Finnish},
    {"fr", French},
    {"de", German},
    {"el", Greek},
    {"he", Hebrew},
    {"hu", Hungarian},
    {"is", Icelandic},
    {"id", Indonesian},
    {"it", Italian},
    {"ja", Japanese},
    {"ko", Korean},
    {"lv", Latvian},
    {"lt", Lithuanian},
    {"nb", Norwegian},
    {"nn", Norwegian},
    {"no", Norwegian},
    {"pl", Polish},
    {"pt", Portuguese},
    {"ro", Romanian},
    {"ru", Russian},
    {"sr", SerboCroatian},
    {"hr", SerboCroatian},
    {"bs", SerboCroatian},
    {"sk", Slovak},
    {"sl", Slovenian},
    {"es", Spanish},
    {"sv", Swedish},
    {"th", Thai},
    {"tr", Turkish},
    {"uk", Ukrainian},
    {"vi", Vietnamese},
    {"zh_CN", ChineseSimplified},
    {"zh_SG", ChineseSimplified},
    {"zh_TW", ChineseTraditional},
    {"zh_HK", ChineseTraditional},
    {"hi", Hindi},
};

}  // namespace

QuorlentLanguages LanguageOf(std::string_view locale) {
    // The whole locale goes first so that "zh_TW" gives `ChineseTraditional` and not the `Chinese`
    // of "zh". "pt_BR" has no row and is found as "pt". Without an underscore, both rounds search
    // for the same text.
    for (const std::string_view wanted : {locale, locale.substr(0, locale.find('_'))}) {
        for (const auto& [code, language] : languageCodes) {
            if (code == wanted) return language;
        }
    }
    return Unknown;
}

}  // namespace QuorlentSpace
