#pragma once
#include "core/sound/sound_types.h"
#include "engine/widgets/pointer.h"

/// Clicks when the button on its object is pressed. Wiring cannot do that: the sound system is in another scene.
class ButtonSound : public engine::Component, public engine::PointerHandler {
public:
    static void Describe(engine::Type<ButtonSound>& type);

    void OnPointerDown() override;

private:
    ButtonSoundType sound = ButtonSoundType::DefaultClick;
};
