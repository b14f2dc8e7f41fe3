/*
 * Registers `Play` on the base, so the action reaches whichever override the object's effect has.
 */
#include "core/buttons/button_animation.h"

#include "engine/data/type.h"

void ButtonAnimation::Describe(engine::Type<ButtonAnimation>& type) {
    type.Action("Play", &ButtonAnimation::Play);
}
