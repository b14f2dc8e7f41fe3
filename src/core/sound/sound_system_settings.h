#pragma once
#include <string_view>
#include <vector>

#include "core/sound/sound_types.h"
#include "engine/math/curve.h"
#include "engine/scene/component.h"

namespace engine {
class AudioMixer;
}
struct MixerDynamicsData;

/// What the sound system needs of the player's settings. Volumes are slider values, from 0 to 1.
struct SoundVolumes {
    float musicVolume = 1;
    float soundVolume = 1;
    bool musicMuted = false;
    bool soundMuted = false;
};

/// Sets the mixer's master and its two volumes, and runs the mixer fades of screens and cutscenes, one at a time.
class SoundSystemSettings : public engine::Component {
public:
    static void Describe(engine::Type<SoundSystemSettings>& type);

    void Initialize(const SoundVolumes& volumes);

    /// A slider value of 0 is silence.
    void AdjustMusic(float value);
    void AdjustGameSound(float value);
    void VolumeSlider(std::string_view parameter, float value);

    /// A screen that has no fade leaves the running one alone.
    void ExecuteFilterFade(GameScreenType screen);
    void ExecuteFilterFade(engine::Asset<MixerDynamicsData> fade);
    /// The fade into a cutscene, or out of it.
    void CustScene(bool start);

private:
    /// The mixer's master takes effect as soon as the service is there, before the first sound.
    void OnCreate() override;
    void ResetAndStartFilterRoutine(engine::Asset<MixerDynamicsData> fade);
    void CheckWiring(std::vector<std::string>& problems) const;

    engine::Asset<engine::AudioMixer> mixer;
    std::vector<engine::Asset<MixerDynamicsData>> mixerDynamics;  ///< By `GameScreenType`.
    std::vector<engine::Asset<MixerDynamicsData>> cutsceneData;   ///< Entering, then leaving.
    engine::Curve volumeRamp;  ///< From a slider value to the place between -80 dB and 0 dB.

    engine::RoutineHandle filter;
};
