/*
 * Ties each setting to its key in the record. The keys are separate strings, so renaming a member
 * does not change the stored name.
 */
#include "state/save/settings_save_data.h"

#include "engine/data/type.h"

void SettingsSaveData::Describe(engine::Type<SettingsSaveData>& type) {
    type.Field("musicVolume", &SettingsSaveData::musicVolume)
        .Field("soundVolume", &SettingsSaveData::soundVolume)
        .Field("musicMuted", &SettingsSaveData::musicMuted)
        .Field("soundMuted", &SettingsSaveData::soundMuted)
        .Field("hapticsEnabled", &SettingsSaveData::hapticsEnabled)
        .Field("qualityTierIndex", &SettingsSaveData::qualityTierIndex);
}
