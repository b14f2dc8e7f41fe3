/*
 * Checks how a text is chosen for the device's language, how its placeholders are filled and how a
 * label in a scene is translated. Speak sets the locale before it applies the table, and the
 * lookups or the scene load follow.
 */
#include "engine/data/content.h"
#include "engine/platform/device.h"
#include "engine/scene/scenes.h"
#include "engine/widgets/text.h"
#include "sdk/config/quorlent_remote_config.h"
#include "sdk/localization/quorlent_localization.h"
#include "support/sdk_test.h"

using namespace QuorlentSpace;
using QuorlentLocalization::GetLocalizedText;

namespace {

class Localization : public SdkTest {
protected:
    static void Speak(const std::string& locale) {
        engine::Device::Get().locale = locale;
        // The code "hi" has two rows, and the later one replaces the earlier as a whole:
        // "remplacé" is not kept for French.
        QuorlentRemoteConfig::Apply(R"({"localization":[{"code":"hi","en":"replaced","fr":"remplacé"},
            {"code":"hi","en":"Hello","de":"Grüezi","hi":"Namaste","zh":"Ni hao"},
            {"code":"sum","en":"{1}+{2}={2}\\n\\t{5}"}]})");
    }
};

TEST_F(Localization, TheDevicesLanguagePicksTheColumn) {
    // The part before the underscore picks the column. Dutch and an empty locale fall back to
    // English, whereas French gives an empty text.
    for (const auto& [locale, text] : {std::pair{"de_CH", "Grüezi"},
                                       {"hi_IN", "Namaste"},
                                       {"zh_TW", "Ni hao"},
                                       {"nl_NL", "Hello"},
                                       {"", "Hello"},
                                       {"fr_FR", ""}}) {
        Speak(locale);
        EXPECT_EQ(GetLocalizedText("hi"), text) << locale;
    }
}

TEST_F(Localization, OnlyTheGivenPlaceholdersAreFilled) {
    Speak("en_US");
    // A nullopt leaves {1} standing. The value "{2}" goes in as it is; a fill that searched its
    // own output again would not end. The table's written-out \n and \t become a real line break
    // and tab.
    EXPECT_EQ(GetLocalizedText("sum", {std::nullopt, "{2}"}), "{1}+{2}={2}\n\t{5}");
    EXPECT_EQ(GetLocalizedText("sum", {"0", "7"}), "0+7=7\n\t{5}");
    EXPECT_EQ(GetLocalizedText("none"), "NOT FOUND[none]");
}

TEST_F(Localization, ALabelTakesItsTranslationOrKeepsItsOwnWords) {
    Speak("de_DE");
    engine::Content::Provide("scenes/test", R"({"objects": [
        {"name": "Known", "components": {"Text": {"text": "Hi"},
            "QuorlentLocalizationText": {"key": "hi", "textTransformation": "ToUpper"}}},
        {"name": "Unknown", "components": {"Text": {"text": "Bye"},
            "QuorlentLocalizationText": {"key": "bye", "textTransformation": "ToLower"}}}]})");
    engine::Scenes::Load("scenes/test");
    Wait(0.1);
    const auto labels = engine::FindAll<engine::Text>();
    // The capital form must cover ü too, which takes two bytes in UTF-8.
    EXPECT_EQ(labels.at(0)->Content(), "GRÜEZI");
    // The key "bye" isn't in the table, so the label keeps its own word instead of showing a NOT
    // FOUND text, and the transformation is still applied.
    EXPECT_EQ(labels.at(1)->Content(), "bye");
}

}  // namespace
