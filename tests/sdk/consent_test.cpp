/*
 * Checks when the consent window holds up SDK start-up and how its buttons and links act. A test
 * writes a remote configuration, starts the SDK and then works the popup as a player would, by
 * finding its objects and raising the clicks of its buttons.
 */
#include "engine/platform/browser.h"
#include "engine/platform/preferences.h"
#include "engine/scene/scenes.h"
#include "engine/widgets/button.h"
#include "support/sdk_test.h"

using namespace testing;

namespace {

// Has no enclosing braces, so that a test can append further sections before it closes the object.
// The spaces and the capital in the flag's text must not keep it from being read as true.
const std::string consentNeeded = R"("internals":{"gdpr_enabled":true},"gdpr":" True ")";

class Consent : public SdkTest {
protected:
    // A window that doesn't exist counts as not shown, so false doesn't tell a missing window from
    // a hidden one.
    static bool Shows(const std::string& window) {
        const auto object = engine::Scenes::FindObject("[GdprPopup]/" + window);
        return object && object->IsActive();
    }
    static void Press(const std::string& name) {
        for (const auto& button : engine::FindAll<engine::Button>()) {
            if (button->Object().Name() == name) return button->onClick.Raise();
        }
        FAIL() << "no button " << name;
    }
};

TEST_F(Consent, HoldsStartUpUntilItIsGivenAndIsNotAskedAgain) {
    Configure("{" + consentNeeded + "}");
    // A stored 2 doesn't count as consent, so start-up still waits below.
    engine::Preferences::Get().SetInt("GDPRConsent", 2);
    Quorlent::Init();
    Wait(100);
    EXPECT_FALSE(Quorlent::Initialized());
    EXPECT_TRUE(Shows("TestWithAccept"));

    Press("Accept");
    Wait(0.2);
    EXPECT_TRUE(Quorlent::Initialized());
    EXPECT_FALSE(Shows("TestWithAccept"));

    // The new run gets through start-up with no button pressed, so the acceptance was stored. A
    // window opened on request then offers Close instead of Accept.
    Launch();
    StartSdk();
    Quorlent::ShowGDPRPopup();
    EXPECT_TRUE(Shows("TestWithClose"));
    Press("Close");
    EXPECT_FALSE(Shows("TestWithClose"));
}

TEST_F(Consent, IsNotAskedInARunWithoutAdverts) {
    Configure("{" + consentNeeded + R"(,"ad_config":{"test_ads":true}})");
    StartSdk();
    EXPECT_FALSE(Quorlent::RewardedAvailable("cook"));
}

TEST_F(Consent, LinksComeFromTheTextTableButOpenOnlyWebPages) {
    struct : engine::Browser {
        void Launch(const std::string& url) override { opened.push_back(url); }
        std::vector<std::string> opened;
    } browser;
    const engine::Browser::Plug plug(browser);
    Configure("{" + consentNeeded + R"(,"localization":[{"code":"gdpr_term_of_use_link","en":"https://a.test/terms"},
        {"code":"gdpr_privacy_policy_link","en":"file:///bin/sh"}]})");
    Quorlent::Init();
    Wait(1);

    EXPECT_TRUE(Shows("ReleaseWithAccept"));
    Press("Terms");
    Press("Privacy");
    EXPECT_THAT(browser.opened, ElementsAre("https://a.test/terms"));
}

}  // namespace
