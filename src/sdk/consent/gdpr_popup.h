#pragma once
#include <string>

#include "engine/scene/component.h"

namespace QuorlentSpace {

/// Asks for consent. It has four windows, of which one shows: with an accept button until consent is given and a
/// close button afterwards, each in a release form and in a test form for when the policy links are not configured.
class GdprPopup : public engine::Component {
public:
    static void Describe(engine::Type<GdprPopup>& type);

    /// What the pop-up is copied from.
    static constexpr const char* Template = "sdk/GdprPopup";

    /// Makes the pop-up when there is none. It survives scene loads.
    static engine::Ref<GdprPopup> GetInstance();
    static void ShowPopup();

    void ClickAccept();
    void ClickClose();

    /// Opens the address that the text table holds under `key`, or else the built-in one.
    void OpenURL(const std::string& key);

private:
    void ShowPopupInternal();

    static inline engine::Ref<GdprPopup> instance;

    engine::Ref<engine::SceneObject> releaseWindowWithAccept;
    engine::Ref<engine::SceneObject> releaseWindowWithClose;
    engine::Ref<engine::SceneObject> testWindowWithAccept;
    engine::Ref<engine::SceneObject> testWindowWithClose;
    std::string gdprTermOfUseLink;
    std::string gdprPrivacyPolicyLink;
};

}  // namespace QuorlentSpace
