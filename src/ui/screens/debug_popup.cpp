/*
 * Fills in the title and the message, ties the button to a restart of the scene and opens the
 * panel.
 */
#include "ui/screens/debug_popup.h"

#include "engine/data/type.h"
#include "engine/widgets/button.h"
#include "engine/widgets/text.h"
#include "state/boot/game_manager.h"

namespace UI::Screens {

void DebugPopup::Describe(engine::Type<DebugPopup>& type) {
    type.Base<GameScreen>()
        .Field("titleLabel", &DebugPopup::titleLabel)
        .Field("textLabel", &DebugPopup::textLabel)
        .Field("buttonText", &DebugPopup::buttonText)
        .Field("button", &DebugPopup::button);
}

void DebugPopup::Init(std::string_view title, std::string_view text) {
    titleLabel->SetText(title);
    textLabel->SetText(text);
    // Leaves one handler however often `Init` runs; a second one would ask for the restart twice
    // on one click.
    button->onClick.Remove(this);
    button->onClick.Add(this, [] { GameManager::I()->RestartScene(); });
    Open();
}

}  // namespace UI::Screens
