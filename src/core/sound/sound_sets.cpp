/*
 * Registers the sound sets under the field names that content uses. Some fields hold one sound and
 * others a list whose positions stand for enum values, so the order in content has to follow the
 * enum. The last-play times are not registered: they start at 0 and change only at run time.
 */
#include "core/sound/sound_sets.h"

#include "core/sound/sound_data.h"
#include "engine/data/type.h"

void InteractionSounds::Describe(engine::Type<InteractionSounds>& type) {
    // The first three are lists, looked up by the number of their enum value. A value inserted in
    // the middle of such an enum would shift the sounds after it.
    type.Field("resourceSounds", &InteractionSounds::resourceSounds)
        .Field("carJobSounds", &InteractionSounds::carJobSounds)
        .Field("carBehaviours", &InteractionSounds::carBehaviours)
        .Field("sprayLoop", &InteractionSounds::sprayLoop)
        .Field("defaultInteract", &InteractionSounds::defaultInteract)
        .Field("depositItem", &InteractionSounds::depositItem)
        .Field("placeTire", &InteractionSounds::placeTire)
        .Field("grabItem", &InteractionSounds::grabItem)
        .Field("dumpItems", &InteractionSounds::dumpItems)
        .Field("beginInteraction", &InteractionSounds::beginInteraction)
        .Field("cancelInteraction", &InteractionSounds::cancelInteraction);
}

void ConstructionSounds::Describe(engine::Type<ConstructionSounds>& type) {
    // Both upgrade lists are looked up by the same enum, so an upgrade type has the same position
    // in the two.
    type.Field("upgradeSounds", &ConstructionSounds::upgradeSounds)
        .Field("upgradeCompleteSounds", &ConstructionSounds::upgradeCompleteSounds)
        .Field("converterStart", &ConstructionSounds::converterStart)
        .Field("converterEnd", &ConstructionSounds::converterEnd)
        .Field("chargerStart", &ConstructionSounds::chargerStart)
        .Field("chargerComplete", &ConstructionSounds::chargerComplete)
        .Field("crafterPart", &ConstructionSounds::crafterPart)
        .Field("crafterComplete", &ConstructionSounds::crafterComplete)
        .Field("kioskHotDog", &ConstructionSounds::kioskHotDog)
        .Field("constructStart", &ConstructionSounds::constructStart);
}

void ScreenSounds::Describe(engine::Type<ScreenSounds>& type) {
    // In cashCounters the sound for Throw is at position 0 and the one for Land at 1.
    type.Field("cutscene", &ScreenSounds::cutscene)
        .Field("buttons", &ScreenSounds::buttons)
        .Field("cashCounters", &ScreenSounds::cashCounters)
        .Field("timeInteractables", &ScreenSounds::timeInteractables);
}
