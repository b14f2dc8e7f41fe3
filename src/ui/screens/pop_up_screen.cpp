/*
 * Keeps the pop-ups by type and shows one at a time on a screen of their own. Opening one makes
 * the pop-up screen current; closing it leads back to the gameplay screen, unless a switch is
 * already under way. `Initialize` must run first, as it fills the map and gives each pop-up in it
 * the screen that its close button needs.
 */
#include "ui/screens/pop_up_screen.h"

#include "engine/data/type.h"
#include "ui/screens/game_ui.h"

namespace UI::FullscreenPopUps {

void FullscreenPopUp::Describe(engine::Type<FullscreenPopUp>& description) {
    description.Field("type", &FullscreenPopUp::type).Action("CloseButton", &FullscreenPopUp::CloseButton);
}

void FullscreenPopUp::Setup(PopUpScreen& screen) {
    popUpScreen = screen;
}

void FullscreenPopUp::Open() {
    Object().SetActive(true);
}

void FullscreenPopUp::Close() {
    Object().SetActive(false);
    if (!GameUI::I()->IsSwitchingScreens()) GameUI::I()->OpenScreen(GameScreenType::Gameplay);
}

void FullscreenPopUp::CloseButton() {
    popUpScreen->CloseActivePopUp();
}

}  // namespace UI::FullscreenPopUps

void PopUpScreen::Initialize() {
    GameScreen::Initialize();
    for (const auto& popUp : Object().GetComponentsInChildren<PopUp>(engine::Inactive::Include)) {
        // The first pop-up of a type wins; a later one is neither stored nor set up.
        if (cachedPopUps.try_emplace(popUp->Type(), popUp).second) popUp->Setup(*this);
    }
}

void PopUpScreen::Close() {
    CloseActivePopUp();
    GameScreen::Close();
}

void PopUpScreen::OpenPopUp(PopUpType popUpType) {
    // Replacing one pop-up by another passes through the gameplay screen: the base `Close` of the
    // old one opens it, and the last line here then makes the pop-up screen current again.
    CloseActivePopUp();
    if (!cachedPopUps.contains(popUpType)) return;
    activePopUp = GetPopUp(popUpType);
    activePopUp->Open();
    GameUI::I()->OpenScreen(GameScreenType::PopUp);
}

void PopUpScreen::CloseActivePopUp() {
    // Forgotten first: closing it switches screens, which comes back here.
    if (const engine::Ref<PopUp> closing = std::exchange(activePopUp, {})) closing->Close();
}

engine::Ref<PopUpScreen::PopUp> PopUpScreen::GetPopUp(PopUpType popUpType) const {
    const auto found = cachedPopUps.find(popUpType);
    if (found == cachedPopUps.end())
        throw std::invalid_argument(std::string(engine::NameOf(popUpType)) + " is not supported");
    return found->second;
}
