#pragma once
#include <string_view>

#include "ui/screens/game_screen.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace UI::Screens {

/// Tells the player of an error that the game cannot mend, and offers a restart.
class DebugPopup final : public GameScreen {
public:
    static void Describe(engine::Type<DebugPopup>& type);

    /// Opens it over the current screen.
    void Init(std::string_view title, std::string_view text);

private:
    engine::Ref<engine::Text> titleLabel;
    engine::Ref<engine::Text> textLabel;
    engine::Ref<engine::Text> buttonText;
    engine::Ref<engine::Button> button;
};

}  // namespace UI::Screens
