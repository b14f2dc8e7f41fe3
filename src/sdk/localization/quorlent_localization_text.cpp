/*
 * Gives a text component its translation when the object starts, changed to upper or lower case if
 * so set. The case change goes through wide characters, because a letter in UTF-8 may take several
 * bytes.
 */
#include "sdk/localization/quorlent_localization_text.h"

#include <locale>

#include "engine/data/type.h"
#include "engine/platform/log.h"
#include "engine/widgets/text.h"
#include "sdk/localization/quorlent_localization.h"

namespace QuorlentSpace {
namespace {

/// Knows the letters of every script. Text that is not UTF-8 comes back as it is.
std::string ChangeCase(const std::string& text, bool toUpper) {
    static const std::locale unicode("C.UTF-8");
    const auto& codec = std::use_facet<std::codecvt<wchar_t, char, std::mbstate_t>>(unicode);
    std::mbstate_t shift{};

    // Each letter takes at least one byte, so the byte count is room enough.
    std::wstring wide(text.size(), 0);
    const char* read = nullptr;
    wchar_t* wideEnd = nullptr;
    if (codec.in(shift, text.data(), text.data() + text.size(), read, wide.data(), wide.data() + wide.size(),
                 wideEnd) != std::codecvt_base::ok) {
        return text;
    }
    // The unused tail is zeros, which have no case and are not written back.
    for (wchar_t& letter : wide) letter = toUpper ? std::toupper(letter, unicode) : std::tolower(letter, unicode);

    // Sized for the longest encoding of each letter; the result is cut at `end`.
    std::string changed(wide.size() * static_cast<size_t>(codec.max_length()), 0);
    const wchar_t* written = nullptr;
    char* end = changed.data();
    codec.out(shift, wide.data(), wideEnd, written, changed.data(), changed.data() + changed.size(), end);
    return {changed.data(), end};
}

}  // namespace

void QuorlentLocalizationText::Describe(engine::Type<QuorlentLocalizationText>& type) {
    type.Field("key", &QuorlentLocalizationText::key)
        .Field("textTransformation", &QuorlentLocalizationText::textTransformation)
        .Field("textComponent", &QuorlentLocalizationText::textComponent);
}

void QuorlentLocalizationText::OnStart() {
    // A component that was assigned goes before one on the same object.
    if (!textComponent) textComponent = GetComponent<engine::Text>();
    if (!textComponent) return engine::Log::Error("No Text component attached!!");

    // Without a translation, the text already shown is kept, but still gets the case change.
    std::string text = QuorlentLocalization::NoLocalizationKey(key) ? textComponent->Content()
                                                                    : QuorlentLocalization::GetLocalizedText(key);
    if (textTransformation != TextTransformation::AsIs) {
        text = ChangeCase(text, textTransformation == TextTransformation::ToUpper);
    }
    textComponent->SetText(text);
}

}  // namespace QuorlentSpace
