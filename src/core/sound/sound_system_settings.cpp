/*
 * Turns slider values and mute flags into decibel levels on the mixer, and starts the fades that
 * screens and cutscenes ask for. A volume call reads a curve and writes one mixer parameter at
 * once. The fade calls share one routine handle, so a new fade replaces the one that runs.
 */
#include "core/sound/sound_system_settings.h"

#include "core/sound/mixer_dynamics_data.h"
#include "core/sound/sound_system_tools.h"
#include "engine/audio/audio.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/decibels.h"
#include "engine/data/type.h"

namespace {

/// Far below the slider's range, where the ramp holds its starting value.
constexpr float mutedSlider = -80;

}  // namespace

void SoundSystemSettings::Describe(engine::Type<SoundSystemSettings>& type) {
    type.Field("mixer", &SoundSystemSettings::mixer)
        .Field("mixerDynamics", &SoundSystemSettings::mixerDynamics)
        .Field("cutsceneData", &SoundSystemSettings::cutsceneData)
        .Field("volumeRamp", &SoundSystemSettings::volumeRamp)
        .Check(&SoundSystemSettings::CheckWiring);
}

void SoundSystemSettings::CheckWiring(std::vector<std::string>& problems) const {
    if (!mixer) problems.emplace_back("mixer is not set");
    if (cutsceneData.size() != 2) problems.emplace_back("cutsceneData needs a fade for entering and one for leaving");
    if (volumeRamp.Evaluate(0) > 0) problems.emplace_back("volumeRamp must start at 0, or muting is not silent");
    if (volumeRamp.Evaluate(1) <= 0) problems.emplace_back("volumeRamp must rise, or nothing is heard");
}

void SoundSystemSettings::OnCreate() {
    if (mixer) engine::Audio::SetMaster(mixer->Master());
}

void SoundSystemSettings::Initialize(const SoundVolumes& volumes) {
    AdjustMusic(volumes.musicMuted ? mutedSlider : volumes.musicVolume);
    AdjustGameSound(volumes.soundMuted ? mutedSlider : volumes.soundVolume);
}

void SoundSystemSettings::AdjustMusic(float value) {
    VolumeSlider(ExposedParamsDatabase::music, value);
}

void SoundSystemSettings::AdjustGameSound(float value) {
    VolumeSlider(ExposedParamsDatabase::gameSound, value);
}

void SoundSystemSettings::VolumeSlider(std::string_view parameter, float value) {
    // With a floor of -80 dB, a ramp result of 0.5 gives -40 dB and a result of 1 gives 0 dB.
    mixer->SetFloat(parameter, engine::Lerp(engine::silentDecibels, 0.f, volumeRamp.Evaluate(value)));
}

void SoundSystemSettings::ExecuteFilterFade(GameScreenType screen) {
    // A negative value turns into a huge index here, so this one comparison rejects it as well as
    // a value past the end.
    if (const auto index = static_cast<size_t>(screen); index < mixerDynamics.size()) {
        ResetAndStartFilterRoutine(mixerDynamics[index]);
    }
}

void SoundSystemSettings::ExecuteFilterFade(engine::Asset<MixerDynamicsData> fade) {
    ResetAndStartFilterRoutine(std::move(fade));
}

void SoundSystemSettings::CustScene(bool start) {
    if (const size_t index = start ? 0 : 1; index < cutsceneData.size())
        ResetAndStartFilterRoutine(cutsceneData[index]);
}

void SoundSystemSettings::ResetAndStartFilterRoutine(engine::Asset<MixerDynamicsData> fade) {
    // An unset fade returns before the stop, so the running one goes on.
    if (!fade) return;
    // The old routine has to stop first, since both could write the same parameters in each frame.
    // The new fade then starts from the levels the old one had reached.
    filter.Stop();
    filter = Start(SoundSystemTools::MultiFade(mixer, std::move(fade)));
}
