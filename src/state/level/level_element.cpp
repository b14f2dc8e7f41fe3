/*
 * Binds an element to its level and runs the callback before marking the element as initialized.
 */
#include "state/level/level_element.h"

#include "engine/data/type.h"
#include "state/level/level.h"

void LevelElement::Describe(engine::Type<LevelElement>& type) {
    type.State("Initialized", &LevelElement::initialized);
}

void LevelElement::Initialize(Levels::Level& level, engine::Callback<> onInitialized) {
    owningLevel = level;
    onInitialized();
    initialized = true;
}
