#pragma once
#include <map>

#include "ui/screens/game_screen.h"

class PopUpScreen;

enum class PopUpType : int { NoAds, StarterPack, Tickets, ZoneUpgrades };

namespace UI::FullscreenPopUps {

/// An offer or a chooser: a child of the `PopUpScreen`.
class FullscreenPopUp : public engine::Component {
public:
    static void Describe(engine::Type<FullscreenPopUp>& description);

    PopUpType Type() const { return type; }

    virtual void Setup(PopUpScreen& screen);
    virtual void Open();
    /// Goes back to the gameplay screen, unless it is being closed to make way for another.
    virtual void Close();

    void CloseButton();

protected:
    engine::Ref<PopUpScreen> popUpScreen;

private:
    PopUpType type = PopUpType::NoAds;
};

}  // namespace UI::FullscreenPopUps

/// The screen that shows the pop-ups among its children, one at a time.
class PopUpScreen final : public GameScreen {
public:
    using PopUp = UI::FullscreenPopUps::FullscreenPopUp;

    void Initialize() override;
    void Close() override;

    /// For a type that no child has, it only closes the active one.
    void OpenPopUp(PopUpType popUpType);
    void CloseActivePopUp();
    /// Throws for a type that no child has.
    engine::Ref<PopUp> GetPopUp(PopUpType popUpType) const;
    bool IsPopUpActive() const { return static_cast<bool>(activePopUp); }

private:
    std::map<PopUpType, engine::Ref<PopUp>> cachedPopUps;
    engine::Ref<PopUp> activePopUp;
};
