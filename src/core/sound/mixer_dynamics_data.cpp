/*
 * Maps the mixer parameters that data can select to the names the mixer knows them by, and
 * registers the fields of a timed mixer fade.
 */
#include "core/sound/mixer_dynamics_data.h"

#include "engine/data/type.h"

std::string_view ExposedParamsDatabase::ParamName(ExposedParamSelect parameter) {
    switch (parameter) {
        case ExposedParamSelect::GameSounds: return gameSound;
        case ExposedParamSelect::Music: return music;
        // The name need not resemble the enum value: MusicLowPass gives "musicFilter" and
        // GarageReturn gives "garage". The strings must match the mixer in content.
        case ExposedParamSelect::MusicLowPass: return musicLoPass;
        case ExposedParamSelect::GarageReturn: return garageAmbient;
        case ExposedParamSelect::Radio: return radio;
        case ExposedParamSelect::RoomFilter: return roomFilter;
        case ExposedParamSelect::AmbienceMix: break;
    }
    // AmbienceMix arrives here through its break, and so does a value outside the enum.
    return ambienceMix;
}

void MixerDynamicsParameterSet::Describe(engine::Type<MixerDynamicsParameterSet>& type) {
    type.Field("target", &MixerDynamicsParameterSet::target)
        .Field("TargetValue", &MixerDynamicsParameterSet::TargetValue);
}

void MixerDynamicsData::Describe(engine::Type<MixerDynamicsData>& type) {
    type.Field("Duration", &MixerDynamicsData::Duration)
        .Field("FadeRamp", &MixerDynamicsData::FadeRamp)
        .Field("targets", &MixerDynamicsData::targets);
}
