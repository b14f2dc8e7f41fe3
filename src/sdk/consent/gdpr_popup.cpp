/*
 * Runs the consent pop-up from its creation to its removal. `ShowPopup` finds or makes the shared
 * instance, then picks one of four windows by whether the text table has both policy links and
 * whether consent is already stored. The buttons arrive through the actions named in `Describe`.
 * Accepting tells the advert mediation, stores the consent and closes; closing alone stores
 * nothing, so without consent the next `GdprManager::Init` shows the pop-up again.
 */
#include "sdk/consent/gdpr_popup.h"

#include "engine/data/content.h"
#include "engine/data/type.h"
#include "engine/platform/browser.h"
#include "engine/scene/scenes.h"
#include "sdk/consent/gdpr_manager.h"
#include "sdk/localization/quorlent_localization.h"
#include "sdk/native/ad_mediation.h"
#include "sdk/native/call_native.h"

namespace QuorlentSpace {
namespace {

using QuorlentLocalization::NoLocalizationKey;

constexpr const char* termsKey = "gdpr_term_of_use_link";
constexpr const char* privacyKey = "gdpr_privacy_policy_link";

}  // namespace

void GdprPopup::Describe(engine::Type<GdprPopup>& type) {
    type.Field("releaseWindowWithAccept", &GdprPopup::releaseWindowWithAccept)
        .Field("releaseWindowWithClose", &GdprPopup::releaseWindowWithClose)
        .Field("testWindowWithAccept", &GdprPopup::testWindowWithAccept)
        .Field("testWindowWithClose", &GdprPopup::testWindowWithClose)
        .Field("gdprTermOfUseLink", &GdprPopup::gdprTermOfUseLink)
        .Field("gdprPrivacyPolicyLink", &GdprPopup::gdprPrivacyPolicyLink)
        .Action("ClickAccept", &GdprPopup::ClickAccept)
        .Action("ClickClose", &GdprPopup::ClickClose)
        .Action("OpenURL", &GdprPopup::OpenURL);
}

engine::Ref<GdprPopup> GdprPopup::GetInstance() {
    // Repeated calls reuse the one pop-up, which is why `GdprManager::Init` can run every frame
    // without piling up copies.
    if (!instance) {
        const auto object = engine::Instantiate(engine::Content::Template(Template));
        object->SetName("[GdprPopup]");
        engine::Scenes::MakePersistent(*object);
        instance = object->GetComponent<GdprPopup>();
    }
    return instance;
}

void GdprPopup::ShowPopup() {
    GetInstance()->ShowPopupInternal();
}

void GdprPopup::ShowPopupInternal() {
    const bool isRelease = !NoLocalizationKey(termsKey) && !NoLocalizationKey(privacyKey);
    const bool withClose = GdprManager::GdprConsent();
    // Exactly one of these four conditions holds, so the window of an earlier call is hidden as
    // the right one appears.
    releaseWindowWithAccept->SetActive(isRelease && !withClose);
    releaseWindowWithClose->SetActive(isRelease && withClose);
    testWindowWithAccept->SetActive(!isRelease && !withClose);
    testWindowWithClose->SetActive(!isRelease && withClose);
    Object().SetActive(true);
}

void GdprPopup::ClickAccept() {
    CallNative<AdMediation>("SetHasUserConsent", &AdMediation::SetHasUserConsent);
    GdprManager::SetGdprConsent(true);
    ClickClose();
}

void GdprPopup::ClickClose() {
    // Forgotten before the object goes, so that the next `GetInstance` makes a new pop-up.
    instance = nullptr;
    Object().SetActive(false);
    engine::Destroy(Object());
}

void GdprPopup::OpenURL(const std::string& key) {
    engine::Browser& browser = engine::Browser::Get();
    // The text table comes before the built-in links. A key that is in neither is itself opened as
    // the address.
    if (!NoLocalizationKey(key)) {
        browser.Open(QuorlentLocalization::GetLocalizedText(key));
    } else if (key == termsKey) {
        browser.Open(gdprTermOfUseLink);
    } else if (key == privacyKey) {
        browser.Open(gdprPrivacyPolicyLink);
    } else {
        browser.Open(key);
    }
}

}  // namespace QuorlentSpace
