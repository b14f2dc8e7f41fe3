/*
 * Asks the sound system for the chosen click as soon as the button goes down, without waiting for
 * the release.
 */
#include "core/buttons/button_sound.h"

#include "core/sound/sound_system.h"
#include "engine/data/type.h"
#include "engine/widgets/button.h"

void ButtonSound::Describe(engine::Type<ButtonSound>& type) {
    type.Field("sound", &ButtonSound::sound);
}

void ButtonSound::OnPointerDown() {
    const auto button = GetComponent<engine::Button>();
    // A button that cannot be used stays silent.
    if (!button || !button->IsEnabled() || !button->Interactable()) return;
    // Without a sound system the press simply makes no sound.
    if (const auto system = SoundSystem::Instance()) system->ButtonDown(sound);
}
