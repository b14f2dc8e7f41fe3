/*
 * Registers the fields of the buff settings by name, with the speed and inventory kinds adding
 * their own to those of the base.
 */
#include "pawns/buffs/pawn_buff_settings.h"

#include "engine/data/type.h"
#include "pawns/graphics/pawn_skin.h"

void PawnBuffSettings::Describe(engine::Type<PawnBuffSettings>& type) {
    // Changing `buffType` does not change what a buff does: `PawnBuffs::CreateNewBuff` goes by the
    // class of the asset.
    type.Field("buffType", &PawnBuffSettings::buffType)
        .Field("stackable", &PawnBuffSettings::stackable)
        .Field("duration", &PawnBuffSettings::duration)
        .Field("overrideSkin", &PawnBuffSettings::overrideSkin);
}

void PawnSpeedBuffSettings::Describe(engine::Type<PawnSpeedBuffSettings>& type) {
    type.Base<PawnBuffSettings>()
        .Field("speed", &PawnSpeedBuffSettings::speed)
        .Field("acceleration", &PawnSpeedBuffSettings::acceleration);
}

void PawnInventoryBuffSettings::Describe(engine::Type<PawnInventoryBuffSettings>& type) {
    type.Base<PawnBuffSettings>().Field("weight", &PawnInventoryBuffSettings::weight);
}
