/*
 * Fills a progress value frame by frame while the player is inside, and fires when it passes 1.
 * From then on the fired flag holds progress at 0, until the base class reports that the player
 * has left.
 */
#include "core/props/button_event_system.h"

#include "engine/data/type.h"
#include "engine/widgets/image.h"

void ButtonEventSystem::Describe(engine::Type<ButtonEventSystem>& type) {
    type.Field("activationObject", &ButtonEventSystem::activationObject)
        .Field("progressBar", &ButtonEventSystem::progressBar)
        .Field("activationSpeed", &ButtonEventSystem::activationSpeed)
        .Field("activateObject", &ButtonEventSystem::activateObject)
        .State("fired", &ButtonEventSystem::fired);
}

void ButtonEventSystem::OnFrame() {
    // Leaving early loses all progress at once. At an activationSpeed of 0.5 the pad takes about
    // two seconds to fill.
    progress = IsPlayerInside() && !fired ? std::max(progress + activationSpeed * engine::Time::Delta(), 0.f) : 0;
    if (progress > 1) {
        fired = true;
        progress = 0;
        if (activateObject) activationObject->SetActive(true);
    }
    if (progressBar) progressBar->SetFillAmount(progress);
}
